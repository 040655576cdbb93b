// A game screen pauses on P and the Pause key, while its help panel is open, and when
// the window is left; a card covers the board, and a click or the key plays on.

#include "NavigationListener.h"
#include "Start.h"
#include "layout/games/GameTestSupport.h"
#include "layout/games/boss/gBoss.h"
#include "layout/games/level/gHelp.h"
#include "layout/games/level/gPaused.h"
#include "layout/games/match/gMatch.h"
#include "rules/level/gBoss.h"
#include "rules/play/GameClock.h"

#include <gtest/gtest.h>

#include <QPointer>

namespace {

using Phase = level::gGame::Phase;

// Each test gets its own world, and a game made from it must go before the world does, since it is
// built on the world's service. Games held as locals in a test body do so.
class GamePauseTest : public ::testing::Test {
protected:
    // The setting is made before a game is built, so that each has a running clock to stop.
    GamePauseTest() { world.set("timed", "1"); }
    // Hands over a binary game past its countdown, on its first playing board, owned by the
    // caller.
    std::unique_ptr<binary::gBinary> playing() {
        auto game = std::make_unique<binary::gBinary>(*world.service, world.level(1));
        game_testing::countDown(*game);
        return game;
    }
    // Paused state, hidden board and visible card are checked together, because a pause that
    // missed one of them would either show the board or leave the player without a way on.
    // isHidden is used since these games are never shown, and isVisible would be false for every
    // widget in them.
    static bool covered(const level::gGame& game) {
        return game.paused() && game.board()->isHidden() && !game.pausedCard()->isHidden();
    }
    // The exact opposite in all three parts, not merely "not covered": a half-finished resume
    // fails both checks.
    static bool open(const level::gGame& game) {
        return !game.paused() && !game.board()->isHidden() && game.pausedCard()->isHidden();
    }

    game_testing::GameWorld world{1000};
};

TEST_F(GamePauseTest, PAndThePauseKeyCoverTheBoardAndStopTheClock) {
    auto game = playing();
    // Both keys run on the same game, so the second round also shows that a game can be paused
    // again after it was resumed.
    for (int key : {Qt::Key_P, Qt::Key_Pause}) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(open(*game));
        const float left = game->session().clock().left();
        EXPECT_TRUE(game->keyPressed(key));
        EXPECT_TRUE(covered(*game));
        // The card lies over the board's middle.
        const QRect board = game->board()->geometry(), card = game->pausedCard()->geometry();
        // Centred relative to the board, not the screen: a board 400 wide with a card 100 wide
        // puts the card 150 to the right of the board's left edge. The halves are whole numbers,
        // so an odd pixel is dropped.
        EXPECT_EQ(card.x() - board.x(), (board.width() - card.width()) / 2);
        EXPECT_EQ(card.y() - board.y(), (board.height() - card.height()) / 2);
        game_testing::passTicks(*game, 100);
        EXPECT_FLOAT_EQ(game->session().clock().left(), left);
        // A click on the board does nothing: it cannot be seen.
        const int value = game->button(0, 2)->value();
        // The click is sent straight to the tile although its board is hidden, so it is the game
        // that has to ignore it.
        game_testing::click(game->button(0, 2));
        EXPECT_EQ(game->button(0, 2)->value(), value);
        EXPECT_TRUE(game->keyPressed(key));
        EXPECT_TRUE(open(*game));
        // One tick after a hundred paused ones takes off exactly 1, so the paused ticks were
        // dropped and not saved up.
        game_testing::passTicks(*game, 1);
        EXPECT_FLOAT_EQ(game->session().clock().left(), left - 1);
    }
    // False tells the caller that the game made no use of the key.
    EXPECT_FALSE(game->keyPressed(Qt::Key_Q));
}

TEST_F(GamePauseTest, AClickOnTheCardPlaysOn) {
    auto game = playing();
    game->pause();
    ASSERT_TRUE(covered(*game));
    // value(0) gives null on an empty list, which the next check catches before the click.
    auto* card = game->pausedCard()->findChildren<items::gLabel*>().value(0);
    ASSERT_NE(card, nullptr);
    game_testing::click(card);
    EXPECT_TRUE(open(*game));
}

TEST_F(GamePauseTest, TheHelpPanelPausesTheGameWhileItIsOpen) {
    auto game = playing();
    game_testing::click(game->helpButton());
    EXPECT_FALSE(game->helpPanel()->isHidden());
    EXPECT_TRUE(covered(*game));
    // Its own close button puts it away and plays on.
    items::gLabel* close = nullptr;
    // The close button is known by its text in the current language, as it is read from the same
    // service the panel uses.
    for (auto* l : game->helpPanel()->findChildren<items::gLabel*>())
        if (l->text() == world.service->getText("menu.close"))
            close = l;
    ASSERT_NE(close, nullptr);
    game_testing::click(close);
    EXPECT_TRUE(game->helpPanel()->isHidden());
    EXPECT_TRUE(open(*game));
    // So does the HELP button, and the key puts the panel away too.
    game_testing::click(game->helpButton());
    game_testing::click(game->helpButton());
    EXPECT_TRUE(open(*game));
    game_testing::click(game->helpButton());
    // With the panel open the game is already paused, so the key has to resume it. The panel must
    // go as well, or it would lie over a running game.
    game->keyPressed(Qt::Key_P);
    EXPECT_TRUE(game->helpPanel()->isHidden());
    EXPECT_TRUE(open(*game));
}

TEST_F(GamePauseTest, EveryGameAndTheBossPause) {
    auto lvl = world.level(1);
    // Held by the base class, as pausing, the clock and the card all belong to the shared game
    // type, and one loop can check the three.
    std::vector<std::unique_ptr<level::gGame>> games;
    games.push_back(std::make_unique<pipes::gPipes>(*world.service, lvl));
    games.push_back(std::make_unique<match::gMatch>(*world.service, lvl));
    games.push_back(std::make_unique<boss::gBoss>(*world.service, world.service->dao->getBoss(10),
                                                  false, QStringLiteral("BOSS_10")));
    for (auto& game : games) {
        SCOPED_TRACE(game->metaObject()->className());
        game_testing::countDown(*game);
        EXPECT_TRUE(game->keyPressed(Qt::Key_P));
        EXPECT_TRUE(covered(*game));
        // Read after the pause, so the ticks that follow must leave exactly this value.
        const float left = game->session().clock().left();
        game_testing::passTicks(*game, 50);
        EXPECT_FLOAT_EQ(game->session().clock().left(), left);
        EXPECT_TRUE(game->keyPressed(Qt::Key_P));
        EXPECT_TRUE(open(*game));
    }
}

// With real time on, the game measures time between its own readings of the clock. Traced through:
// 4000 before the first tick, 1500 up to the pause and 500 after the resume make 6000, and the
// hour in between is left out.
TEST_F(GamePauseTest, TheTimeStoodStillIsNotHandedInAfterwards) {
    qint64 now = 0;
    world.service->realGameTime = true;
    // The service reads the local variable by reference, so raising now is all it takes to let
    // time pass. It is declared before the game and thus outlives it.
    world.service->monotonicMillis = [&now] { return now; };
    auto game = std::make_unique<binary::gBinary>(*world.service, world.level(1));
    now += 4000;
    // Hands in the first 4000 ms at once, which is enough to carry the game through its countdown.
    game->tick();
    ASSERT_EQ(game->phase(), Phase::Playing);
    now += 1500;
    game->pause(); // the 1.5 s before it count
    // -1 means that no tick is due while the game is paused.
    EXPECT_EQ(game->tickDue(), -1);
    now += 3'600'000;
    // Resuming must start measuring from the present moment. Otherwise the next tick would hand in
    // the 3,600,000 ms of the pause too.
    game->resume();
    now += 500;
    game->tick();
    EXPECT_EQ(game->session().now(), 6000);
}

// The window tells its screen when the player turns away from it.
TEST(GamePauseWindow, LeavingTheWindowPausesTheGame) {
    testing_support::ScopedDataHome home;
    console::Capture console;
    cindermoor::Start window;
    services::AppService& s = *cindermoor::Start::service();
    services::ProfileMap p = s.dao->getProfile(1);
    s.dao->saveProfile(p, QStringLiteral("Ann"), 1);
    s.dao->setDefaultProfile(1);
    s.loadProfile();
    s.realGameTime = false;
    window.listener().perform(QStringLiteral("LEVEL_1"));
    window.listener().perform(QStringLiteral("CHEST_1"));
    auto* game = qobject_cast<level::gGame*>(window.screen());
    ASSERT_NE(game, nullptr);
    game_testing::countDown(*game);
    ASSERT_FALSE(game->paused());
    // Another program took the focus.
    QEvent focusGone(QEvent::ActivationChange);
    // sendEvent delivers at once, so the pause can be checked on the next line without running the
    // event loop. Sending the event by hand also keeps the test independent of the desktop's real
    // focus.
    QCoreApplication::sendEvent(&window, &focusGone);
    EXPECT_TRUE(game->paused());
    // Play has to go on first, or the check after minimising would pass on the pause that is
    // already there.
    game->resume();
    // Minimised.
    window.show();
    window.showMinimized();
    EXPECT_TRUE(game->paused());
}

} // namespace

namespace {

// More help from inside a game: the game waits under the tutorial and its way back
// returns to the same board, clock and score.
class MoreHelpTest : public ::testing::Test {
protected:
    MoreHelpTest() {
        services::ProfileMap p = s.dao->getProfile(1);
        s.dao->saveProfile(p, QStringLiteral("Ann"), 1);
        s.dao->setDefaultProfile(1);
        s.loadProfile();
        s.realGameTime = false;
    }
    // Thirty ticks and a click move the game away from its opening state, so a freshly built one
    // would not pass for the one that was kept. Gives null if another screen came up.
    binary::gBinary* openGame() {
        window.listener().perform(QStringLiteral("LEVEL_1"));
        window.listener().perform(QStringLiteral("CHEST_1"));
        auto* game = qobject_cast<binary::gBinary*>(window.screen());
        if (game) {
            game_testing::countDown(*game);
            game_testing::passTicks(*game, 30);
            game_testing::click(game->button(0, 2));
        }
        return game;
    }
    // The help panel's own button to the tutorial.
    static items::gLabel* moreHelp(level::gGame& game) {
        // Found by the start of its object name, which carries the action. Null when the panel has
        // no such button.
        for (auto* l : game.helpPanel()->findChildren<items::gLabel*>())
            if (l->objectName().startsWith(QLatin1String("HELP")))
                return l;
        return nullptr;
    }
    // Carries out pending deletions at once. Without it a game marked for deletion would still
    // look alive, and the checks for kept and freed games would prove nothing.
    void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    testing_support::ScopedDataHome home;
    console::Capture console;
    cindermoor::Start window;
    services::AppService& s = *cindermoor::Start::service();
};

TEST_F(MoreHelpTest, TheWayBackFromTheTutorialIsTheSameGame) {
    // A QPointer turns null when the game is deleted, which tells a kept game from a freed one.
    QPointer<binary::gBinary> game = openGame();
    ASSERT_TRUE(game);
    const float left = game->session().clock().left();
    const std::vector<int> board = game_testing::shownCells(*game);
    const int score = game->score();

    game_testing::click(game->helpButton());
    game_testing::click(moreHelp(*game));
    settle();
    EXPECT_STREQ(window.screen()->metaObject()->className(), "menu::Tutorial");
    ASSERT_TRUE(game); // kept, not freed
    EXPECT_TRUE(game->suspended());
    EXPECT_TRUE(game->paused());
    EXPECT_NE(game->phase(), level::gGame::Phase::Left);

    // The tutorial's way back to the game.
    QWidget* back = testing_support::findByAction(window.screen(), QStringLiteral("CHEST_"));
    ASSERT_NE(back, nullptr);
    game_testing::click(back);
    settle();
    ASSERT_TRUE(game);
    // The same object, not an equal one: the window put the kept game back instead of building
    // another.
    EXPECT_EQ(window.screen(), game.data());
    EXPECT_FALSE(game->suspended());
    EXPECT_TRUE(game->paused()); // the card waits for the player
    EXPECT_TRUE(game->helpPanel()->isHidden());
    EXPECT_EQ(game_testing::shownCells(*game), board);
    EXPECT_FLOAT_EQ(game->session().clock().left(), left);
    EXPECT_EQ(game->score(), score);
    game->resume();
    // One tick after the resume takes off 1, so neither the tutorial nor the waiting card cost any
    // time.
    game_testing::passTicks(*game, 1);
    EXPECT_FLOAT_EQ(game->session().clock().left(), left - 1);
}

TEST_F(MoreHelpTest, LeavingTheTutorialElsewhereLeavesTheGame) {
    QPointer<binary::gBinary> game = openGame();
    ASSERT_TRUE(game);
    game_testing::click(game->helpButton());
    game_testing::click(moreHelp(*game));
    window.listener().perform(QStringLiteral("MAIN"));
    settle();
    // Going anywhere but back gives up the kept game, and it is freed without a result being
    // stored.
    EXPECT_TRUE(game.isNull());
    EXPECT_EQ(s.dao->getProfile(1).value(QStringLiteral("totalTime")), QStringLiteral("0"));
    // With no game kept, the tutorial's way back starts a fresh one.
    window.listener().perform(QStringLiteral("HELP2"));
    window.listener().perform(QStringLiteral("CHEST_"));
    EXPECT_TRUE(qobject_cast<binary::gBinary*>(window.screen()));
}

} // namespace
