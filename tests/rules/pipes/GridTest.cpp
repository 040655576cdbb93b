/*
 * Checks that a pipes grid takes its size from the nested vectors, gives each node its own row and
 * column, and writes its values row by row as comma-separated text.
 */
#include "rules/pipes/Grid.h"

#include <gtest/gtest.h>

#include <QStringList>

TEST(PipesGrid, TenByTenInRowMajorOrder) {
    std::vector<std::vector<int>> values(10, std::vector<int>(10));
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c)
            values[r][c] = (r * 10 + c) % 15;
    const pipes::Grid grid(values);
    EXPECT_EQ(grid.rows, 10);
    EXPECT_EQ(grid.cols, 10);
    EXPECT_EQ(grid.nodes[9][9].value, 99 % 15);
    EXPECT_EQ(grid.nodes[4][7].row, 4);
    EXPECT_EQ(grid.nodes[4][7].col, 7);
    const QStringList csv = grid.toCsv().split(',');
    ASSERT_EQ(csv.size(), 100);
    // Row 4, column 7 is entry 4 * 10 + 7 = 47, and 47 % 15 = 2.
    EXPECT_EQ(csv[47], QStringLiteral("2"));
}

TEST(PipesGrid, SmallerBoardsOfFreePlay) {
    const pipes::Grid grid(std::vector<std::vector<int>>(6, std::vector<int>(6, 5)));
    EXPECT_EQ(grid.rows, 6);
    EXPECT_EQ(grid.cols, 6);
    EXPECT_EQ(grid.toCsv().split(',').size(), 36);
}
