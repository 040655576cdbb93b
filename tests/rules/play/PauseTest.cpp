// A pause stops the game's time where it stands: the clock, the timed events, the
// bonuses' expiry, the look-again pause and the play time all go on afterwards exactly
// as if the pause had never been.

#include "RulesFixtures.h"
#include "rules/play/BossSession.h"
#include "rules/play/GameClock.h"
#include "rules/play/MatchSession.h"

#include <gtest/gtest.h>

namespace {

using namespace rules_testing;
using play::Phase;

// Everything a screen could show of a tile session.
struct Seen {
    QList<int> cells, scores, hints;
    QList<float> clock;
    QStringList events;
    float left = 0;
    long long seconds = 0;
    Phase phase = Phase::Countdown;
    std::vector<int> board;
    bool operator==(const Seen&) const = default;
};

Seen play(int pauseAt, int pauseFor) {
    play::SessionSetup setup = setupOf(1, 660.f);
    setup.tickMillis = 1000;
    play::TileSession s(setup, {true, true, true, true}, binaryBoard(levelOne(), play::Mode::Play),
                        std::mt19937(9));
    Recorder heard;
    s.setListener(&heard);
    s.begin();
    s.advance(pauseAt);
    if (pauseFor > 0) {
        s.pause();
        s.advance(pauseFor);
        EXPECT_EQ(s.millisToNextEvent(), -1);
        s.resume();
        EXPECT_EQ(heard.events.mid(heard.events.size() - 2), QStringList({"paused", "resumed"}));
        heard.events.removeLast();
        heard.events.removeLast();
    }
    s.advance(400'000 - pauseAt);
    return {heard.cells,     heard.scores, heard.hints,
            heard.clock,     heard.events, s.clock().left(),
            s.playSeconds(), s.phase(),    valuesOf<binary::BinaryBoard>(s)};
}

TEST(Pause, TheGameGoesOnExactlyWhereItStopped) {
    const Seen unpaused = play(0, 0);
    ASSERT_GT(unpaused.cells.size(), 40); // bonuses came and went
    ASSERT_FALSE(unpaused.hints.isEmpty());
    // In the countdown, in play, a millisecond before a bonus expires: the same game.
    for (int at : {2500, 27'000, 26'999, 150'123})
        for (int length : {1, 1000, 3'600'000})
            EXPECT_EQ(play(at, length), unpaused) << at << " for " << length;
}

TEST(Pause, PausedGamesTakeNoMovesAndOnlyGamesInPlayPause) {
    auto s = binarySession({/*hints*/ true});
    Recorder heard;
    s->setListener(&heard);
    startPlay(*s);
    s->pause();
    EXPECT_TRUE(s->paused());
    s->pause(); // once is enough
    EXPECT_EQ(heard.events.count(QStringLiteral("paused")), 1);
    const std::vector<int> before = valuesOf<binary::BinaryBoard>(*s);
    s->release(2, Qt::LeftButton);
    s->useHint();
    EXPECT_EQ(valuesOf<binary::BinaryBoard>(*s), before);
    EXPECT_EQ(s->hintTokens(), 3);
    s->resume();
    s->release(2, Qt::LeftButton);
    EXPECT_NE(valuesOf<binary::BinaryBoard>(*s), before);

    // A game that has ended, or is only looked at, does not pause.
    auto review = binarySession({}, true, play::Mode::Play, /*review*/ true);
    review->begin();
    review->pause();
    EXPECT_FALSE(review->paused());
    s->advance(660 * kTick);
    ASSERT_EQ(s->phase(), Phase::Ending);
    s->pause();
    EXPECT_FALSE(s->paused());
}

TEST(Pause, TheMatchGamesLookAgainPauseAndTheBossClockStandStillToo) {
    play::SessionSetup setup = setupOf(3, 850.f);
    setup.tickMillis = 1000;
    play::MatchSession m(setup, {"a", "b", "a", "b"}, std::mt19937(1));
    m.begin();
    m.advance(4000);
    m.press(0);
    m.press(1); // a miss
    m.advance(300);
    m.pause();
    m.advance(10'000);
    m.press(2); // ignored: paused
    m.resume();
    EXPECT_TRUE(m.faceUp(0));
    m.advance(199);
    EXPECT_TRUE(m.pausing());
    m.advance(1);
    EXPECT_FALSE(m.faceUp(0));
    EXPECT_FLOAT_EQ(m.clock().left(), 850.f); // 300 ms of play: no tick yet

    play::SessionSetup bossSetup = setupOf(-1, 850.f);
    bossSetup.tickMillis = 1000;
    bossSetup.firstStep = 1;
    play::BossSession b(bossSetup, std::mt19937(2));
    b.begin();
    b.advance(3000 + 10'000);
    b.pause();
    b.advance(60'000);
    b.resume();
    b.advance(5000);
    EXPECT_FLOAT_EQ(b.clock().left(), 835.f);
    EXPECT_EQ(b.playSeconds(), 15);
}

} // namespace
