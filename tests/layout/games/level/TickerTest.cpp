// The one timer of a game screen: it wakes when the session has something due and
// hands in the time that passed on the service's clock. The clock here is the test's
// own, so nothing waits.

#include "layout/games/GameTestSupport.h"
#include "rules/play/GameClock.h"

#include <gtest/gtest.h>

#include <QHideEvent>

namespace {

using Phase = level::gGame::Phase;

class TickerTest : public ::testing::Test {
protected:
    TickerTest() {
        world.service->realGameTime = true;
        world.service->monotonicMillis = [this] { return now; };
    }
    std::unique_ptr<binary::gBinary> build() {
        return std::make_unique<binary::gBinary>(*world.service, world.level(1));
    }

    game_testing::GameWorld world{1000};
    qint64 now = 5000;
};

TEST_F(TickerTest, WakesForTheSessionsNextEventAndHandsInTheTimeThatPassed) {
    auto game = build();
    // Waiting for the countdown's first step, a tick away.
    EXPECT_GT(game->tickDue(), 0);
    EXPECT_LE(game->tickDue(), 1000);
    now += 4000;
    game->tick();
    EXPECT_EQ(game->phase(), Phase::Playing);
    EXPECT_EQ(game->session().now(), 4000);
    // Late or early, the session gets exactly the time the clock moved.
    now += 2500;
    game->tick();
    EXPECT_EQ(game->session().now(), 6500);
    EXPECT_FLOAT_EQ(game->session().clock().left(), 658.f);
    game->tick(); // no time passed: nothing happens
    EXPECT_EQ(game->session().now(), 6500);
}

TEST_F(TickerTest, APressFirstBringsTheSessionUpToNow) {
    auto game = build();
    now += 4000;
    game->tick();
    // A coin put on a cell expires three ticks later; a press four ticks on finds
    // it gone even though the timer has not fired yet.
    binary::bButton* cell = game->button(0, 2);
    game->tileSession().placeBonus(2, play::Bonus::Coin);
    now += 4000;
    game_testing::click(cell);
    EXPECT_EQ(game->session().now(), 8000);
    EXPECT_EQ(game->score(), 0);
    EXPECT_EQ(cell->value(), 0); // the move, not the coin
}

TEST_F(TickerTest, LeavingTheScreenStopsItsTimer) {
    auto game = build();
    ASSERT_GT(game->tickDue(), 0);
    game->show();
    game->hide();
    EXPECT_EQ(game->tickDue(), -1);
    EXPECT_EQ(game->phase(), Phase::Left);
    now += 1'000'000;
    game->tick();
    EXPECT_EQ(game->phase(), Phase::Left);
}

TEST_F(TickerTest, AFinishedGameWaitsForNothing) {
    world.service->mode = play::Mode::Test;
    auto game = build();
    now += 4000;
    game->tick();
    game_testing::click(game->button(0, 2)); // test mode: any press ends the game
    ASSERT_EQ(game->phase(), Phase::Ending);
    now += play::PlaySession::lossPauseMillis;
    game->tick();
    EXPECT_EQ(game->phase(), Phase::Finished);
    EXPECT_EQ(game->tickDue(), -1);
}

} // namespace
