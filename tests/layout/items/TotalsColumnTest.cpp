/*
 * Builds the score and time column on a panel for two looks, the main menu's and the left panel's,
 * and checks the four resulting labels. The totals come from the service's profile, so they are
 * put there before the column is added. A plain widget added before and another after the column
 * show where it lands in the stack, and each label is then compared by text, place, colour, font
 * and alignment.
 */
#include "layout/items/TotalsColumn.h"

#include "layout/items/gLabel.h"
#include "layout/items/gPanel.h"
#include "services/AppService.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using items::TotalsColumn;

// Where the player's totals stand on the main menu and on the left-hand panel of the
// other screens: caption over value, score first, then time, in the stacking order.
TEST(TotalsColumn, ShowsTheTotalsWhereAndHowTheScreenSays) {
    // Declared ahead of the service so that it is in place when the service starts and is
    // destroyed after it.
    testing_support::ScopedDataHome home;
    services::AppService s(1024, 768, nullptr);
    // The leading blank is deliberate: the label must still show the same as
    // formatNumber(1234567).
    s.profile.insert(QStringLiteral("totalScore"), QStringLiteral(" 1234567"));
    s.profile.insert(QStringLiteral("totalTime"), QStringLiteral("3723"));
    // A value stands below its caption by the look's drop: 447 + 21 = 468 for the main menu, 389
    // and 411 for the left panel.
    const struct {
        const char* screen;
        TotalsColumn::Look look;
        QRect scoreCaption, score, timeCaption, time; // before the layout origin
    } cases[] = {
        {"main menu",
         {.score = {545, 447},
          .time = {665, 447},
          .valueDrop = 21,
          .fontSize = 16,
          .valueColour = s.darkRed},
         {545, 447, 150, 20},
         {545, 468, 150, 20},
         {665, 447, 150, 20},
         {665, 468, 150, 20}},
        {"left panel",
         TotalsColumn::leftPanel(s.red),
         {153, 389, 150, 20},
         {153, 411, 150, 20},
         {153, 451, 150, 20},
         {153, 473, 150, 20}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        items::gPanel panel(s);
        auto* above = panel.add(new QWidget);
        const TotalsColumn::Values values = TotalsColumn::add(panel, c.look);
        auto* below = panel.add(new QWidget);

        // Qt lists the lowest child first; the column lies between what came before and after.
        auto stack = panel.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        // After the reversal index 0 is the topmost: above, score caption, score, time caption,
        // time, below.
        std::reverse(stack.begin(), stack.end());
        // Two plain widgets and four labels; the fixed indexes below rely on this count.
        ASSERT_EQ(stack.size(), 6);
        EXPECT_EQ(stack.front(), above);
        EXPECT_EQ(stack.back(), below);
        EXPECT_EQ(stack[2], values.score);
        EXPECT_EQ(stack[4], values.time);

        const struct {
            QString text;
            QRect bounds;
            QColor colour;
        } shown[] = {
            {s.getText(QStringLiteral("lbl.totalscore")), c.scoreCaption, s.darkRed},
            {services::AppService::formatNumber(1234567), c.score, c.look.valueColour},
            {s.getText(QStringLiteral("lbl.totaltime")), c.timeCaption, s.darkRed},
            {services::AppService::formatTime(3723), c.time, c.look.valueColour},
        };
        for (int i = 0; i < 4; ++i) {
            // Skips the widget at index 0, so i = 0 is the score caption at stack[1].
            auto* label = qobject_cast<items::gLabel*>(stack[i + 1]);
            ASSERT_TRUE(label) << i;
            EXPECT_EQ(label->text(), shown[i].text) << i;
            // The table holds places before the origin is added, so they are shifted by x0 and y0
            // here.
            EXPECT_EQ(label->geometry(), shown[i].bounds.translated(s.x0, s.y0)) << i;
            EXPECT_EQ(label->textColor(), shown[i].colour) << i;
            EXPECT_EQ(label->font(), s.font(c.look.fontSize)) << i;
            EXPECT_EQ(label->horizontalAlignment(), Qt::AlignHCenter) << i;
        }
    }
}

} // namespace
