#include "layout/gui/Stage.h"
#include "NavigationListener.h"
#include "Start.h"
#include "layout/items/gLabel.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QTest>

// A screen larger than the game: the content is scaled to fit with bars, and a click
// lands on the label that is drawn under the pointer.
TEST(Stage, ScalesToFitAndMapsTheMouseBack) {
    testing_support::ScopedDataHome home;
    cindermoor::Start window;
    auto* stage = window.findChild<gui::Stage*>();
    ASSERT_TRUE(stage);
    const struct {
        QSize window;
        double scale;
    } cases[] = {{{1024, 768}, 1.0}, {{1920, 1080}, 1080.0 / 768}, {{2048, 2000}, 2.0}};
    for (const auto& c : cases) {
        window.setFixedSize(c.window);
        window.show();
        QTest::qWait(20);
        EXPECT_DOUBLE_EQ(stage->transform().m11(), c.scale) << c.window.width();
        // Where the label is drawn on the real screen.
        window.listener().perform(QStringLiteral("BOOK"));
        auto* enter = testing_support::findByAction(window.screen(), QStringLiteral("MAIN"));
        ASSERT_TRUE(enter);
        const QPointF inScene = enter->mapTo(window.screen(), enter->rect().center());
        const QPoint onView = stage->mapFromScene(inScene);
        QTest::mouseClick(stage->viewport(), Qt::LeftButton, {}, onView);
        QTest::qWait(20);
        EXPECT_EQ(QString::fromLatin1(window.screen()->metaObject()->className()),
                  QStringLiteral("menu::Main"))
            << c.window.width();
    }
}
