// The last boss leads straight to the end screen, won or lost, through the real
// navigation of a main window.

#include "NavigationListener.h"
#include "Start.h"
#include "layout/games/boss/BossPlayer.h"
#include "layout/menu/Levels.h"
#include "layout/menu/TheEnd.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>

namespace {

using boss::gBoss;
using Phase = boss::gBoss::Phase;

class LastBossTest : public ::testing::Test {
protected:
    void SetUp() override {
        home = std::make_unique<testing_support::ScopedDataHome>();
        window = std::make_unique<cindermoor::Start>();
        services::AppService& s = service();
        services::ProfileMap p = s.dao->getProfile(1);
        s.dao->saveProfile(p, QStringLiteral("Tester"), 1);
        s.dao->setDefaultProfile(1);
        s.loadProfile();
        s.speed = 1;
    }
    void TearDown() override {
        window.reset();
        home.reset();
    }
    services::AppService& service() { return *cindermoor::Start::service(); }

    gBoss* openBoss(const QString& action) {
        window->listener().perform(action);
        auto* game = qobject_cast<gBoss*>(window->screen());
        EXPECT_NE(game, nullptr);
        if (game) {
            EXPECT_TRUE(game_testing::waitForPhase(*game, Phase::Playing));
        }
        return game;
    }
    gBoss* openLastBoss() { return openBoss(QStringLiteral("BOSS_80")); }
    void release(const QString& action) {
        auto* label =
            qobject_cast<items::gLabel*>(testing_support::findByAction(window->screen(), action));
        ASSERT_NE(label, nullptr) << action.toStdString();
        game_testing::click(label);
    }
    bool waitForTheEnd() {
        return game_testing::waitFor(
            [this] { return qobject_cast<menu::TheEnd*>(window->screen()) != nullptr; }, 8000);
    }

    std::unique_ptr<testing_support::ScopedDataHome> home;
    console::Capture console;
    std::unique_ptr<cindermoor::Start> window;
};

TEST_F(LastBossTest, AWinOpensTheEndScreen) {
    service().profile.insert("timed", "0");
    QPointer<gBoss> game = openLastBoss();
    ASSERT_TRUE(game);
    EXPECT_EQ(game->record().LVL_ID, 80);
    game_testing::BossPlayer player(*game, service());
    player.play();
    ASSERT_TRUE(game->won());
    ASSERT_TRUE(waitForTheEnd());
    // The result was kept although its panel was never shown.
    EXPECT_EQ(service().dao->getProfile(1).value("boss").split(',').value(7), "1");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(game.isNull());
}

TEST_F(LastBossTest, ALossOpensTheEndScreenToo) {
    service().profile.insert("timed", "1");
    QPointer<gBoss> game = openLastBoss();
    ASSERT_TRUE(game);
    ASSERT_TRUE(game_testing::waitForPhase(*game, Phase::Ending));
    EXPECT_FALSE(game->won());
    ASSERT_TRUE(waitForTheEnd());
    EXPECT_EQ(service().dao->getProfile(1).value("boss").split(',').value(7), "0");
}

TEST_F(LastBossTest, ResetBuildsAFreshGameAndBackLeadsToTheMap) {
    service().profile.insert("timed", "1");
    QPointer<gBoss> first = openBoss(QStringLiteral("BOSS_20"));
    ASSERT_TRUE(first);
    release(QStringLiteral("BOSS_20"));
    QPointer<gBoss> second = qobject_cast<gBoss*>(window->screen());
    ASSERT_TRUE(second);
    EXPECT_NE(second.data(), first.data());
    EXPECT_EQ(second->phase(), Phase::Countdown);
    EXPECT_EQ(second->record().LVL_ID, 20);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull()); // and its timers with it

    ASSERT_TRUE(game_testing::waitForPhase(*second, Phase::Playing));
    release(QStringLiteral("LEVELS"));
    EXPECT_NE(qobject_cast<menu::Levels*>(window->screen()), nullptr);
}

} // namespace
