/*
 * Pins down the numbers of the small rule objects behind a game: the clock and its time bonus, the
 * points for time left at the end, the hint slots, the single bonus of a tile and the delays
 * between events. Each object is driven alone, without a session, mostly through tables of worked
 * values. The clock tests first tick a fresh clock down, since the bonus depends on the time left.
 */
#include "rules/play/BonusTimetable.h"
#include "rules/play/EndCount.h"
#include "rules/play/GameClock.h"
#include "rules/play/HintTokens.h"
#include "rules/play/TileBonus.h"

#include <gtest/gtest.h>

#include <set>

namespace play {
namespace {

// Runs the clock down to `left` ticks.
GameClock clockAt(float total, float left) {
    GameClock clock(total);
    // A tick takes off 1, so `left` must lie a whole number of ticks below `total`, or the clock
    // ends up under it.
    while (clock.left() > left)
        clock.tick();
    return clock;
}

TEST(GameClockTest, TimeBonusOnlyWhenTheClockIsWellBelowItsTotal) {
    struct Case {
        float total;
        float left;
        float after;
    };
    // The bonus is total / 50, granted only while left + total / 100 is below the total. For 700
    // that is 14 ticks, refused at 693 because 693 + 7 is exactly 700.
    const Case cases[] = {
        {660.0f, 600.0f, 613.2f}, // binary: a fiftieth of 660
        {660.0f, 655.0f, 655.0f}, // 655 + 6.6 is not below 660
        {660.0f, 653.0f, 666.2f}, // 653 + 6.6 is: the bonus may overfill the clock
        {700.0f, 692.0f, 706.0f}, // pipes: 14 ticks below 693
        {700.0f, 693.0f, 693.0f},
    };
    for (const Case& c : cases) {
        GameClock clock = clockAt(c.total, c.left);
        ASSERT_FLOAT_EQ(clock.left(), c.left);
        EXPECT_EQ(clock.addBonus(), c.after != c.left) << c.total << " at " << c.left;
        EXPECT_FLOAT_EQ(clock.left(), c.after) << c.total << " at " << c.left;
    }
}

TEST(GameClockTest, AfterABonusOfFractionsTheClockStillRunsOut) {
    GameClock clock = clockAt(660.0f, 600.0f);
    ASSERT_TRUE(clock.addBonus());
    int ticks = 0;
    // The tick that ends the game returns true and is not counted, so 613 counted ticks are
    // followed by one more.
    while (!clock.tick())
        ++ticks;
    // 613.2 goes 0.2, then -0.8: the game ends at that tick.
    EXPECT_EQ(ticks, 613);
    // Repeated float subtraction gathers rounding error, hence the tolerance.
    EXPECT_NEAR(clock.left(), -0.8f, 1e-3f);
}

TEST(EndCountTest, OnePointPerStartedFiveTicks) {
    struct Case {
        float left;
        bool counts;
        int points;
    };
    // A started five counts in full: 12 is two fives and a begun third, so 3 points, while 10
    // gives exactly 2. Time at or below zero gives none, and neither does a game whose time does
    // not count.
    const Case cases[] = {{12.0f, true, 3}, {0.5f, true, 1},  {10.0f, true, 2},
                          {0.0f, true, 0},  {-0.8f, true, 0}, {600.0f, false, 0}};
    for (const Case& c : cases) {
        EndCount count(c.left, c.counts);
        int points = 0;
        while (count.pending()) {
            ++points;
            count.next();
        }
        EXPECT_EQ(points, c.points) << c.left;
    }
}

TEST(HintTokensTest, ThreeSlotsFilledTopDownAndSpentBottomUp) {
    HintTokens tokens;
    // Both calls return the slot they touched, from 1 to 3, or 0 when there was nothing to spend
    // or no room to add.
    EXPECT_EQ(tokens.use(), 0);
    EXPECT_EQ(tokens.add(), 1);
    EXPECT_EQ(tokens.add(), 2);
    EXPECT_EQ(tokens.add(), 3);
    EXPECT_EQ(tokens.add(), 0);
    EXPECT_EQ(tokens.count(), 3);
    EXPECT_EQ(tokens.use(), 3);
    EXPECT_EQ(tokens.add(), 3);
    EXPECT_EQ(tokens.use(), 3);
    EXPECT_EQ(tokens.use(), 2);
    EXPECT_EQ(tokens.use(), 1);
    EXPECT_EQ(tokens.use(), 0);
    EXPECT_EQ(tokens.count(), 0);
}

TEST(TileBonusTest, OneBonusAtATime) {
    TileBonus tile;
    EXPECT_TRUE(tile.place(Bonus::Hint));
    EXPECT_FALSE(tile.place(Bonus::Coin)); // a coin on a hint tile is ignored
    EXPECT_EQ(tile.current(), Bonus::Hint);
    EXPECT_TRUE(tile.place(Bonus::Hint)); // the same again restarts its expiry
    EXPECT_EQ(tile.take(), Bonus::Hint);
    EXPECT_FALSE(tile.any());
    // Taking a bonus empties the tile, so a second take finds none.
    EXPECT_EQ(tile.take(), Bonus::None);
    EXPECT_FALSE(tile.place(Bonus::None));
}

TEST(TileBonusTest, EffectsOfTheFourBonuses) {
    EXPECT_EQ(TileBonus::effect(Bonus::Coin).points, 15);
    EXPECT_EQ(TileBonus::effect(Bonus::Hint).points, 30);
    EXPECT_TRUE(TileBonus::effect(Bonus::Hint).addsHint);
    EXPECT_EQ(TileBonus::effect(Bonus::Multi).points, 250);
    EXPECT_EQ(TileBonus::effect(Bonus::Time).points, 75);
    EXPECT_TRUE(TileBonus::effect(Bonus::Time).addsTime);
    EXPECT_EQ(TileBonus::effect(Bonus::None).points, 0);
}

TEST(BonusTimetableTest, FirstDelaysAndTheRangeOfLaterDraws) {
    struct Case {
        Event event;
        int first;
        int low;
        int high;
    };
    const Case cases[] = {{Event::Coin, 23, 10, 19},
                          {Event::Hint, 60, 15, 29},
                          {Event::Time, 120, 25, 49},
                          {Event::Multi, 140, 65, 129},
                          {Event::Disturbance, 80, 25, 49}};
    // The fixed seed repeats the same draws on each run of a given standard library's distribution
    // code.
    std::mt19937 random(7);
    for (const Case& c : cases) {
        EXPECT_EQ(BonusTimetable::firstDelay(c.event), c.first);
        std::set<int> seen;
        for (int i = 0; i < 4000; ++i)
            seen.insert(BonusTimetable::laterDelay(c.event, random));
        EXPECT_EQ(*seen.begin(), c.low);
        EXPECT_EQ(*seen.rbegin(), c.high);
        // With both ends already matched, a full count means no delay in between is left out. The
        // widest range has 65 values, so 4000 draws practically cannot miss one.
        EXPECT_EQ(static_cast<int>(seen.size()), c.high - c.low + 1);
    }
}

} // namespace
} // namespace play
