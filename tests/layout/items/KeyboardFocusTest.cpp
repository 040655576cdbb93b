#include "layout/items/FocusRing.h"
#include "layout/items/LabelAccessible.h"
#include "layout/items/TabFocus.h"
#include "layout/items/gDialog.h"
#include "layout/items/gLabel.h"
#include "layout/items/gPanel.h"
#include "services/AppService.h"
#include "support/MouseRecorder.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QCoreApplication>
#include <QImage>

namespace {

// A screen of plain buttons placed by hand, with the real service for its dialog.
class KeyboardFocusTest : public ::testing::Test {
protected:
    items::gLabel* button(const QString& action, const QRect& place,
                          const QString& text = QString()) {
        return screen.add(new items::gLabel(Qt::AlignLeft, &recorder, action, text,
                                            service.font(16), service.darkRed, service.red),
                          place.x(), place.y(), place.width(), place.height());
    }

    static QStringList actions(const QList<QWidget*>& stops) {
        QStringList names;
        for (const QWidget* w : stops)
            names << w->objectName();
        return names;
    }

    testing_support::ScopedDataHome home;
    services::AppService service{1024, 768, nullptr};
    items::gPanel screen{service};
    testing_support::MouseRecorder recorder;
};

} // namespace

TEST_F(KeyboardFocusTest, StopsFollowTheRowsTopToBottomThenLeftToRight) {
    // A caption a little higher than the box beside it is on the box's row.
    button(QStringLiteral("RIGHT"), {300, 96, 100, 36}, QStringLiteral("right"));
    button(QStringLiteral("LEFT"), {100, 104, 20, 20});
    button(QStringLiteral("TOP"), {600, 20, 100, 30}, QStringLiteral("top"));
    button(QStringLiteral("BELOW"), {0, 140, 100, 30}, QStringLiteral("below"));
    // A box and its caption with one action are one stop.
    button(QStringLiteral("SETTING"), {10, 200, 20, 20});
    button(QStringLiteral("SETTING"), {40, 194, 200, 36}, QStringLiteral("setting"));
    // Neither a hidden button nor a caption is a stop.
    button(QStringLiteral("HIDDEN"), {10, 300, 100, 30}, QStringLiteral("hidden"))->hide();
    screen.add(
        new items::gLabel(Qt::AlignLeft, QStringLiteral("caption"), QFont(), Qt::red, Qt::red), 10,
        400, 100, 30);

    EXPECT_EQ(actions(items::TabFocus::stops(&screen)),
              (QStringList{"TOP", "LEFT", "RIGHT", "BELOW", "SETTING"}));

    // An open dialog's answers are the only stops, wherever it lies.
    auto* dialog = screen.add(new items::gDialog(service, QStringLiteral("Sure?"), true, &recorder),
                              270, 250, 500, 150);
    EXPECT_EQ(actions(items::TabFocus::stops(&screen)), (QStringList{"YES", "NO"}));
    dialog->hide();
    EXPECT_EQ(items::TabFocus::stops(&screen).size(), 5);
}

TEST_F(KeyboardFocusTest, AKeyPressIsAClickThatLeavesNoPointerBehind) {
    items::gLabel* go = button(QStringLiteral("GO"), {10, 10, 100, 30}, QStringLiteral("Go"));
    screen.show();
    go->click();
    EXPECT_EQ(recorder.seen, (QStringList{"pressed", "released", "clicked", "exited"}));

    // Under the keyboard's focus the label hears the pointer arrive, and keeps its looks.
    recorder.seen.clear();
    go->setKeyFocus(true);
    go->click();
    go->setKeyFocus(false);
    EXPECT_EQ(recorder.seen, (QStringList{"entered", "pressed", "released", "clicked", "exited"}));

    // Hidden under the focus, as a screen that is being torn down, whose listener may be
    // gone already: the label hears of it only once the loop runs.
    recorder.seen.clear();
    go->setKeyFocus(true);
    screen.hide();
    go->setKeyFocus(false);
    EXPECT_EQ(recorder.seen, (QStringList{"entered"}));
    QCoreApplication::processEvents();
    EXPECT_EQ(recorder.seen, (QStringList{"entered", "exited"}));
}

TEST_F(KeyboardFocusTest, TheRingIsALineOfLightAndDarkThatLeavesTheButtonClear) {
    screen.resize(300, 200);
    const QRect area(50, 50, 190, 45);
    items::FocusRing ring(&screen, area);
    EXPECT_EQ(ring.geometry(), area.adjusted(-items::FocusRing::margin, -items::FocusRing::margin,
                                             items::FocusRing::margin, items::FocusRing::margin));
    QImage drawn(ring.size(), QImage::Format_ARGB32);
    drawn.fill(Qt::transparent);
    ring.render(&drawn, QPoint(), QRegion(), QWidget::DrawChildren);
    int darkest = 255;
    int brightest = 0;
    for (int x = 0; x < drawn.width(); ++x) {
        const QColor c = drawn.pixelColor(x, drawn.height() / 2);
        if (c.alpha() < 200)
            continue;
        darkest = std::min(darkest, c.lightness());
        brightest = std::max(brightest, c.lightness());
    }
    // Not a change of hue alone: it shows on the light pages and the dark map alike.
    EXPECT_LT(darkest, 70);
    EXPECT_GT(brightest, 140);
    EXPECT_EQ(drawn.pixelColor(drawn.rect().center()).alpha(), 0) << "the button shows through";

    // At the edge of its parent the ring moves in rather than being cut off.
    items::FocusRing atEdge(&screen, QRect(200, 150, 100, 50));
    EXPECT_EQ(atEdge.geometry(), QRect(192, 142, 108, 58));
}

TEST_F(KeyboardFocusTest, LabelsTellAScreenReaderTheirRoleNameAndFocus) {
    items::LabelAccessible::install();
    service.language = QStringLiteral("EN");
    items::gLabel* box = button(QStringLiteral("FULLSCREEN"), {10, 10, 20, 20});
    box->setSpokenName(QStringLiteral("fullscreen"));
    items::gLabel* level = button(QStringLiteral("LEVEL_7"), {10, 40, 20, 20});
    level->setSpokenName(QStringLiteral("menu.level"), QStringLiteral("7"));
    items::gLabel* named = button(QStringLiteral("TILE"), {10, 70, 20, 20});
    named->setAccessibleName(QStringLiteral("Row 1, column 2"));
    items::gLabel* text = button(QStringLiteral("MAIN"), {10, 100, 190, 45}, QStringLiteral("Go"));
    auto* caption = screen.add(
        new items::gLabel(Qt::AlignLeft, QStringLiteral("Score"), QFont(), Qt::red, Qt::red));
    auto* picture = screen.add(new items::gLabel(std::optional<QPixmap>()));

    const struct {
        items::gLabel* label;
        QString name;
        QAccessible::Role role;
    } cases[] = {
        {box, "Full screen", QAccessible::Button},       {level, "Level 7", QAccessible::Button},
        {named, "Row 1, column 2", QAccessible::Button}, {text, "Go", QAccessible::Button},
        {caption, "Score", QAccessible::StaticText},     {picture, "", QAccessible::Graphic},
    };
    for (const auto& c : cases) {
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(c.label);
        ASSERT_NE(spoken, nullptr);
        EXPECT_EQ(spoken->text(QAccessible::Name), c.name);
        EXPECT_EQ(spoken->role(), c.role) << c.name.toStdString();
    }

    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(text);
    EXPECT_TRUE(spoken->state().focusable);
    EXPECT_FALSE(spoken->state().focused);
    text->setKeyFocus(true);
    EXPECT_TRUE(spoken->state().focused);

    // A screen reader's press is a click.
    recorder.seen.clear();
    QAccessibleActionInterface* actions = spoken->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(recorder.seen, (QStringList{"pressed", "released", "clicked"}));
}
