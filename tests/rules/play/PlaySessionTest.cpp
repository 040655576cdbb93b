// The frame every game is played in: countdown, clock, end sequence and the outcome,
// driven by handed-in time alone.

#include "RulesFixtures.h"
#include "rules/play/BossSession.h"
#include "rules/play/GameClock.h"

#include <gtest/gtest.h>

namespace {

using namespace rules_testing;
using play::Phase;

// begin() sends step 0 before any time is handed in, and each tick then sends the next step. The
// board comes on the third tick and play on the fourth, so for one tick the board is already up
// while the phase is still Countdown.
TEST(PlaySession, CountdownShowsTheTitleThenFourStepsOneATick) {
    auto s = binarySession();
    Recorder seen;
    s->setListener(&seen);
    s->begin();
    EXPECT_EQ(seen.steps, QList<int>({0}));
    EXPECT_EQ(s->phase(), Phase::Countdown);
    s->advance(2 * kTick);
    EXPECT_EQ(seen.steps, QList<int>({0, 1, 2}));
    EXPECT_TRUE(seen.events.isEmpty());
    s->advance(kTick);
    EXPECT_EQ(seen.events, QStringList({"board"}));
    EXPECT_EQ(s->phase(), Phase::Countdown);
    s->advance(kTick);
    EXPECT_EQ(seen.steps, QList<int>({0, 1, 2, 3, 4}));
    EXPECT_EQ(seen.events, QStringList({"board", "play"}));
    EXPECT_EQ(s->phase(), Phase::Playing);
    EXPECT_TRUE(s->clockRunning());
}

// Only the starting step differs from the other games: begin() sends step 1 instead of 0, so step
// 3 and the board come after two ticks and play starts after three.
TEST(PlaySession, TheBossCountsDownFromOneSoItsBoardComesATickSooner) {
    play::SessionSetup setup = setupOf(-1, 850.f);
    setup.firstStep = 1;
    setup.startScore = play::BossSession::startScore;
    play::BossSession s(setup, std::mt19937(3));
    Recorder seen;
    s.setListener(&seen);
    s.begin();
    s.advance(2 * kTick);
    EXPECT_EQ(seen.steps, QList<int>({1, 2, 3}));
    EXPECT_EQ(seen.events, QStringList({"board"}));
    s.advance(kTick);
    EXPECT_EQ(s.phase(), Phase::Playing);
    EXPECT_EQ(s.score(), play::BossSession::startScore);
}

// The four countdown ticks take nothing off the clock. After that, 659 of 660 ticks leave 1, and
// the next one empties the clock and ends the game in the same step.
TEST(PlaySession, TimedGameIsLostWhenTheClockRunsOutAndFinishesTwoSecondsLater) {
    const int tick = 1000; // the default speed, in full
    play::SessionSetup setup = setupOf(1, 660.f);
    setup.tickMillis = tick;
    play::TileSession s(setup, {}, binaryBoard(levelOne(), play::Mode::Play), std::mt19937(1));
    Recorder seen;
    s.setListener(&seen);
    s.begin();
    s.advance(4 * tick);
    s.advance(659 * tick);
    EXPECT_EQ(s.phase(), Phase::Playing);
    EXPECT_FLOAT_EQ(s.clock().left(), 1.f);
    s.advance(tick);
    EXPECT_EQ(s.phase(), Phase::Ending);
    EXPECT_FALSE(s.victory());
    EXPECT_TRUE(seen.events.contains("ending 0 0")); // by the clock, not the player
    s.advance(play::PlaySession::lossPauseMillis - 1);
    EXPECT_EQ(s.phase(), Phase::Ending);
    s.advance(1);
    EXPECT_EQ(s.phase(), Phase::Finished);
    EXPECT_EQ(seen.events.last(), QStringLiteral("finished"));
    // The end pause is no play time: 660 ticks of 1000 ms give exactly 660 seconds.
    EXPECT_EQ(s.playSeconds(), 660);
    EXPECT_EQ(s.score(), 0);
    EXPECT_EQ(s.millisToNextEvent(), -1);
}

// The points are the ticks left divided by five, rounded up: 100 left give 20 and 660 left give
// 132, while 12 left give 3 because the last 2 ticks still count as a started five.
TEST(PlaySession, AWonTimedGameCountsOnePointPerStartedFiveTicksLeft) {
    const struct {
        int ticksPlayed;
        int points;
    } cases[] = {{648, 3},  // 12 left: 12, 7, 2
                 {655, 1},  // 5 left
                 {560, 20}, // 100 left
                 {0, 132}};
    for (const auto& c : cases) {
        auto s = binarySession();
        startPlay(*s);
        s->advance(c.ticksPlayed * kTick);
        solve<binary::BinaryBoard>(*s);
        s->checkWin();
        ASSERT_EQ(s->phase(), Phase::Ending) << c.ticksPlayed;
        EXPECT_TRUE(s->victory());
        // Read after checkWin(), so the difference below is the count-up alone.
        const int before = s->score();
        // The count-up steps every 10 ms, then finishes one step later.
        s->advance(c.points * play::PlaySession::endStepMillis);
        EXPECT_EQ(s->score(), before + c.points) << c.ticksPlayed;
        EXPECT_EQ(s->phase(), Phase::Ending);
        s->advance(play::PlaySession::endStepMillis);
        EXPECT_EQ(s->phase(), Phase::Finished) << c.ticksPlayed;
        EXPECT_EQ(s->score(), before + c.points);
    }
}

TEST(PlaySession, AnUntimedWinFinishesTenMillisecondsLaterWithoutBonus) {
    auto s = binarySession({}, /*timed*/ false);
    startPlay(*s);
    EXPECT_FALSE(s->clockRunning());
    s->advance(100000);
    EXPECT_EQ(s->phase(), Phase::Playing); // untimed play never ends by time
    solve<binary::BinaryBoard>(*s);
    s->checkWin();
    s->advance(play::PlaySession::endStepMillis - 1);
    EXPECT_EQ(s->phase(), Phase::Ending);
    s->advance(1);
    EXPECT_EQ(s->phase(), Phase::Finished);
    EXPECT_EQ(s->score(), 0);
}

// The bonus is 660 / 50 = 13.2 ticks, but nothing is added unless the time left plus 6.6 is below
// the limit. At 655 the sum is 661.6 and the clock stays; at 600 it is 606.6 and the clock goes to
// 613.2.
TEST(PlaySession, TheTimeBonusAddsAFiftiethOnlyWellBelowTheLimit) {
    auto s = binarySession();
    startPlay(*s);
    s->advance(5 * kTick); // 655 left: 655 + 6.6 is not below 660
    s->addTime();
    EXPECT_FLOAT_EQ(s->clock().left(), 655.f);
    s->advance(55 * kTick); // 600 left
    s->addTime();
    EXPECT_FLOAT_EQ(s->clock().left(), 613.2f);
    // The fraction does not save the game: 0.2, then -0.8 ends it.
    s->advance(613 * kTick);
    EXPECT_EQ(s->phase(), Phase::Playing);
    // Taking 613 from 613.2 in single precision does not leave exactly 0.2, so this comparison
    // needs a tolerance.
    EXPECT_NEAR(s->clock().left(), 0.2f, 1e-3f);
    s->advance(kTick);
    EXPECT_EQ(s->phase(), Phase::Ending);
}

TEST(PlaySession, PlayTimeRunsFromTheEndOfTheCountdownToTheEndOfTheGame) {
    play::SessionSetup setup = setupOf(1, 660.f, false);
    setup.tickMillis = 1000;
    play::TileSession s(setup, {}, binaryBoard(levelOne(), play::Mode::Play), std::mt19937(1));
    s.begin();
    s.advance(3999);
    EXPECT_EQ(s.playSeconds(), 0);
    s.advance(1 + 61500);
    EXPECT_EQ(s.playSeconds(), 61); // whole seconds
    solve<binary::BinaryBoard>(s);
    s.checkWin();
    s.advance(100000);
    EXPECT_EQ(s.playSeconds(), 61); // stopped at the end
}

// All four switches are on, and still nothing is waiting: in these modes neither the clock nor a
// bonus schedule runs.
TEST(PlaySession, DesignAndTestModesRunNoClock) {
    for (play::Mode mode : {play::Mode::BoardDesign, play::Mode::MapDesign, play::Mode::Test}) {
        auto s = binarySession({true, true, true, true}, true, mode);
        startPlay(*s);
        EXPECT_EQ(s->phase(), Phase::Playing);
        EXPECT_FALSE(s->clockRunning());
        EXPECT_EQ(s->millisToNextEvent(), -1) << static_cast<int>(mode);
    }
}

// begin() goes straight to Review without a countdown. The solution appears through shown() while
// value() keeps the cell's own state, so the open cell 2 still holds -1 after the press.
TEST(PlaySession, AReviewShowsTheSolutionAndRunsNothing) {
    auto s = binarySession({true, true, true, true}, true, play::Mode::Play, /*review*/ true);
    Recorder seen;
    s->setListener(&seen);
    s->begin();
    EXPECT_EQ(s->phase(), Phase::Review);
    EXPECT_TRUE(seen.steps.isEmpty());
    EXPECT_EQ(s->millisToNextEvent(), -1);
    const auto& board = static_cast<const binary::BinaryBoard&>(s->board());
    for (int cell = 0; cell < board.cellCount(); ++cell) {
        EXPECT_EQ(board.shown(cell), board.solutionValue(cell));
        EXPECT_EQ(s->mark(cell), play::Mark::Plain);
    }
    s->release(2, Qt::LeftButton);
    s->checkWin();
    EXPECT_EQ(s->phase(), Phase::Review);
    EXPECT_EQ(board.value(2), -1);
}

// leave() has to work from each of these stages. Time is handed in afterwards because a timer left
// running would carry the game on to its finished event.
TEST(PlaySession, LeavingStopsEveryTimerAndNoResultComes) {
    enum class Stage { Countdown, Playing, Ending };
    for (Stage stage : {Stage::Countdown, Stage::Playing, Stage::Ending}) {
        auto s = binarySession({true, true, true, true});
        Recorder seen;
        s->setListener(&seen);
        s->begin();
        // The 104 ticks are 4 of countdown and 100 of play, well inside the 660 on the clock.
        if (stage != Stage::Countdown)
            s->advance(104 * kTick);
        if (stage == Stage::Ending) {
            solve<binary::BinaryBoard>(*s);
            s->checkWin();
            ASSERT_EQ(s->phase(), Phase::Ending);
        }
        s->leave();
        EXPECT_EQ(s->phase(), Phase::Left);
        EXPECT_EQ(s->millisToNextEvent(), -1);
        runOut(*s);
        EXPECT_FALSE(seen.events.contains("finished"));
    }
}

} // namespace
