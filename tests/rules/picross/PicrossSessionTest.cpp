// The picture cross as its session plays it: filling and crossing out, undo and redo,
// the lines that show a mistake, hints and the win.

#include "RulesFixtures.h"
#include "rules/picross/PicrossBoard.h"
#include "rules/picross/Solver.h"

#include <gtest/gtest.h>

namespace {

using picross::PicrossBoard;
using picross::Picture;
using namespace rules_testing;

// A 5 x 5 figure written row by row, '#' filled in paint 1.
Picture pictureOf(const char* rows) {
    Picture p;
    p.size = 5;
    for (const char* c = rows; *c; ++c)
        if (*c == '#' || *c == '.')
            p.paint.push_back(*c == '#' ? 1 : 0);
    return p;
}

const char* const kHouse = "..#.."
                           ".###."
                           "#####"
                           ".#.#."
                           ".###.";

std::unique_ptr<play::TileSession> session(bool hints = false) {
    play::TileSwitches switches;
    switches.hints = hints;
    auto s = std::make_unique<play::TileSession>(setupOf(5, 660.f, false), switches,
                                                 std::make_unique<PicrossBoard>(pictureOf(kHouse)),
                                                 std::mt19937(3));
    startPlay(*s);
    return s;
}

const PicrossBoard& boardOf(const play::TileSession& s) {
    return static_cast<const PicrossBoard&>(s.board());
}

TEST(PicrossBoard, CluesAreTheRunsOfTheFigure) {
    const PicrossBoard board(pictureOf(kHouse));
    EXPECT_EQ(board.clues().rows, (std::vector<picross::Clue>{{1}, {3}, {5}, {1, 1}, {3}}));
    EXPECT_EQ(board.clues().cols, (std::vector<picross::Clue>{{1}, {4}, {3, 1}, {4}, {1}}));
}

TEST(PicrossBoard, EachButtonTogglesItsOwnMarkAndOverridesTheOther) {
    struct Case {
        int before;
        Qt::MouseButton button;
        int after;
    } cases[] = {
        {PicrossBoard::Open, Qt::LeftButton, PicrossBoard::Filled},
        {PicrossBoard::Filled, Qt::LeftButton, PicrossBoard::Open},
        {PicrossBoard::Crossed, Qt::LeftButton, PicrossBoard::Filled},
        {PicrossBoard::Open, Qt::RightButton, PicrossBoard::Crossed},
        {PicrossBoard::Crossed, Qt::RightButton, PicrossBoard::Open},
        {PicrossBoard::Filled, Qt::RightButton, PicrossBoard::Crossed},
    };
    for (const Case& c : cases) {
        PicrossBoard board(pictureOf(kHouse));
        board.setValue(7, c.before);
        board.move(7, c.button);
        EXPECT_EQ(board.value(7), c.after) << c.before << " by button " << c.button;
    }
    const PicrossBoard board(pictureOf(kHouse));
    EXPECT_FALSE(board.takes(Qt::MiddleButton));
}

TEST(PicrossSession, UndoAndRedoWalkThePlayersMovesBothButtons) {
    auto s = session();
    const PicrossBoard& b = boardOf(*s);
    s->release(2, Qt::LeftButton);
    s->release(0, Qt::RightButton);
    s->release(2, Qt::RightButton); // the filled cell crossed out instead
    EXPECT_EQ(b.value(2), PicrossBoard::Crossed);

    s->undo();
    EXPECT_EQ(b.value(2), PicrossBoard::Filled);
    s->undo();
    EXPECT_EQ(b.value(0), PicrossBoard::Open);
    s->redo();
    EXPECT_EQ(b.value(0), PicrossBoard::Crossed);
    s->undo();
    s->undo();
    EXPECT_EQ(b.value(2), PicrossBoard::Open);
    EXPECT_FALSE(s->canUndo());
    s->release(4, Qt::LeftButton); // a new move drops what was undone
    EXPECT_FALSE(s->canRedo());
}

TEST(PicrossSession, ALineShowsAMistakeOnlyWhenNoArrangementFitsIt) {
    PicrossBoard b(pictureOf(kHouse));
    // Row 3 reads "1 1": two filled cells side by side break it, one alone does not.
    b.setValue(15, PicrossBoard::Filled);
    EXPECT_FALSE(b.broken(3));
    b.setValue(16, PicrossBoard::Filled);
    EXPECT_TRUE(b.broken(3));
    // Column 0 reads "1": crossing out all its cells but the wrong one is not yet
    // wrong, crossing out every one is.
    for (const int row : {0, 1, 2, 3})
        b.setValue(row * 5, PicrossBoard::Crossed);
    EXPECT_FALSE(b.broken(5));
    b.setValue(20, PicrossBoard::Crossed);
    EXPECT_TRUE(b.broken(5));
    // Row 2 is done once its five cells are filled; crossed cells elsewhere don't count.
    EXPECT_FALSE(b.done(2));
    for (int c = 0; c < 5; ++c)
        b.setValue(10 + c, PicrossBoard::Filled);
    EXPECT_TRUE(b.done(2));
}

TEST(PicrossSession, TheFilledFigureWinsWhateverIsCrossedOut) {
    auto s = session();
    const Picture p = pictureOf(kHouse);
    for (int cell = 0; cell < 25; ++cell) {
        if (p.filled(cell)) {
            EXPECT_TRUE(s->boardActive());
            s->release(cell, Qt::LeftButton);
            s->checkWin();
        }
    }
    EXPECT_EQ(s->phase(), play::Phase::Ending);
    EXPECT_TRUE(s->victory());
    // The solved board shows the whole figure, its empty cells crossed out.
    EXPECT_EQ(boardOf(*s).shown(0), PicrossBoard::Crossed);
    EXPECT_EQ(boardOf(*s).shown(2), PicrossBoard::Filled);
}

TEST(PicrossSession, AWrongCellKeepsTheBoardUnsolved) {
    auto s = session();
    const Picture p = pictureOf(kHouse);
    for (int cell = 0; cell < 25; ++cell)
        if (p.filled(cell))
            s->release(cell, Qt::LeftButton);
    s->release(0, Qt::LeftButton);
    s->checkWin();
    EXPECT_EQ(s->phase(), play::Phase::Playing);
    s->release(0, Qt::RightButton);
    s->checkWin();
    EXPECT_TRUE(s->victory());
}

TEST(PicrossSession, AHintPutsAMistakeRightBeforeItSettlesAnOpenCell) {
    auto s = session(true);
    const PicrossBoard& b = boardOf(*s);
    ASSERT_EQ(s->hintTokens(), 3);
    s->release(0, Qt::LeftButton);  // wrong: the corner is empty
    s->release(2, Qt::RightButton); // wrong: the roof is filled
    s->useHint();
    s->useHint();
    EXPECT_EQ(b.value(0), PicrossBoard::Crossed);
    EXPECT_EQ(b.value(2), PicrossBoard::Filled);
    EXPECT_EQ(s->mark(0), play::Mark::Right);
    s->useHint();
    int settled = 0;
    for (int cell = 0; cell < 25; ++cell)
        settled += b.value(cell) != PicrossBoard::Open;
    EXPECT_EQ(settled, 3);
    EXPECT_EQ(s->hintTokens(), 0);
    EXPECT_TRUE(s->board().disturbCandidates().empty());
}

TEST(PicrossSolver, AnAmbiguousBoardIsCountedTwiceAndFinishedByNone) {
    // Two diagonals give the same clues.
    picross::Clues clues;
    clues.size = 2;
    clues.rows = {{1}, {1}};
    clues.cols = {{1}, {1}};
    EXPECT_EQ(picross::Solver::countSolutions(clues), 2);
    for (const auto t :
         {picross::Technique::Quick, picross::Technique::Lines, picross::Technique::Crossing})
        EXPECT_FALSE(picross::Solver::finishes(clues, t));
    // Clues no board meets.
    clues.rows = {{2}, {2}};
    EXPECT_EQ(picross::Solver::countSolutions(clues), 0);
    EXPECT_TRUE(picross::Solver::solve(clues, picross::Technique::Lines).contradiction);
}

} // namespace
