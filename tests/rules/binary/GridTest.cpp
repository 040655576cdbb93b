/*
 * Checks binary::Grid on its own: tile sizes by board dimension, node positions, CSV order and
 * refusal of an empty board.
 */
#include "rules/binary/Grid.h"

#include <gtest/gtest.h>

TEST(BinaryGrid, TilesShrinkAsTheBoardGrows) {
    // The tiles match 60 * scale cut to a whole number: at 10 cells 730 / 900 * 60 = 48.67 gives
    // 48, and 10 * (48 + 4) = 520.
    const struct {
        int dim;
        int tile;
        int side;
    } cases[] = {{8, 60, 512}, {10, 48, 520}, {12, 40, 528}, {14, 34, 532}};
    for (const auto& c : cases) {
        const std::vector<std::vector<int>> empty(c.dim, std::vector<int>(c.dim, -1));
        const binary::Grid grid(empty, c.dim, c.dim);
        EXPECT_DOUBLE_EQ(grid.scale, 730.0 / (c.dim * 90)) << c.dim;
        EXPECT_EQ(grid.tileSize(), c.tile) << c.dim;
        EXPECT_EQ(c.dim * (grid.tileSize() + 4), c.side) << c.dim;
        EXPECT_EQ(grid.nodes.size(), static_cast<size_t>(c.dim));
    }
}

TEST(BinaryGrid, NodesKnowTheirPlaceAndTheListIsRowMajor) {
    const binary::Grid grid({{1, 0}, {-1, 1}}, 2, 2);
    EXPECT_EQ(grid.toCsv(), QStringLiteral("1,0,-1,1"));
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 2; ++c) {
            EXPECT_EQ(grid.nodes[r][c].row, r);
            EXPECT_EQ(grid.nodes[r][c].col, c);
        }
    EXPECT_EQ(grid.nodes[1][0].value, -1);

    // More columns than rows, so mixing up the two would show.
    const binary::Grid wide({{1, 0, 1}, {0, 1, 0}}, 2, 3);
    EXPECT_EQ(wide.toCsv(), QStringLiteral("1,0,1,0,1,0"));
    EXPECT_THROW(binary::Grid({}, 0, 0), std::invalid_argument);
}
