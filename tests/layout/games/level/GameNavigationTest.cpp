// The games as the navigation opens and leaves them.

#include "NavigationListener.h"
#include "Start.h"
#include "layout/games/GameTestSupport.h"

#include <gtest/gtest.h>

#include <QPointer>

namespace {

using Phase = level::gGame::Phase;

// Members are built in the order they are declared and torn down in reverse. The window therefore
// starts with the data home and the console capture already in place, and the service reference is
// bound last, once the window exists.
class GameNavigationTest : public ::testing::Test {
protected:
    // Profile 1 is saved under a name and made the default before it is loaded, so the games
    // opened here have a player. With realGameTime off the game's time is handed in by the tests
    // through advance and its helpers.
    GameNavigationTest() {
        services::ProfileMap p = service.dao->getProfile(1);
        service.dao->saveProfile(p, QStringLiteral("Tester"), 1);
        service.dao->setDefaultProfile(1);
        service.loadProfile();
        service.realGameTime = false;
    }
    // Gives null when the screen that came up is of another type, so a caller checks the result
    // before using it.
    template <class Game> Game* open(const QString& action) {
        window.listener().perform(action);
        return qobject_cast<Game*>(window.screen());
    }

    testing_support::ScopedDataHome home;
    console::Capture console;
    cindermoor::Start window;
    services::AppService& service = *cindermoor::Start::service();
};

TEST_F(GameNavigationTest, ChestsOpenTheGamesWithTheirMusicAndButtons) {
    // The level has to be opened first, since a chest names only the game and takes its level from
    // here.
    window.listener().perform(QStringLiteral("LEVEL_1"));
    auto* game = open<binary::gBinary>(QStringLiteral("CHEST_1"));
    ASSERT_NE(game, nullptr);
    EXPECT_NE(testing_support::findByAction(game, QStringLiteral("LEVEL_1")), nullptr);
    EXPECT_NE(testing_support::findByAction(game, QStringLiteral("CHEST_1")), nullptr);
    // The track follows once the screen is up.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return service.sound.currentTrack() == QLatin1String("sounds/type1.mp3"); }));

    auto* pipes = open<pipes::gPipes>(QStringLiteral("CHEST_2"));
    ASSERT_NE(pipes, nullptr);
    EXPECT_NE(testing_support::findByAction(pipes, QStringLiteral("CHEST_2")), nullptr);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return service.sound.currentTrack() == QLatin1String("sounds/type3.mp3"); }));
}

TEST_F(GameNavigationTest, AChestBeforeAnyLevelOpensNothing) {
    window.listener().perform(QStringLiteral("MAIN"));
    QWidget* before = window.screen();
    // Drops what the start and the MAIN screen wrote, so the messages found below come from the
    // three chests.
    console.clear();
    for (const char* chest : {"CHEST_1", "CHEST_2", "CHEST_3"}) {
        window.listener().perform(QString::fromLatin1(chest));
        EXPECT_EQ(window.screen(), before) << chest;
    }
    for (const char* game : {"gBinary", "gPipes", "gMatch"})
        EXPECT_TRUE(console.contains(QString::fromLatin1(game) + QStringLiteral(" needs a level")))
            << game;
}

TEST_F(GameNavigationTest, ResetAndBackLeaveAGameThatNeverEndsOnItsOwn) {
    window.listener().perform(QStringLiteral("LEVEL_1"));
    QPointer<binary::gBinary> first = open<binary::gBinary>(QStringLiteral("CHEST_1"));
    ASSERT_TRUE(first);
    game_testing::countDown(*first);
    ASSERT_EQ(first->phase(), Phase::Playing);

    // RESET builds a fresh game; the old one stops for good and goes.
    QPointer<binary::gBinary> second = open<binary::gBinary>(QStringLiteral("CHEST_1"));
    ASSERT_TRUE(second);
    EXPECT_NE(first.data(), second.data());
    // Replaced but not yet deleted: the old game goes only when the event loop runs, which the
    // wait below allows. Until then its phase and ticking can still be read.
    ASSERT_TRUE(first);
    EXPECT_EQ(first->phase(), Phase::Left);
    EXPECT_FALSE(first->isTicking());
    // Long past its time limit, a game left stays left.
    first->advance(10'000'000);
    EXPECT_EQ(first->phase(), Phase::Left);
    // -1 means that no event is to come, so nothing is left to wake the session.
    EXPECT_EQ(first->session().millisToNextEvent(), -1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return first.isNull(); }));
    game_testing::countDown(*second);
    ASSERT_EQ(second->phase(), Phase::Playing);

    // The back button's action leaves it for the level screen.
    window.listener().perform(QStringLiteral("LEVEL_1"));
    EXPECT_EQ(qobject_cast<binary::gBinary*>(window.screen()), nullptr);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->phase(), Phase::Left);
    // Even a game that is about to be freed must take late time without ending, as an ending could
    // store a result.
    second->advance(10'000'000);
    EXPECT_TRUE(QTest::qWaitFor([&] { return second.isNull(); }));
    // Nothing was stored for either.
    EXPECT_EQ(service.dao->getProfile(1).value(QStringLiteral("totalTime")), QStringLiteral("0"));
}

} // namespace
