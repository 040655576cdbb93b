/*
 * Builds the boss's 5 by 5 sliding board on its own, without a game, countdown or score, and
 * checks the rules the rest relies on. Shuffles come from a seeded generator handed to the
 * constructor, so each case can be repeated. Cells are addressed as [a][b] with a as the screen
 * column and b as the row, and a piece's number encodes its home the same way. The tests go from
 * the shuffle, over single slides and the naming of pieces, to a complete solution worked out by
 * an outside solver and replayed through move().
 */
#include "layout/games/boss/board/Grid.h"
#include "services/AppService.h"
#include "support/SlidingSolver.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>


namespace {

class BossGridTest : public ::testing::Test {
protected:
    testing_support::ScopedDataHome home;
    services::AppService service{1024, 768, nullptr};
    QWidget board;
};

std::vector<int> contents(const boss::Grid& g) {
    std::vector<int> v;
    for (int a = 0; a < 5; ++a)
        for (int b = 0; b < 5; ++b)
            v.push_back(g.at(a, b)->number());
    return v;
}

} // namespace

TEST_F(BossGridTest, ShufflesAreAlwaysSolvableAndNeverSolved) {
    // Every seed gets its own parent widget, declared before the grid so that it is destroyed
    // after it.
    for (unsigned seed = 0; seed < 1000; ++seed) {
        std::mt19937 random(seed);
        QWidget parent;
        const boss::Grid grid(service, QStringLiteral("elem1"), nullptr, &parent, random);
        ASSERT_TRUE(grid.evenArrangement()) << seed;
        ASSERT_FALSE(grid.isSolved()) << seed;
        ASSERT_EQ(grid.voidNode(), grid.at(4, 4)) << seed;
        ASSERT_TRUE(grid.voidNode()->isVoid());
        std::vector<int> v = contents(grid);
        std::sort(v.begin(), v.end());
        std::vector<int> home;
        for (int a = 0; a < 5; ++a)
            for (int b = 0; b < 5; ++b)
                home.push_back(6 * a + b);
        // The home number of cell [a][b] is 6 * a + b, so [0][4] is 4 and [1][0] is 6, while 5,
        // 11, 17 and 23 never occur. Comparing the sorted numbers shows that no piece is missing
        // or doubled.
        ASSERT_EQ(v, home) << seed;
    }
}

TEST_F(BossGridTest, OnlyPiecesNextToTheEmptyCellSlide) {
    std::mt19937 random(7);
    boss::Grid grid(service, QStringLiteral("elem2"), nullptr, &board, random);
    boss::Node* far = grid.at(0, 0);
    const int farNumber = far->number();
    // A refused move returns false and must leave the cell's number alone. The gap itself is
    // refused as well.
    EXPECT_FALSE(grid.move(far));
    EXPECT_EQ(far->number(), farNumber);
    EXPECT_FALSE(grid.move(grid.voidNode()));
    EXPECT_FALSE(grid.move(grid.at(3, 3))); // diagonal

    boss::Node* left = grid.at(3, 4);
    const int moving = left->number();
    boss::Node* corner = grid.voidNode();
    EXPECT_TRUE(grid.move(left));
    // A slide exchanges what the two nodes hold; the nodes stay where they are. So the pointer
    // taken before the move now stands for the empty cell, with the number 6 * 4 + 4 = 28.
    EXPECT_EQ(corner->number(), moving);
    EXPECT_EQ(corner->name(), QStringLiteral("PUZZ"));
    EXPECT_TRUE(left->isVoid());
    EXPECT_EQ(left->number(), 28);
    EXPECT_EQ(grid.voidNode(), left);
    // The parity check still holds after a slide, although the gap has left its corner.
    EXPECT_TRUE(grid.evenArrangement());
}

TEST_F(BossGridTest, PiecesStandTransposedSoThePictureReadsByRows) {
    std::mt19937 random(1);
    const boss::Grid grid(service, QStringLiteral("elem3"), nullptr, &board, random);
    const struct {
        int number;
        const char* piece;
    } cases[] = {{0, "p_r1_c1"}, {1, "p_r2_c1"}, {6, "p_r1_c2"}, {22, "p_r5_c4"}, {27, "p_r4_c5"}};
    // Number 22 is 6 * 3 + 4, so a is 3 and b is 4. The piece name puts b first and counts from 1,
    // which gives row 5, column 4.
    for (const auto& c : cases)
        EXPECT_EQ(grid.pieceName(c.number), QString::fromLatin1(c.piece));
    // A node in array cell [a][b] stands at screen column a, row b.
    EXPECT_EQ(grid.at(2, 1)->geometry(), QRect(2 * 99, 1 * 99, 99, 99));
}

TEST_F(BossGridTest, SlidingEveryPieceHomeSolvesThePicture) {
    for (unsigned seed : {3u, 11u, 2024u}) {
        std::mt19937 random(seed);
        QWidget parent;
        boss::Grid grid(service, QStringLiteral("elem4"), nullptr, &parent, random);
        // The picture as a player sees it: screen row r, column c is array cell [c][r].
        std::vector<std::vector<int>> shown(5, std::vector<int>(5));
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 5; ++c) {
                const int n = grid.at(c, r)->number();
                // Turns a home number into a row-by-row index for the solver: 22 becomes 4 * 5 + 3
                // = 23, and the gap's 28 becomes 24.
                shown[r][c] = (n % 6) * 5 + n / 6;
            }
        const auto presses = testing_support::solveSlidingPuzzle(shown);
        ASSERT_FALSE(presses.empty()) << seed;
        for (size_t i = 0; i < presses.size(); ++i) {
            EXPECT_FALSE(grid.isSolved()) << "solved too early at press " << i;
            // The solver gives each press as row and column, while the grid wants the column
            // first, hence the swapped pair.
            ASSERT_TRUE(grid.move(grid.at(presses[i].second, presses[i].first))) << i;
        }
        EXPECT_TRUE(grid.isSolved()) << seed;
        EXPECT_TRUE(grid.voidNode() == grid.at(4, 4));
    }
}

TEST_F(BossGridTest, TheFinishedPictureShowsEveryPieceAtHome) {
    std::mt19937 random(5);
    boss::Grid grid(service, QStringLiteral("elem5"), nullptr, &board, random);
    EXPECT_FALSE(grid.isSolved());
    // The last piece fills the corner, so afterwards no gap is left there, and number 28 names a
    // real picture piece.
    grid.showFinished();
    EXPECT_TRUE(grid.isSolved());
    EXPECT_FALSE(grid.at(4, 4)->isVoid());
    EXPECT_EQ(grid.pieceName(grid.at(4, 4)->number()), QStringLiteral("p_r5_c5"));
}
