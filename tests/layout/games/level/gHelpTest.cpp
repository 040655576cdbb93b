/*
 * Builds one help panel on a plain screen and follows it from its parked, hidden start to being
 * shown and closed again. The text is checked against its two source strings, and the two buttons
 * are told apart by who handles them: one goes to the navigation listener, the other is dealt with
 * by the panel.
 */
#include "layout/games/level/gHelp.h"
#include "layout/games/level/FlowFixture.h"
#include "layout/items/gTextZone.h"

#include <QTest>

namespace {

using flow_testing::FlowFixture;

class gHelpTest : public FlowFixture {};

TEST_F(gHelpTest, ExplainsTheGameAndClosesItself) {
    items::gPanel screen(*app);
    auto* help = screen.add(new level::gHelp(3, *app));
    EXPECT_FALSE(help->isVisibleTo(&screen));
    EXPECT_EQ(help->geometry(), QRect(2000, 2000, 246, 607));

    auto* zone = help->findChild<items::gTextZone*>();
    ASSERT_TRUE(zone);
    const QString expected = app->getText(QStringLiteral("help3_1")) + QStringLiteral("\n\n") +
                             app->getText(QStringLiteral("help3_2"));
    // Compared as std::string so that a failure prints readable text.
    EXPECT_EQ(zone->text().toStdString(),
              items::gTextZone::stripIndentation(expected).toStdString());
    auto* more = qobject_cast<items::gLabel*>(testing_support::findByAction(help, "HELP3"));
    ASSERT_TRUE(more);
    EXPECT_EQ(more->listener(), &navigation);

    // The game shows it; its own close button hides it again, out of the way.
    screen.show();
    help->setGeometry(70, 83, 246, 607);
    help->setVisible(true);
    items::gLabel* close = nullptr;
    // The close button is looked up by its caption in the current language.
    for (auto* l : help->findChildren<items::gLabel*>())
        if (l->text() == app->getText(QStringLiteral("menu.close")))
            close = l;
    ASSERT_TRUE(close);
    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_FALSE(help->isVisibleTo(&screen));
    EXPECT_EQ(help->pos(), QPoint(2000, 2000));
    // Closing must stay inside the panel: no action may reach the navigation listener.
    EXPECT_TRUE(navigation.performed.isEmpty());
}

} // namespace
