// The memory game's rules as its session plays them.

#include "rules/play/MatchSession.h"
#include "RulesFixtures.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace rules_testing;
using play::MatchSession;
using play::Phase;

// Four pairs; "b" comes four times, so any two of them pair.
const QStringList kValues = {"a", "b", "c", "b", "a", "d", "b", "c", "b", "d"};

// Ticks of a second: the look-again pause is short beside them, as in play.
constexpr int kSecond = 1000;

// The fixed value list and seed make the indices in the tests reliable: tile 0 is "a" and tile 1
// is "b". The clock starts at 850 units of one second each.
std::unique_ptr<MatchSession> matchSession(bool timed = true, play::Mode mode = play::Mode::Play,
                                           bool review = false) {
    play::SessionSetup setup = setupOf(3, 850.f, timed, mode, review);
    setup.tickMillis = kSecond;
    return std::make_unique<MatchSession>(setup, kValues, std::mt19937(1));
}

// Tiles accept presses only after the lead-in, which four ticks cover.
void startMatch(MatchSession& s) {
    s.begin();
    s.advance(4 * kSecond);
}

// The session looks for the end of the game only when `checkWin` is called, so each press is
// followed by it.
void pressAndCheck(MatchSession& s, int index) {
    s.press(index);
    s.checkWin();
}

// Clears the board pair by pair, waiting out each look-again pause.
void clearBoard(MatchSession& s) {
    std::map<QString, std::vector<int>> groups;
    for (int i = 0; i < s.pairs().size(); ++i)
        groups[s.pairs().value(i)].push_back(i);
    // Steps through the places of a value two at a time, so the four "b" tiles make two pairs. A
    // single leftover tile would be skipped.
    for (const auto& [value, where] : groups)
        for (size_t k = 0; k + 1 < where.size(); k += 2) {
            pressAndCheck(s, where[k]);
            pressAndCheck(s, where[k + 1]);
            // Presses within the pause are ignored, so the next pair would be lost without this
            // wait. The pair that ends the game may leave no pause to wait for.
            if (s.pausing())
                s.advance(MatchSession::lookAgainMillis);
        }
}

TEST(MatchSession, AMissIsLookedAtForHalfASecondAndPressesWaitForIt) {
    auto s = matchSession();
    Recorder seen;
    s->setListener(&seen);
    startMatch(*s);
    pressAndCheck(*s, 0);
    pressAndCheck(*s, 1); // a and b: a miss
    EXPECT_TRUE(s->faceUp(0));
    EXPECT_TRUE(s->faceUp(1));
    EXPECT_TRUE(s->pausing());
    pressAndCheck(*s, 4); // ignored within the pause
    EXPECT_FALSE(s->faceUp(4));
    // One millisecond short of the pause the tiles must still be up, and the next one turns them
    // back.
    s->advance(MatchSession::lookAgainMillis - 1);
    EXPECT_TRUE(s->faceUp(0));
    s->advance(1);
    EXPECT_FALSE(s->faceUp(0));
    EXPECT_FALSE(s->faceUp(1));
    EXPECT_FALSE(s->pausing());
    EXPECT_EQ(s->score(), 0);
    // The listener hears of tiles 0 and 1 turning up and then back. The ignored press on tile 4
    // leaves no trace.
    EXPECT_EQ(seen.cells, QList<int>({0, 1, 0, 1}));
}

TEST(MatchSession, APairStaysUpScoresAndStillPausesThePresses) {
    auto s = matchSession();
    startMatch(*s);
    pressAndCheck(*s, 0);
    pressAndCheck(*s, 4);
    EXPECT_EQ(s->remaining(), 8);
    EXPECT_EQ(s->score(), MatchSession::pairPoints);
    EXPECT_TRUE(s->pausing());
    s->advance(MatchSession::lookAgainMillis);
    EXPECT_TRUE(s->faceUp(0));
    EXPECT_TRUE(s->faceUp(4));
    // A paired tile takes no more presses.
    pressAndCheck(*s, 0);
    EXPECT_FALSE(s->pausing());
    // The press must not begin a new try either, or the next tile pressed would be compared with a
    // tile already paired.
    EXPECT_FALSE(s->pairs().open(0));
}

TEST(MatchSession, OneTilePressedTwiceIsNoPairAndTurnsBack) {
    auto s = matchSession();
    startMatch(*s);
    pressAndCheck(*s, 2);
    pressAndCheck(*s, 2);
    // All ten tiles remain: a tile equals itself, but that does not make a pair.
    EXPECT_EQ(s->remaining(), 10);
    EXPECT_TRUE(s->pausing());
    s->advance(MatchSession::lookAgainMillis);
    EXPECT_FALSE(s->faceUp(2));
}

TEST(MatchSession, AnyTwoOfFourEqualValuesPair) {
    auto s = matchSession();
    startMatch(*s);
    pressAndCheck(*s, 1);
    pressAndCheck(*s, 8);
    // Without waiting out the pause, the press on tile 6 would be ignored.
    s->advance(MatchSession::lookAgainMillis);
    pressAndCheck(*s, 6);
    pressAndCheck(*s, 3);
    EXPECT_EQ(s->remaining(), 6);
    EXPECT_EQ(s->score(), 2 * MatchSession::pairPoints);
}

TEST(MatchSession, TheLastPairWithTimeLeftCountsOnePointPerFiveUnits) {
    auto s = matchSession();
    startMatch(*s);
    s->advance(750 * kSecond); // 100 units left
    clearBoard(*s);
    ASSERT_EQ(s->phase(), Phase::Ending);
    EXPECT_TRUE(s->victory());
    const int pairs = 5 * MatchSession::pairPoints;
    // Only the pairs count at this moment; the points for time left are added while the ending
    // runs.
    EXPECT_EQ(s->score(), pairs);
    runOut(*s);
    EXPECT_EQ(s->phase(), Phase::Finished);
    // The pauses between the pairs take a little of the 100 units, but any time above 95 up to 100
    // gives twenty points, as each started five counts.
    EXPECT_EQ(s->score(), pairs + 20);
}

TEST(MatchSession, TheClockEndsAnUnclearedBoardAsLostButUntimedPlayNeverEnds) {
    auto timed = matchSession();
    startMatch(*timed);
    pressAndCheck(*timed, 0);
    pressAndCheck(*timed, 4);
    // The presses took no time, so 849 of the 850 units are gone and one is left. The pair found
    // does not save the game when that one runs out.
    timed->advance(849 * kSecond);
    EXPECT_EQ(timed->phase(), Phase::Playing);
    timed->advance(kSecond);
    EXPECT_EQ(timed->phase(), Phase::Ending);
    EXPECT_FALSE(timed->victory());

    auto untimed = matchSession(false);
    startMatch(*untimed);
    // Longer than the 850 units that a timed game would have.
    untimed->advance(1000 * kSecond);
    EXPECT_EQ(untimed->phase(), Phase::Playing);
}

TEST(MatchSession, AReplayShowsAllFacesAndTakesNoPress) {
    auto s = matchSession(true, play::Mode::Play, /*review*/ true);
    s->begin();
    EXPECT_EQ(s->phase(), Phase::Review);
    for (int i = 0; i < kValues.size(); ++i)
        EXPECT_TRUE(s->faceUp(i));
    pressAndCheck(*s, 0);
    // The faces are shown without the tiles being paired, so all ten still count as remaining.
    EXPECT_EQ(s->remaining(), 10);
    EXPECT_EQ(s->millisToNextEvent(), -1);
}

TEST(MatchSession, TestModeEndsAtTheFirstPressAndCallsItWon) {
    auto s = matchSession(true, play::Mode::Test);
    startMatch(*s);
    pressAndCheck(*s, 3);
    EXPECT_EQ(s->phase(), Phase::Ending);
    // The board was not cleared, so there is no real victory; only the reported result says won.
    // Code that needs to know one of the two must not ask for the other.
    EXPECT_FALSE(s->victory());
    EXPECT_TRUE(s->reportedWin());
    // The press ends the game instead of turning the tile up.
    EXPECT_FALSE(s->faceUp(3));
}

} // namespace
