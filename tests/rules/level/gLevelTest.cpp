/*
 * Checks how a stored level row, a map of column names to text, becomes a level object with
 * numbers, boards and solution grids. The tests start from one good row: it is decoded as it
 * stands, then single columns are spoiled or shortened. Text that is no proper number, values out
 * of range and lists too long for their board must throw std::invalid_argument from the
 * constructor, while short lists are accepted and filled up with zeros.
 */
#include "rules/level/gLevel.h"
#include "RulesFixtures.h"
#include "rules/binary/Grid.h"
#include "rules/pipes/Grid.h"

#include <gtest/gtest.h>

using level::gLevel;

using rules_testing::kBinData;
using rules_testing::kBinSolution;
using rules_testing::kPipes;
using rules_testing::levelOneRow;

TEST(gLevel, DecodesTheFirstLevel) {
    // The id asked for and the id in the row are kept apart: 11 was requested and the row says 1.
    const gLevel level(11, levelOneRow());
    EXPECT_EQ(level.requestedId, 11);
    EXPECT_EQ(level.levelId, 1);
    EXPECT_EQ(level.number, 0);
    EXPECT_EQ(level.rows, 8);
    EXPECT_EQ(level.cols, 8);
    EXPECT_EQ(level.gridX, 373);
    EXPECT_EQ(level.gridY, 55);
    EXPECT_EQ(level.gridP, 469);
    EXPECT_EQ(level.gridT, 152);
    EXPECT_EQ(level.skin, QStringLiteral("reactor1"));
    EXPECT_EQ(level.gift, QStringLiteral("p_r1_c5,p_r2_c5,p_r4_c1"));
    ASSERT_EQ(level.binData.size(), 8u);
    for (const auto& row : level.binData)
        EXPECT_EQ(row.size(), 8u);
    EXPECT_EQ(level.binData[0], (std::vector<int>{0, 1, -1, 0, -1, 0, 1, 0}));
    EXPECT_EQ(level.binData[7][7], 1);
    EXPECT_EQ(level.binSolution, QLatin1String(kBinSolution));
    EXPECT_EQ(level.mthSolution, QStringLiteral("10,14"));
    ASSERT_EQ(level.pipesData.size(), 10u);
    // Row 1, column 2 of a board 10 wide is entry 12 of the flat list, counted from 0.
    EXPECT_EQ(level.pipesData[1][2], 14);
    EXPECT_EQ(level.gameStates, (QMap<QString, QString>{{"1", "0"}, {"2", "0"}, {"3", "0"}}));
}

TEST(gLevel, SolutionGridsAreFreshBoardsOfTheStoredLists) {
    const gLevel level(1, levelOneRow());
    const auto solution = level.binarySolutionGrid();
    EXPECT_EQ(solution->rows, 8);
    EXPECT_EQ(solution->toCsv(), QLatin1String(kBinSolution));
    EXPECT_EQ(solution->nodes[3][5].row, 3);
    EXPECT_EQ(solution->nodes[3][5].col, 5);

    const auto pipes = level.pipesGrid();
    EXPECT_EQ(pipes->toCsv(), QLatin1String(kPipes));
    // Every call builds a new grid, so a change to one must not show in the next, which still has
    // 6.
    pipes->nodes[0][0].value = 9;
    EXPECT_EQ(level.pipesGrid()->nodes[0][0].value, 6);
}

TEST(gLevel, BrokenListsMakeTheLevelImpossibleToBuild) {
    // Number parsing is strict: spaces, a plus sign, decimals and empty entries all fail. One
    // entry more than the board has cells fails as well, and 99999999999 does not fit a 32-bit
    // int.
    const struct {
        const char* column;
        QString value;
    } cases[] = {
        {"BIN_DATA", "0,1, 1"},
        {"BIN_DATA", "0,1,x"},
        {"BIN_DATA", "0,,1"},
        {"BIN_DATA", "0,+1"},
        {"BIN_DATA", "1.5"},
        {"BIN_DATA", ""},
        {"BIN_DATA", QString(kBinData) + ",0"},
        {"BIN_SOLUTION", "0,1,a"},
        {"PIP_SOLUTION", QString(kPipes) + ",1"},
        {"PIP_SOLUTION", "99999999999"},
        {"LVL_DIM", "eight"},
        {"LVL_DIM", "0"},
        {"LVL_DIM", "-8"},
        {"NBR", ""},
        {"GRID_X", "373 "},
        // Numbers beyond anything the map or the screen can place.
        {"NBR", "1000"},
        {"LVL_ID", "-5"},
        {"GRID_X", "2000000000"},
        {"GRID_Y", "-2147483648"},
        {"GRID_P", "4097"},
        {"GRID_T", "99999999"},
    };
    for (const auto& c : cases) {
        // Each case starts from a good row again, so the one changed column must cause the throw.
        QMap<QString, QString> row = levelOneRow();
        row[QLatin1String(c.column)] = c.value;
        EXPECT_THROW(gLevel(1, row), std::invalid_argument)
            << c.column << " = " << c.value.toStdString();
    }
}

TEST(gLevel, ShortListsLeaveTheRestOfTheBoardAtZero) {
    QMap<QString, QString> row = levelOneRow();
    // Three entries for 64 cells: the rest become 0 and not -1.
    row["BIN_DATA"] = QStringLiteral("1,-1,1");
    row["PIP_SOLUTION"] = QStringLiteral("5");
    const gLevel level(1, row);
    EXPECT_EQ(level.binData[0], (std::vector<int>{1, -1, 1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(level.binData[7][7], 0);
    EXPECT_EQ(level.pipesData[0][0], 5);
    EXPECT_EQ(level.pipesData[9][9], 0);
}
