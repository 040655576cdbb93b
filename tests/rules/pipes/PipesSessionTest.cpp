// The pipes game's rules as its session plays them.

#include "RulesFixtures.h"
#include "rules/pipes/Turning.h"
#include "rules/play/GameClock.h"

#include <gtest/gtest.h>

namespace {

using namespace rules_testing;
using pipes::PipesBoard;
using pipes::Turning;
using play::Mark;
using play::Phase;

// Groups the codes that quarter turns can change into one another: 0 alone, 1-2, 3-6, 7-10 and
// 11-14. A turn must keep the family, so tests compare families where the exact code is random.
// Codes outside 0-14 are not sorted out here: 15 would count as family 4.
int family(int code) {
    if (code == 0)
        return 0;
    if (code <= 2)
        return 1;
    if (code <= 6)
        return 2;
    return code <= 10 ? 3 : 4;
}

// The cast is unchecked, so the session handed in must be one that plays pipes.
const PipesBoard& boardOf(const play::TileSession& s) {
    return static_cast<const PipesBoard&>(s.board());
}

// Cells come in ascending order, which lets callers pick the first or last wrong tile and skip
// entries by position.
std::vector<int> wrongCells(const play::TileSession& s) {
    std::vector<int> found;
    for (int cell = 0; cell < s.board().cellCount(); ++cell)
        if (!s.board().right(cell))
            found.push_back(cell);
    return found;
}

// Left presses turn a tile clockwise, and four of them bring it round again, so the loop ends even
// if the tile never fits. A cell that is already right gets no press. The caller still has to call
// `checkWin`, as the presses alone are not relied on to end the game.
void turnHome(play::TileSession& s, int cell) {
    for (int i = 0; i < 4 && !s.board().right(cell); ++i)
        s.release(cell, Qt::LeftButton);
}

// "LEFT" names the mouse button, not the direction: it turns a tile clockwise, and "RIGHT" turns
// it back.
TEST(Turning, TheTurningTable) {
    struct Case {
        int from;
        int clockwise;
        int counter;
    };
    // Straights swap between 1 and 2, so both directions agree for them. A bend runs 3, 4, 5, 6
    // and back to 3 clockwise, and 3, 6, 5, 4 the other way.
    const Case cases[] = {{0, 0, 0},  {1, 2, 2},    {2, 1, 1},    {3, 4, 6},    {4, 5, 3},
                          {5, 6, 4},  {6, 3, 5},    {7, 8, 10},   {8, 9, 7},    {9, 10, 8},
                          {10, 7, 9}, {11, 12, 14}, {12, 13, 11}, {13, 14, 12}, {14, 11, 13}};
    for (const Case& c : cases) {
        EXPECT_EQ(Turning::turn(c.from, "LEFT"), c.clockwise) << c.from;
        EXPECT_EQ(Turning::turn(c.from, "RIGHT"), c.counter) << c.from;
        // A text that names no button must leave the tile as it is.
        EXPECT_EQ(Turning::turn(c.from, ""), c.from);
        // Left then right, and four quarter turns, restore every tile.
        EXPECT_EQ(Turning::turn(Turning::turn(c.from, "LEFT"), "RIGHT"), c.from);
        int code = c.from;
        for (int i = 0; i < 4; ++i)
            code = Turning::turn(code, "LEFT");
        EXPECT_EQ(code, c.from);
    }
    // Codes outside 0-14 have no turned form and come back unchanged instead of being wrapped into
    // the table.
    EXPECT_EQ(Turning::turn(15, "LEFT"), 15);
    EXPECT_EQ(Turning::turn(-1, "RIGHT"), -1);
}

TEST(Turning, NextShapeGoesThroughTheFamilies) {
    // Whatever the turn, a shape leads to the first code of the next family: 4 gives 7, not 8. The
    // last family wraps round to 0.
    const int expected[15] = {1, 3, 3, 7, 7, 7, 7, 11, 11, 11, 11, 0, 0, 0, 0};
    for (int code = 0; code < 15; ++code)
        EXPECT_EQ(Turning::nextShape(code), expected[code]) << code;
}

TEST(PipesSession, AFreshBoardShowsNoBendTeeOrDeadEndInItsPlace) {
    // The starting turns are random, so twenty seeds are tried rather than trusting one lucky
    // board.
    for (unsigned seed = 1; seed <= 20; ++seed) {
        auto s = pipesSession({}, true, play::Mode::Play, false, seed);
        const PipesBoard& b = boardOf(*s);
        for (int cell = 0; cell < b.cellCount(); ++cell) {
            EXPECT_EQ(family(b.value(cell)), family(b.solutionValue(cell)));
            if (b.solutionValue(cell) == 0) {
                EXPECT_EQ(b.value(cell), 0);
            } else if (b.solutionValue(cell) >= 3) {
                // Straights, codes 1 and 2, are left out of this check: they may start in their
                // solved position. A cross has only one position and must show it.
                EXPECT_NE(b.value(cell), b.solutionValue(cell)) << seed << " cell " << cell;
            }
        }
    }
    // Outside normal play the board starts as it is stored.
    for (play::Mode mode : {play::Mode::BoardDesign, play::Mode::Test})
        EXPECT_TRUE(wrongCells(*pipesSession({}, true, mode)).empty());
}

TEST(PipesSession, LeftTurnsClockwiseRightTurnsBackOtherButtonsNothing) {
    auto s = pipesSession();
    startPlay(*s);
    const PipesBoard& b = boardOf(*s);
    int bend = 0;
    // Looks for a bend because its four codes tell the two directions apart. With a straight, both
    // buttons would give the same code.
    while (family(b.value(bend)) != 2)
        ++bend;
    const int start = b.value(bend);
    s->release(bend, Qt::LeftButton);
    EXPECT_EQ(b.value(bend), Turning::clockwise(start));
    s->release(bend, Qt::RightButton);
    EXPECT_EQ(b.value(bend), start);
    s->release(bend, Qt::MiddleButton);
    EXPECT_EQ(b.value(bend), start);
    // In the design modes the right button changes the shape.
    auto design = pipesSession({}, true, play::Mode::BoardDesign);
    startPlay(*design);
    // Read again from the design board, which starts as stored, while the board in play has its
    // bends turned away.
    const int code = boardOf(*design).value(bend);
    design->release(bend, Qt::RightButton);
    EXPECT_EQ(boardOf(*design).value(bend), Turning::nextShape(code));
}

TEST(PipesSession, OneWrongTileKeepsTheBoardUnsolved) {
    auto s = pipesSession();
    startPlay(*s);
    std::vector<int> wrong = wrongCells(*s);
    // At least two wrong tiles are needed, so that one can stay wrong while others are put right.
    ASSERT_GT(wrong.size(), 1u);
    const int last = wrong.back();
    wrong.pop_back();
    for (int cell : wrong)
        turnHome(*s, cell);
    // Checked with exactly one tile wrong; the same call after the last turn must end the game, so
    // the two results differ by that tile alone.
    s->checkWin();
    EXPECT_EQ(s->phase(), Phase::Playing);
    turnHome(*s, last);
    s->checkWin();
    EXPECT_EQ(s->phase(), Phase::Ending);
    EXPECT_TRUE(s->victory());
}

TEST(PipesSession, AHintFixesOneWrongTileWhileThereIsOne) {
    auto s = pipesSession({/*hints*/ true});
    startPlay(*s);
    const size_t before = wrongCells(*s).size();
    s->useHint();
    // Play starts with three tokens in this setup, and the hint spends one.
    EXPECT_EQ(s->hintTokens(), 2);
    const std::vector<int> after = wrongCells(*s);
    EXPECT_EQ(after.size(), before - 1);
    int green = 0;
    for (int cell = 0; cell < s->board().cellCount(); ++cell)
        green += s->mark(cell) == Mark::Right ? 1 : 0;
    // The corrected tile is the one marked `Right`. Tiles that were right already stay unmarked,
    // so the count is one and not the number of right tiles.
    EXPECT_EQ(green, 1);
}

TEST(PipesSession, ATimeBonusAddsFourteenTicksBelow693) {
    auto s = pipesSession({false, /*clocks*/ true});
    startPlay(*s);
    // The first time bonus comes 120 ticks into play.
    s->advance(120 * kTick);
    int cell = 0;
    while (cell < 100 && s->bonus(cell) != play::Bonus::Time)
        ++cell;
    ASSERT_LT(cell, 100);
    const float before = s->clock().left();
    const int code = boardOf(*s).value(cell);
    const int score = s->score();
    s->release(cell, Qt::LeftButton);
    // The bonus is a fiftieth of the total, 700 / 50 = 14. After 120 ticks the clock is far below
    // 693, so it is granted.
    EXPECT_FLOAT_EQ(s->clock().left(), before + 14.f);
    EXPECT_EQ(s->score(), score + 75);
    // The press that collects a bonus is used up by it: the tile does not turn.
    EXPECT_EQ(boardOf(*s).value(cell), code);
}

TEST(PipesSession, ADisturbanceTurnsATileWithinItsShapeAndFramesItAmber) {
    auto s = pipesSession({false, false, false, /*disturb*/ true});
    startPlay(*s);
    // A copy of the values, taken before the disturbance, since the board itself changes
    // underneath.
    const std::vector<int> before = valuesOf<PipesBoard>(*s);
    s->disturb();
    int amber = 0;
    for (int cell = 0; cell < 100; ++cell) {
        // Compares families only, as the tile and the size of its turn are drawn at random.
        EXPECT_EQ(family(boardOf(*s).value(cell)), family(before[static_cast<size_t>(cell)]));
        if (s->mark(cell) == Mark::Disturbed)
            ++amber;
    }
    EXPECT_EQ(amber, 1);
}

TEST(PipesSession, ALostEndFramesRightAndWrongWithoutGivingTheAnswer) {
    auto s = pipesSession();
    startPlay(*s);
    const std::vector<int> wrong = wrongCells(*s);
    // One wrong tile is put right and at least one other must remain, or the board would show no
    // `Wrong` frame.
    ASSERT_GE(wrong.size(), 2u);
    turnHome(*s, wrong[0]);
    // The clock ends it: 700 ticks.
    s->advance(700 * kTick);
    ASSERT_EQ(s->phase(), Phase::Ending);
    const PipesBoard& b = boardOf(*s);
    for (int cell = 0; cell < 100; ++cell) {
        // Starts at the second entry because `wrong[0]` was turned home after the list was taken
        // and now counts as right.
        const bool wasWrong = std::count(wrong.begin() + 1, wrong.end(), cell) > 0;
        EXPECT_EQ(s->mark(cell), wasWrong ? Mark::Wrong : Mark::Right) << cell;
        // Each tile shows the player's turn, never the answer's.
        EXPECT_EQ(b.shown(cell), b.value(cell)) << cell;
    }
    // The remaining wrong tile still differs from its solution on screen, so the loop above cannot
    // have passed merely because the answer was filled in.
    EXPECT_NE(b.shown(wrong[1]), b.solutionValue(wrong[1]));
}

} // namespace
