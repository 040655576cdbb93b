#include "rules/boss/Grid.h"
#include "support/SlidingSolver.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using boss::Grid;

std::vector<int> contents(const Grid& g) {
    std::vector<int> v;
    for (int a = 0; a < Grid::size; ++a)
        for (int b = 0; b < Grid::size; ++b)
            v.push_back(g.at(a, b));
    return v;
}

// The presses a player makes to slide the grid home, as array cells.
std::vector<Grid::Cell> solution(const Grid& grid) {
    // The picture as a player sees it: screen row r, column c is array cell [c][r].
    std::vector<std::vector<int>> shown(5, std::vector<int>(5));
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c) {
            const int n = grid.at(c, r);
            shown[r][c] = (n % 6) * 5 + n / 6;
        }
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
