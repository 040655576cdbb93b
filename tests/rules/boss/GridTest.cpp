#include "rules/boss/Grid.h"
#include "rules/freeplay/FreshBoard.h"
#include "support/SlidingSolver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace {

using boss::Grid;

std::vector<int> contents(const Grid& g) {
    std::vector<int> v;
    for (int a = 0; a < Grid::bossSize; ++a)
        for (int b = 0; b < Grid::bossSize; ++b)
            v.push_back(g.at(a, b));
    return v;
}

// The picture as a player sees it: screen row r, column c is array cell [c][r], and
// each cell holds the index of its piece's home, row by row.
std::vector<std::vector<int>> shownHomes(const Grid& grid) {
    const int n = grid.size();
    std::vector<std::vector<int>> shown(static_cast<size_t>(n),
                                        std::vector<int>(static_cast<size_t>(n)));
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) {
            const int number = grid.at(c, r);
            shown[static_cast<size_t>(r)][static_cast<size_t>(c)] =
                Grid::homeRow(number) * n + Grid::homeColumn(number);
        }
    return shown;
}

// The presses a player makes to slide the grid home, as array cells.
std::vector<Grid::Cell> solution(const Grid& grid) {
    const std::vector<std::vector<int>> shown = shownHomes(grid);
    std::vector<Grid::Cell> presses;
    for (const auto& [row, col] : testing_support::solveSlidingPuzzle(shown))
        presses.push_back({col, row});
    return presses;
}

} // namespace

TEST(BossGrid, ShufflesAreAlwaysSolvableAndNeverSolved) {
    std::vector<int> home;
    for (int a = 0; a < 5; ++a)
        for (int b = 0; b < 5; ++b)
            home.push_back(Grid::homeNumber(a, b));
    for (unsigned seed = 0; seed < 1000; ++seed) {
        std::mt19937 random(seed);
        const Grid grid(random);
        ASSERT_TRUE(grid.evenArrangement()) << seed;
        ASSERT_FALSE(grid.isSolved()) << seed;
        ASSERT_EQ(grid.voidCell(), Grid::Cell(4, 4)) << seed;
        std::vector<int> v = contents(grid);
        std::sort(v.begin(), v.end());
        ASSERT_EQ(v, home) << seed;
    }
}

TEST(BossGrid, AnOddArrangementIsSeenAsOdd) {
    std::mt19937 random(9);
    Grid grid(random);
    grid.showPicture();
    ASSERT_TRUE(grid.evenArrangement());
    // Sliding keeps the parity; so does moving the empty cell away and back.
    ASSERT_TRUE(grid.move({3, 4}));
    EXPECT_TRUE(grid.evenArrangement());
    ASSERT_TRUE(grid.move({4, 4}));
    EXPECT_TRUE(grid.isSolved());
}

TEST(BossGrid, OnlyPiecesNextToTheEmptyCellSlide) {
    std::mt19937 random(7);
    Grid grid(random);
    const std::vector<int> before = contents(grid);
    EXPECT_FALSE(grid.move({0, 0}));
    EXPECT_FALSE(grid.move({4, 4})); // the empty cell itself
    EXPECT_FALSE(grid.move({3, 3})); // diagonal
    EXPECT_FALSE(grid.move({5, 4})); // off the board
    EXPECT_EQ(contents(grid), before);

    const int moving = grid.at(3, 4);
    EXPECT_TRUE(grid.move({3, 4}));
    EXPECT_EQ(grid.at(4, 4), moving);
    EXPECT_TRUE(grid.isVoid({3, 4}));
    EXPECT_EQ(grid.voidCell(), Grid::Cell(3, 4));
    EXPECT_TRUE(grid.evenArrangement());
}

TEST(BossGrid, PiecesStandTransposedSoThePictureReadsByRows) {
    const struct {
        int number;
        const char* piece;
    } cases[] = {{0, "p_r1_c1"},  {1, "p_r2_c1"},  {6, "p_r1_c2"},
                 {22, "p_r5_c4"}, {27, "p_r4_c5"}, {28, "p_r5_c5"}};
    for (const auto& c : cases)
        EXPECT_EQ(Grid::pieceName(c.number), QString::fromLatin1(c.piece));
}

TEST(BossGrid, SlidingEveryPieceHomeSolvesThePicture) {
    for (unsigned seed : {3u, 11u, 2024u}) {
        std::mt19937 random(seed);
        Grid grid(random);
        const auto presses = solution(grid);
        ASSERT_FALSE(presses.empty()) << seed;
        for (size_t i = 0; i < presses.size(); ++i) {
            EXPECT_FALSE(grid.isSolved()) << "solved too early at press " << i;
            ASSERT_TRUE(grid.move(presses[i])) << i;
        }
        EXPECT_TRUE(grid.isSolved()) << seed;
        EXPECT_EQ(grid.voidCell(), Grid::Cell(4, 4));
    }
}

TEST(BossGrid, ABeatenBossShowsItsPictureUntilAPieceSlides) {
    std::mt19937 random(5);
    Grid grid(random);
    EXPECT_FALSE(grid.emptyShowsPiece());
    grid.showPicture();
    EXPECT_TRUE(grid.isSolved());
    EXPECT_TRUE(grid.emptyShowsPiece());
    EXPECT_TRUE(grid.isVoid({4, 4})); // still the empty cell: its neighbours slide into it
    ASSERT_TRUE(grid.move({4, 3}));
    EXPECT_FALSE(grid.emptyShowsPiece());
    EXPECT_TRUE(grid.isVoid({4, 3}));
}

// Every free board, of each size and picture, is what free play deals it as: the
// arrangement as made, not solved, even, and slid home by a player's presses.
TEST(BossGrid, FreeBoardsAreEvenNeverSolvedAndSlideHome) {
    using freeplay::Difficulty;
    using freeplay::Puzzle;
    for (const int size : Puzzle::sizes(freeplay::Game::Sliding))
        for (int picture = 1; picture <= Puzzle::pictures; ++picture)
            for (std::uint32_t seed = 0; seed < 6; ++seed) {
                SCOPED_TRACE(testing::Message()
                             << size << "x" << size << " picture " << picture << " seed " << seed);
                const Puzzle puzzle{freeplay::Game::Sliding, size,
                                    static_cast<Difficulty>(size - 3), seed * 7919 + 1, picture};
                const freeplay::FreshBoard board = freeplay::FreshBoard::make(puzzle);
                Grid grid(size, board.sliding);
                ASSERT_EQ(grid.size(), size);
                std::vector<int> rowByRow;
                for (const auto& row : shownHomes(grid))
                    rowByRow.insert(rowByRow.end(), row.begin(), row.end());
                EXPECT_EQ(rowByRow, board.sliding);
                EXPECT_FALSE(grid.isSolved());
                EXPECT_TRUE(grid.evenArrangement());
                const auto presses = solution(grid);
                ASSERT_FALSE(presses.empty());
                for (const Grid::Cell& press : presses)
                    ASSERT_TRUE(grid.move(press));
                EXPECT_TRUE(grid.isSolved());
                EXPECT_EQ(grid.voidCell(), Grid::Cell(size - 1, size - 1));
            }
}

// The slider's own parity test agrees with the free board's on odd arrangements too.
TEST(BossGrid, AFreeBoardWithTwoPiecesSwappedIsOdd) {
    const std::vector<int> swapped = {1, 0, 2, 3, 4, 5, 6, 7, 8};
    ASSERT_FALSE(freeplay::FreshBoard::slidable(swapped, 3));
    EXPECT_FALSE(Grid(3, swapped).evenArrangement());
    // The empty cell one step from home with its neighbour beside it: even again.
    const std::vector<int> stepped = {0, 1, 2, 3, 4, 5, 6, 8, 7};
    EXPECT_TRUE(Grid(3, stepped).evenArrangement());
}

TEST(BossGrid, AFreeBoardMustHoldEachPieceOnce) {
    const struct {
        const char* name;
        int size;
        std::vector<int> rowByRow;
    } cases[] = {
        {"too few cells", 3, {0, 1, 2, 3, 4, 5, 6, 7}},
        {"a piece twice", 3, {0, 1, 2, 3, 4, 5, 6, 7, 7}},
        {"a piece from another board", 3, {0, 1, 2, 3, 4, 5, 6, 7, 9}},
        {"a negative piece", 3, {0, 1, 2, 3, 4, 5, 6, 7, -1}},
        {"larger than the boss's", 6, std::vector<int>(36)},
        {"no board", 0, {}},
    };
    for (const auto& c : cases)
        EXPECT_THROW(Grid(c.size, c.rowByRow), std::invalid_argument) << c.name;
}
