// The bonuses, hints and schedules the two tile games share.

#include "RulesFixtures.h"
#include "rules/play/GameClock.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace rules_testing;
using play::Bonus;
using play::Event;

TEST(TileSession, ABonusStaysThreeTicksAndAnotherCannotTakeItsPlace) {
    auto s = binarySession();
    Recorder seen;
    s->setListener(&seen);
    startPlay(*s);
    s->placeBonus(5, Bonus::Hint);
    EXPECT_EQ(seen.cells, QList<int>({5}));
    s->placeBonus(5, Bonus::Coin); // ignored: the cell carries the hint
    EXPECT_EQ(s->bonus(5), Bonus::Hint);
    // Counted from the first placement, the hint would expire at tick 3. Placed again at tick 2,
    // it is still there at tick 4 and goes at tick 5. The first scheduled coin is due only after
    // 23 ticks, so it cannot interfere.
    s->advance(2 * kTick);
    s->placeBonus(5, Bonus::Hint); // the same bonus again starts its three ticks over
    s->advance(2 * kTick);
    EXPECT_EQ(s->bonus(5), Bonus::Hint);
    s->advance(kTick);
    EXPECT_EQ(s->bonus(5), Bonus::None);
    EXPECT_FALSE(s->expiryRunning(5));
    EXPECT_EQ(seen.cells.last(), 5); // shown without the bonus again
}

TEST(TileSession, EachBonusGivesItsPointsAndEffectAndIsReported) {
    const struct {
        Bonus bonus;
        int points;
        int hints; // tokens it adds
        float clock;
    } cases[] = {{Bonus::Coin, 15, 0, 600.f},
                 {Bonus::Hint, 30, 1, 600.f},
                 {Bonus::Multi, 250, 0, 600.f},
                 {Bonus::Time, 75, 0, 613.2f}};
    for (const auto& c : cases) {
        auto s = binarySession({/*hints*/ true});
        Recorder seen;
        s->setListener(&seen);
        s->begin();
        // These ticks only get the countdown out of the way: the clock still stands at 660
        // afterwards, which is why 60 more leave 600.
        s->advance(4 * kTick);
        // All three tokens are spent first, because with full slots a hint bonus could not add one
        // and the expected gain would not show.
        s->useHint();
        s->useHint();
        s->useHint();
        ASSERT_EQ(s->hintTokens(), 0);
        s->advance(60 * kTick); // 600 ticks left
        for (int cell = 0; cell < 64; ++cell)
            if (s->bonus(cell) != Bonus::None)
                s->release(cell, Qt::LeftButton); // the schedules' own bonuses out of the way
        // Score and tokens are read only after the sweep, since collecting scheduled bonuses may
        // have raised both. The test then compares differences, not totals.
        const int score = s->score();
        const int tokens = s->hintTokens();
        // Forgets the bonuses collected in the sweep, so that the list holds just the one placed
        // here.
        seen.bonuses.clear();
        s->placeBonus(10, c.bonus);
        s->release(10, Qt::LeftButton);
        EXPECT_EQ(s->score(), score + c.points);
        EXPECT_EQ(seen.bonuses, QList<Bonus>({c.bonus}));
        EXPECT_EQ(s->hintTokens(), tokens + c.hints);
        // The time bonus adds a fiftieth of the 660 total, 13.2, to the 600 left.
        EXPECT_FLOAT_EQ(s->clock().left(), c.clock);
    }
}

TEST(TileSession, AHintBonusAtThreeTokensStillGivesItsPoints) {
    auto s = binarySession({/*hints*/ true});
    startPlay(*s);
    ASSERT_EQ(s->hintTokens(), 3);
    // With all three slots full, adding a hint directly changes nothing; the bonus below must
    // still pay its 30 points.
    s->addHint();
    EXPECT_EQ(s->hintTokens(), 3);
    s->placeBonus(3, Bonus::Hint);
    s->release(3, Qt::LeftButton);
    EXPECT_EQ(s->hintTokens(), 3);
    EXPECT_EQ(s->score(), 30);
}

TEST(TileSession, SchedulesFollowTheSwitchesAndDrawTheirLaterDelays) {
    struct Case {
        play::TileSwitches switches;
        bool timed;
        std::vector<Event> running;
    };
    // Coins run even with every switch off, and the time bonus needs a timed game as well as its
    // switch.
    const Case cases[] = {
        {{}, true, {Event::Coin}},
        {{true, true, true, true},
         true,
         {Event::Coin, Event::Hint, Event::Time, Event::Multi, Event::Disturbance}},
        {{true, true, true, true},
         false,
         {Event::Coin, Event::Hint, Event::Multi, Event::Disturbance}},
    };
    for (const Case& c : cases) {
        auto s = binarySession(c.switches, c.timed);
        startPlay(*s);
        for (Event e : {Event::Coin, Event::Hint, Event::Time, Event::Multi, Event::Disturbance}) {
            const bool wanted = std::count(c.running.begin(), c.running.end(), e) > 0;
            EXPECT_EQ(s->scheduleRunning(e), wanted) << static_cast<int>(e);
            if (wanted) {
                EXPECT_EQ(s->scheduleInterval(e), play::BonusTimetable::firstDelay(e) * kTick);
            }
        }
    }
    // After each firing a fresh delay: base + 0 .. base - 1 ticks.
    auto s = binarySession({true, true, true, true}, /*timed*/ false);
    // Untimed, so the clock cannot end the game during the 5000 steps below.
    startPlay(*s);
    std::set<int> delays;
    for (int i = 0; i < 5000; ++i) {
        // Each step goes exactly to the next due event, whichever it is. The coin has the shortest
        // first delay, 23 ticks, so it fires in the first step and that 23 never enters the set,
        // whose largest value must be 19.
        s->advance(s->millisToNextEvent());
        delays.insert(s->scheduleInterval(Event::Coin));
    }
    EXPECT_EQ(*delays.begin(), 10);
    EXPECT_EQ(*delays.rbegin(), 19);
}

TEST(TileSession, NoHintChangesTheBoardOnceTheGameIsOver) {
    auto s = binarySession({/*hints*/ true});
    startPlay(*s);
    s->advance(660 * kTick); // lost by the clock: the end shows the solution
    ASSERT_EQ(s->phase(), play::Phase::Ending);
    // The marks are copied once the end is already showing, so the comparison below sees only what
    // the hint request does.
    const std::vector<play::Mark> marks = [&] {
        std::vector<play::Mark> m;
        for (int cell = 0; cell < 64; ++cell)
            m.push_back(s->mark(cell));
        return m;
    }();
    s->useHint();
    // A refused hint must not cost a token either.
    EXPECT_EQ(s->hintTokens(), 3);
    for (int cell = 0; cell < 64; ++cell)
        EXPECT_EQ(s->mark(cell), marks[static_cast<size_t>(cell)]) << cell;
}

TEST(TileSession, TheEndTakesEveryBonusOffTheBoard) {
    auto s = binarySession({true, false, true});
    startPlay(*s);
    for (int cell : {1, 9, 40})
        s->placeBonus(cell, Bonus::Multi);
    // Stopping has to clear the bonuses, their expiry timers and the schedules together; -1 then
    // says that no event is due.
    s->stopAll();
    for (int cell : {1, 9, 40}) {
        EXPECT_EQ(s->bonus(cell), Bonus::None);
        EXPECT_FALSE(s->expiryRunning(cell));
    }
    EXPECT_FALSE(s->scheduleRunning(Event::Coin));
    EXPECT_EQ(s->millisToNextEvent(), -1);
}

TEST(TileSession, TheSameGeneratorPlaysTheSameGame) {
    // A session is given its generator, so a game can be played again draw for draw.
    auto play = [](unsigned seed) {
        // The lambda is itself called play, but a name before :: is looked up only among
        // namespaces and types, so play::Mode still means the namespace.
        auto s = pipesSession({true, true, true, true}, true, play::Mode::Play, false, seed);
        Recorder seen;
        s->setListener(&seen);
        startPlay(*s);
        // 300 ticks lie well past the longest first delay, 140, so each of the five schedules gets
        // to draw from the generator.
        s->advance(300 * kTick);
        // The board values and the reported cells are returned by value, because the session and
        // its recorder end with this call.
        return std::pair{valuesOf<pipes::PipesBoard>(*s), seen.cells};
    };
    EXPECT_EQ(play(4), play(4));
    EXPECT_NE(play(4), play(5));
}

} // namespace
