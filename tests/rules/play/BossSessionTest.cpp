// A boss's sliding picture as its session plays it.

#include "rules/play/BossSession.h"
#include "RulesFixtures.h"
#include "support/SlidingSolver.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>

namespace {

using namespace rules_testing;
using boss::Grid;
using play::BossSession;
using play::Phase;

// The fixed seed gives each run the same shuffle. The clock starts at 850, and the score starts at
// its full 10000 and is eaten up by presses, instead of growing from zero.
std::unique_ptr<BossSession> bossSession(bool timed = true, play::Mode mode = play::Mode::Play,
                                         bool review = false, unsigned seed = 2) {
    play::SessionSetup setup = setupOf(-1, 850.f, timed, mode, review);
    setup.startScore = BossSession::startScore;
    setup.pressCost = BossSession::pressCost;
    setup.firstStep = 1;
    return std::make_unique<BossSession>(setup, std::mt19937(seed));
}

// Presses count only in `Phase::Playing`, which is reached three ticks after `begin`.
void startBoss(BossSession& s) {
    s.begin();
    s.advance(3 * kTick);
}

// A piece next to the empty cell, and one that is not.
Grid::Cell beside(const Grid& g) {
    const Grid::Cell v = g.voidCell();
    return v.first > 0 ? Grid::Cell{v.first - 1, v.second} : Grid::Cell{v.first + 1, v.second};
}
Grid::Cell farFrom(const Grid& g) {
    const Grid::Cell v = g.voidCell();
    // Goes to the opposite side on both axes: from column 2, 3 or 4 to column 0, otherwise to
    // column 4, and likewise for rows. Both coordinates thus differ by at least two, so the cell
    // is neither the gap nor next to it.
    return {v.first > 1 ? 0 : 4, v.second > 1 ? 0 : 4};
}

// Plays the solver's moves as ordinary presses, so each is charged to the score. No time passes
// meanwhile.
void solve(BossSession& s) {
    std::vector<std::vector<int>> shown(5, std::vector<int>(5));
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c) {
            const int n = s.grid().at(c, r);
            // The grid numbers a piece as column * 6 + row, the solver as row * 5 + column. Piece
            // 13 has column 2 and row 1 and becomes 7; piece 28 becomes 24, the last one.
            shown[r][c] = (n % 6) * 5 + n / 6;
        }
    for (const auto& [row, col] : testing_support::solveSlidingPuzzle(shown))
        s.press({col, row});
}

TEST(BossSession, EveryPressOnAPieceCostsTenButOnlyNeighboursOfTheEmptyCellSlide) {
    auto s = bossSession();
    startBoss(*s);
    ASSERT_EQ(s->phase(), Phase::Playing);
    const Grid::Cell gap = s->grid().voidCell();
    s->press(gap); // the empty cell costs nothing
    EXPECT_EQ(s->score(), 10000);
    // Fetched after the press on the gap, but still valid, as that press moved nothing.
    const Grid::Cell far = farFrom(s->grid());
    const int number = s->grid().at(far);
    s->press(far);
    EXPECT_EQ(s->score(), 9990);
    // The press was paid for although the piece stayed where it was.
    EXPECT_EQ(s->grid().at(far), number);
    const Grid::Cell near = beside(s->grid());
    const int moving = s->grid().at(near);
    s->press(near);
    EXPECT_EQ(s->score(), 9980);
    // Piece and gap have changed places.
    EXPECT_EQ(s->grid().at(gap), moving);
    EXPECT_EQ(s->grid().voidCell(), near);
    EXPECT_EQ(s->lastSlid(), gap); // where the piece now stands
}

// A piece next to the empty cell other than the one at `except`.
Grid::Cell besideBut(const Grid& g, std::optional<Grid::Cell> except) {
    const Grid::Cell v = g.voidCell();
    for (const Grid::Cell& c :
         {Grid::Cell{v.first - 1, v.second}, Grid::Cell{v.first, v.second + 1},
          Grid::Cell{v.first + 1, v.second}, Grid::Cell{v.first, v.second - 1}})
        if (g.inside(c) && c != except)
            return c;
    // Not reached on a five by five board: even a corner gap has two neighbours, and at most one
    // is excluded.
    return v;
}

using Picture = std::array<std::array<int, Grid::bossSize>, Grid::bossSize>;
// Copies the whole arrangement, so that a later comparison notices any piece out of place and not
// just the last one moved.
Picture pictureOf(const Grid& g) {
    Picture p{};
    for (int a = 0; a < Grid::bossSize; ++a)
        for (int b = 0; b < Grid::bossSize; ++b)
            p[a][b] = g.at(a, b);
    return p;
}

TEST(BossSession, AnUndoneSlideIsASlideAndCostsWhatASlideCosts) {
    auto s = bossSession();
    startBoss(*s);
    const auto expect = [&](const Picture& picture, int score) {
        EXPECT_EQ(pictureOf(s->grid()), picture);
        EXPECT_EQ(s->score(), score);
    };
    const Picture start = pictureOf(s->grid());
    s->undo(); // nothing to take back: free
    // Both picture and price are compared after each step, since an undo could restore the picture
    // and yet be charged wrongly.
    expect(start, 10000);
    s->press(besideBut(s->grid(), std::nullopt));
    const Picture one = pictureOf(s->grid());
    s->press(farFrom(s->grid())); // paid for, but no slide to undo
    // The piece just slid is avoided: moving it back would rebuild `start`, and `two` could not be
    // told from it.
    s->press(besideBut(s->grid(), s->lastSlid()));
    const Picture two = pictureOf(s->grid());
    // Three presses have been paid for, 10000 - 30, but only two of them slid a piece and can be
    // undone.
    expect(two, 9970);

    s->undo();
    expect(one, 9960);
    s->undo();
    expect(start, 9950);
    s->undo();
    // Nothing is left to undo, so the score stays. The same holds for the third redo below.
    expect(start, 9950);
    s->redo();
    expect(one, 9940);
    s->redo();
    expect(two, 9930);
    s->redo();
    expect(two, 9930);

    // A new slide after an undo leaves nothing to redo.
    s->undo();
    // The undo brought the score to 9920 and this slide to 9910. Another piece is chosen because
    // sliding the undone one again would rebuild `two`.
    s->press(besideBut(s->grid(), s->lastSlid()));
    const Picture other = pictureOf(s->grid());
    EXPECT_NE(other, two);
    s->redo();
    expect(other, 9910);

    s->pause();
    s->undo();
    // While paused, an undo neither moves a piece nor costs anything, although there is a slide to
    // take back.
    expect(other, 9910);
}

TEST(BossSession, TheScoreNeverGoesBelowZero) {
    play::SessionSetup setup = setupOf(-1, 850.f);
    setup.startScore = 15;
    setup.pressCost = BossSession::pressCost;
    BossSession s(setup, std::mt19937(2));
    startBoss(s);
    const Grid::Cell far = farFrom(s.grid());
    // The far piece never slides, so the same cell can be pressed each time: 15 goes to 5, then to
    // 0 instead of -5, and stays there.
    for (int i = 0; i < 3; ++i)
        s.press(far);
    EXPECT_EQ(s.score(), 0);
}

TEST(BossSession, SolvedInTimedPlayWithHundredUnitsLeftAddsTwentyPoints) {
    auto s = bossSession();
    startBoss(*s);
    // 850 - 750 leaves 100 ticks, and each started five of them is worth a point: 20.
    s->advance(750 * kTick);
    solve(*s);
    ASSERT_EQ(s->phase(), Phase::Ending);
    EXPECT_TRUE(s->victory());
    EXPECT_TRUE(s->grid().emptyShowsPiece()); // the picture gets its last piece
    // Read after solving, because the number of presses the solver needs, and so their cost,
    // depends on the shuffle.
    const int score = s->score();
    runOut(*s);
    EXPECT_EQ(s->phase(), Phase::Finished);
    EXPECT_EQ(s->score(), score + 20);
}

TEST(BossSession, TimeRunningOutLosesAndTheResultFollowsTwoSecondsLater) {
    auto s = bossSession();
    startBoss(*s);
    s->advance(850 * kTick);
    ASSERT_EQ(s->phase(), Phase::Ending);
    EXPECT_FALSE(s->victory());
    // A lost picture keeps its hole; the last piece appears only with a win.
    EXPECT_FALSE(s->grid().emptyShowsPiece());
    s->advance(play::PlaySession::lossPauseMillis);
    EXPECT_EQ(s->phase(), Phase::Finished);
}

TEST(BossSession, TestModeWinsAtTheFirstSlide) {
    auto s = bossSession(true, play::Mode::Test);
    startBoss(*s);
    s->press(farFrom(s->grid()));
    // A press that slides nothing does not end the game, even in test mode.
    EXPECT_EQ(s->phase(), Phase::Playing);
    s->press(beside(s->grid()));
    EXPECT_EQ(s->phase(), Phase::Ending);
    EXPECT_TRUE(s->victory());
}

TEST(BossSession, ABeatenBossShowsItsPictureWhosePiecesStillSlideForNothing) {
    auto s = bossSession(true, play::Mode::Play, /*review*/ true);
    s->begin();
    EXPECT_EQ(s->phase(), Phase::Review);
    EXPECT_TRUE(s->grid().isSolved());
    EXPECT_TRUE(s->grid().emptyShowsPiece());
    // A solved picture has its gap at column 4, row 4, so the piece above it can slide down. The
    // press still lowers the score by ten.
    s->press({4, 3});
    EXPECT_EQ(s->score(), 9990);
    EXPECT_TRUE(s->grid().isVoid({4, 3}));
    s->press({4, 4}); // back home: solved again, and still no end
    EXPECT_TRUE(s->grid().isSolved());
    EXPECT_EQ(s->phase(), Phase::Review);
    // -1 says that no event is waiting: a review has no clock running and never moves on by
    // itself.
    EXPECT_EQ(s->millisToNextEvent(), -1);
}

TEST(BossSession, NothingMovesOnceTheGameIsOver) {
    auto s = bossSession(true, play::Mode::Test);
    startBoss(*s);
    s->press(beside(s->grid()));
    const int score = s->score();
    // The piece is next to the gap and would slide in play. An unchanged score shows that the
    // press is turned away before it is charged.
    s->press(beside(s->grid()));
    EXPECT_EQ(s->score(), score);
}

} // namespace
