// The last boss leads straight to the end screen, won or lost, through the real
// navigation of a main window; and a boss's own buttons lead where they say.

#include "NavigationListener.h"
#include "Start.h"
#include "layout/games/boss/BossPlayer.h"
#include "layout/games/level/gEnd.h"
#include "layout/games/level/gUnsaved.h"
#include "layout/menu/Levels.h"
#include "layout/menu/TheEnd.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>

namespace {

using boss::gBoss;
using Phase = level::gGame::Phase;

// Each test runs a full window over a data home of its own. The tests read the screen the window
// currently holds, so they follow real navigation and not a stubbed call.
class LastBossTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The data home is made before the window and dropped after it in TearDown, so it is there
        // for the window's whole life.
        home = std::make_unique<testing_support::ScopedDataHome>();
        window = std::make_unique<cindermoor::Start>();
        services::AppService& s = service();
        services::ProfileMap p = s.dao->getProfile(1);
        // Profile 1 is saved under a name and made the default before loadProfile runs, so the
        // reload finds it. store() later saves under the same name and number.
        s.dao->saveProfile(p, QStringLiteral("Tester"), 1);
        s.dao->setDefaultProfile(1);
        s.loadProfile();
        // The test hands the games their time.
        s.realGameTime = false;
        s.fixSeeds(7);
    }
    void TearDown() override {
        window.reset();
        home.reset();
    }
    services::AppService& service() { return *cindermoor::Start::service(); }
    // Stores a switch of the player's, so it survives the reload at a game's end.
    void store(const char* key, const QString& value) {
        // The switch goes into the profile in memory, where the next game can read it, and into
        // the stored one. Without the save, the reload at a game's end would bring the old value
        // back.
        service().profile.insert(QLatin1String(key), value);
        service().dao->saveProfile(service().profile, QStringLiteral("Tester"), 1);
    }

    gBoss* openBoss(const QString& action) {
        window->listener().perform(action);
        // The cast gives null when the action led to some other screen. A function that returns a
        // value can't use ASSERT, so the failure is only noted here and each caller asserts on the
        // pointer it gets.
        auto* game = qobject_cast<gBoss*>(window->screen());
        EXPECT_NE(game, nullptr) << action.toStdString();
        if (game) {
            game_testing::countDown(*game);
            EXPECT_EQ(game->phase(), Phase::Playing);
        }
        return game;
    }
    void release(const QString& action) {
        auto* label =
            qobject_cast<items::gLabel*>(testing_support::findByAction(window->screen(), action));
        // A failed ASSERT leaves this helper only; the calling test goes on.
        ASSERT_NE(label, nullptr) << action.toStdString();
        game_testing::click(label);
    }
    bool showsTheEnd() const { return qobject_cast<menu::TheEnd*>(window->screen()) != nullptr; }
    QString bossResult(int world) {
        // Results are kept as a comma-separated list with worlds counted from 1, so boss 80 of
        // world 8 is entry 7. It is read back from the database, which proves that the result was
        // saved. A missing entry gives an empty string and fails the comparison.
        return service().dao->getProfile(1).value("boss").split(',').value(world - 1);
    }

    std::unique_ptr<testing_support::ScopedDataHome> home;
    console::Capture console;
    std::unique_ptr<cindermoor::Start> window;
};

TEST_F(LastBossTest, AWinOpensTheEndScreen) {
    store("timed", "1");
    // A QPointer turns null when its game is deleted, so the test can check for the deletion
    // without touching a dead object.
    QPointer<gBoss> game = openBoss(QStringLiteral("BOSS_80"));
    ASSERT_TRUE(game);
    EXPECT_EQ(game->record().LVL_ID, 80);
    game_testing::BossPlayer player(*game, service());
    player.play();
    ASSERT_TRUE(game->won());
    EXPECT_FALSE(showsTheEnd());
    // The end screen waits for the time bonus to be counted.
    game_testing::playOut(*game);
    EXPECT_TRUE(showsTheEnd());
    // The result was kept although its panel was never shown.
    EXPECT_EQ(bossResult(8), "1");
    // Deferred deletions need an event loop, and the test runs none, so they are delivered by
    // hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(game.isNull());
}

TEST_F(LastBossTest, ALossOpensTheEndScreenToo) {
    store("timed", "1");
    QPointer<gBoss> game = openBoss(QStringLiteral("BOSS_80"));
    ASSERT_TRUE(game);
    // As many ticks as the limit allows use up the whole clock without a single press.
    game_testing::passTicks(*game, static_cast<int>(gBoss::timeLimit));
    ASSERT_EQ(game->phase(), Phase::Ending);
    EXPECT_FALSE(game->won());
    EXPECT_FALSE(showsTheEnd());
    game->advance(play::PlaySession::lossPauseMillis);
    EXPECT_TRUE(showsTheEnd());
    EXPECT_EQ(bossResult(8), "0");
}

// The last fight refused by the store is not taken for a lost one: its panel shows the
// card with its retry, and the end screen waits until the win is stored.
TEST_F(LastBossTest, ARefusedLastWinShowsItsCardAndTheEndComesOnceItIsStored) {
    store("timed", "0");
    const long long scoreBefore = service().dao->getProfile(1).value("totalScore").toLongLong();
    QPointer<gBoss> game = openBoss(QStringLiteral("BOSS_80"));
    ASSERT_TRUE(game);
    service().dao->database().execute(
        QStringLiteral("CREATE TRIGGER APP.REFUSE BEFORE UPDATE ON PROFILES BEGIN "
                       "SELECT RAISE(ABORT, 'refused'); END"));
    game_testing::BossPlayer(*game, service()).play();
    ASSERT_TRUE(game->won());
    game_testing::playOut(*game);

    EXPECT_FALSE(showsTheEnd());
    ASSERT_EQ(window->screen(), game.data());
    level::gEnd* end = game->endPanel();
    ASSERT_NE(end, nullptr);
    EXPECT_TRUE(end->isVisibleTo(game.data()));
    level::gUnsaved* card = end->unsavedCard();
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->isVisibleTo(game.data()));
    EXPECT_TRUE(console.contains(QStringLiteral("boss result not stored")));
    EXPECT_EQ(bossResult(8), "0");

    // Refused again: the card stays and the game does not end.
    game_testing::click(card->retryButton());
    EXPECT_FALSE(showsTheEnd());
    ASSERT_EQ(end->unsavedCard(), card);

    service().dao->database().execute(QStringLiteral("DROP TRIGGER APP.REFUSE"));
    game_testing::click(card->retryButton());
    EXPECT_TRUE(showsTheEnd());
    EXPECT_EQ(bossResult(8), "1");
    // The win, its bonus and the world's achievement are kept with it.
    EXPECT_GE(service().dao->getProfile(1).value("totalScore").toLongLong(),
              scoreBefore + level::gEnd::bossBonus);
    EXPECT_TRUE(service().dao->getAchievements(1).contains(QStringLiteral("8")));
}

TEST_F(LastBossTest, AnEarlierBossEndsOnItsResultPanel) {
    store("timed", "0");
    QPointer<gBoss> game = openBoss(QStringLiteral("BOSS_70"));
    ASSERT_TRUE(game);
    game_testing::BossPlayer(*game, service()).play();
    game_testing::playOut(*game);
    ASSERT_EQ(game->phase(), Phase::Finished);
    // The window still holds the same game, so finishing an earlier boss navigates nowhere by
    // itself.
    EXPECT_EQ(window->screen(), game.data());
    ASSERT_NE(game->endPanel(), nullptr);
    EXPECT_FALSE(game->endPanel()->isHidden());
    EXPECT_EQ(bossResult(7), "1");
}

TEST_F(LastBossTest, ResetBuildsAFreshGameAndBackLeadsToTheMap) {
    store("timed", "1");
    QPointer<gBoss> first = openBoss(QStringLiteral("BOSS_20"));
    ASSERT_TRUE(first);
    // The reset button carries the game's own action, so a click on it opens the same boss again
    // through the navigation.
    release(QStringLiteral("BOSS_20"));
    QPointer<gBoss> second = qobject_cast<gBoss*>(window->screen());
    ASSERT_TRUE(second);
    EXPECT_NE(second.data(), first.data());
    EXPECT_EQ(second->phase(), Phase::Countdown);
    EXPECT_EQ(second->record().LVL_ID, 20);
    // The game taken out of the window has stopped for good.
    ASSERT_TRUE(first);
    EXPECT_EQ(first->phase(), Phase::Left);
    // -1 means that the session has nothing more scheduled.
    EXPECT_EQ(first->session().millisToNextEvent(), -1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());

    game_testing::countDown(*second);
    ASSERT_EQ(second->phase(), Phase::Playing);
    release(QStringLiteral("LEVELS"));
    EXPECT_NE(qobject_cast<menu::Levels*>(window->screen()), nullptr);
    // The game can still be asked after it has left the window, because its deferred deletion has
    // not been delivered yet.
    EXPECT_EQ(second->phase(), Phase::Left);
}

} // namespace
