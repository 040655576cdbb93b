/*
 * Checks how a level is decoded from a database row of strings: plain numbers, comma-separated
 * lists cut into rows, and texts kept as they are. Most tests start from the same valid row and
 * change one or two columns, so a result can be traced to that change. Too long or malformed lists
 * must throw, while short ones are filled up with zeros.
 */
#include "layout/games/level/gLevel.h"
#include "layout/games/binary/board/Grid.h"
#include "layout/games/pipes/board/Grid.h"

#include <gtest/gtest.h>

using level::gLevel;

namespace {

// 64 values for an 8 by 8 board, row by row: the first eight become binData[0] and the last one
// binData[7][7].
const char* const kBinData = "0,1,-1,0,-1,0,1,0,-1,-1,0,0,1,-1,-1,0,0,0,-1,1,-1,-1,1,-1,-1,-1,0,-1,"
                             "-1,-1,0,-1,1,0,-1,-1,1,1,-1,0,"
                             "0,-1,0,-1,1,-1,1,0,-1,0,-1,1,-1,0,-1,-1,1,-1,1,0,-1,1,-1,1";
const char* const kBinSolution = "0,1,1,0,1,0,1,0,1,1,0,0,1,1,0,0,0,0,1,1,0,0,1,1,0,1,0,1,0,1,0,1,"
                                 "1,0,1,0,1,1,0,0,0,1,0,1,1,0,1,0,1,"
                                 "0,0,1,0,0,1,1,1,0,1,0,0,1,0,1";
// 100 values for a board that is 10 by 10 even though LVL_DIM is 8. Value 12, counted from zero,
// is 14 and lands in pipesData[1][2].
const char* const kPipes = "6,1,1,1,3,6,1,3,13,3,7,3,14,6,9,5,3,5,1,9,5,9,7,9,5,3,2,6,1,4,6,0,9,2,"
                           "6,4,5,0,1,3,2,2,5,4,2,6,3,5,"
                           "3,2,5,4,6,1,4,2,5,1,4,2,13,8,0,1,3,5,1,8,1,4,6,4,7,3,5,1,1,10,1,3,2,13,"
                           "4,5,1,3,6,1,11,2,5,1,1,1,1,"
                           "4,5,1,1,4";

// The first level's row as the level query returns it.
QMap<QString, QString> levelOne() {
    return {{"LVL_ID", "1"},
            {"LVL_SKIN", "reactor1"},
            {"BIN_DATA", kBinData},
            {"BIN_SOLUTION", kBinSolution},
            {"MTH_SOLUTION", "10,14"},
            {"PIP_SOLUTION", kPipes},
            {"LVL_DIM", "8"},
            {"NBR", "0"},
            {"GRID_X", "373"},
            {"GRID_Y", "55"},
            {"GRID_P", "469"},
            {"GRID_T", "152"},
            {"GIFT", "p_r1_c5,p_r2_c5,p_r4_c1"}};
}

} // namespace

TEST(gLevel, DecodesTheFirstLevel) {
    // The id asked for and the id in the row differ on purpose, to prove that both are kept apart.
    const gLevel level(11, levelOne());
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
    EXPECT_EQ(level.pipesData[1][2], 14);
    // The row carries no states, yet all three games get an entry that starts at "0".
    EXPECT_EQ(level.gameStates, (QMap<QString, QString>{{"1", "0"}, {"2", "0"}, {"3", "0"}}));
}

TEST(gLevel, SolutionGridsAreFreshBoardsOfTheStoredLists) {
    const gLevel level(1, levelOne());
    const auto solution = level.binarySolutionGrid();
    EXPECT_EQ(solution->rows, 8);
    EXPECT_EQ(solution->toCsv(), QLatin1String(kBinSolution));
    EXPECT_EQ(solution->nodes[3][5].row, 3);
    EXPECT_EQ(solution->nodes[3][5].col, 5);

    const auto pipes = level.pipesGrid();
    EXPECT_EQ(pipes->toCsv(), QLatin1String(kPipes));
    // The change goes into a returned board only; the next call builds another from the level's
    // own data and still finds 6.
    pipes->nodes[0][0].value = 9;
    EXPECT_EQ(level.pipesGrid()->nodes[0][0].value, 6);
}

TEST(gLevel, BrokenListsMakeTheLevelImpossibleToBuild) {
    // Numbers are read strictly: a blank, a plus sign, a decimal point or an empty entry is
    // refused. A list may not be empty nor run past its board, as with value 65 or 101, and
    // 99999999999 does not fit an int. The dimension must be above zero.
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
    };
    for (const auto& c : cases) {
        // A fresh row for each case, so exactly one column is broken at a time.
        QMap<QString, QString> row = levelOne();
        row[QLatin1String(c.column)] = c.value;
        EXPECT_THROW(gLevel(1, row), std::invalid_argument)
            << c.column << " = " << c.value.toStdString();
    }
}

TEST(gLevel, ShortListsLeaveTheRestOfTheBoardAtZero) {
    QMap<QString, QString> row = levelOne();
    row["BIN_DATA"] = QStringLiteral("1,-1,1");
    row["PIP_SOLUTION"] = QStringLiteral("5");
    const gLevel level(1, row);
    // Three values fill the first three cells; the other 61 are zero. Only a completely empty list
    // is refused.
    EXPECT_EQ(level.binData[0], (std::vector<int>{1, -1, 1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(level.binData[7][7], 0);
    EXPECT_EQ(level.pipesData[0][0], 5);
    EXPECT_EQ(level.pipesData[9][9], 0);
}
