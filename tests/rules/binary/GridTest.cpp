/*
 * Builds binary grids from lists of rows and checks that nodes are stored by row, then column,
 * each knowing its place and value, and that a grid of no size is refused.
 */
#include "rules/binary/Grid.h"

#include <gtest/gtest.h>

TEST(BinaryGrid, OneNodePerCellOfEveryLevelSize) {
    for (const int dim : {8, 10, 12, 14}) {
        const std::vector<std::vector<int>> empty(dim, std::vector<int>(dim, -1));
        const binary::Grid grid(empty, dim, dim);
        ASSERT_EQ(grid.nodes.size(), static_cast<size_t>(dim));
        EXPECT_EQ(grid.nodes.back().size(), static_cast<size_t>(dim));
        EXPECT_EQ(grid.nodes.back().back().value, -1);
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

    // With more columns than rows, a mix-up of the two sizes shows, which a square grid would
    // hide.
    const binary::Grid wide({{1, 0, 1}, {0, 1, 0}}, 2, 3);
    EXPECT_EQ(wide.toCsv(), QStringLiteral("1,0,1,0,1,0"));
    EXPECT_THROW(binary::Grid({}, 0, 0), std::invalid_argument);
}
