/*
 * Builds levels from stored records and checks that comma-separated lists become row-major grids,
 * that malformed text and out-of-range numbers throw std::invalid_argument, and that short lists
 * are filled up with zeros. The tests start from the fixture's level one; where a throw is
 * expected, just one field of a fresh copy is changed, so the throw can be put down to that field.
 */
#include "rules/level/gLevel.h"
#include "RulesFixtures.h"
#include "rules/binary/Grid.h"
#include "rules/pipes/Grid.h"

#include <gtest/gtest.h>

using level::gLevel;

using level::StoredLevel;
using rules_testing::kBinData;
using rules_testing::kBinSolution;
using rules_testing::kPipes;
using rules_testing::levelOneStored;

TEST(gLevel, DecodesTheFirstLevel) {
    // The requested id, 11, differs from the stored id, 1, so mixing up the two would show.
    const gLevel level(11, levelOneStored());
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
    // This has to stop the test on failure, because the checks below index rows 0 and 7 directly.
    ASSERT_EQ(level.binData.size(), 8u);
    for (const auto& row : level.binData)
        EXPECT_EQ(row.size(), 8u);
    EXPECT_EQ(level.binData[0], (std::vector<int>{0, 1, -1, 0, -1, 0, 1, 0}));
    EXPECT_EQ(level.binData[7][7], 1);
    EXPECT_EQ(level.binSolution, QLatin1String(kBinSolution));
    EXPECT_EQ(level.mthSolution, QStringLiteral("10,14"));
    ASSERT_EQ(level.pipesData.size(), 10u);
    EXPECT_EQ(level.pipesData[1][2], 14);
    EXPECT_EQ(level.gameStates, (QMap<QString, QString>{{"1", "0"}, {"2", "0"}, {"3", "0"}}));
}

TEST(gLevel, SolutionGridsAreFreshBoardsOfTheStoredLists) {
    const gLevel level(1, levelOneStored());
    const auto solution = level.binarySolutionGrid();
    EXPECT_EQ(solution->rows, 8);
    EXPECT_EQ(solution->toCsv(), QLatin1String(kBinSolution));
    EXPECT_EQ(solution->nodes[3][5].row, 3);
    EXPECT_EQ(solution->nodes[3][5].col, 5);

    const auto pipes = level.pipesGrid();
    EXPECT_EQ(pipes->toCsv(), QLatin1String(kPipes));
    // Writing to one board must not reach the level: the next call still yields the stored 6.
    pipes->nodes[0][0].value = 9;
    EXPECT_EQ(level.pipesGrid()->nodes[0][0].value, 6);
}

TEST(gLevel, BrokenListsMakeTheLevelImpossibleToBuild) {
    const struct {
        // A pointer to member lets each row of the table choose which list it spoils. The bad
        // values include a space, a plus sign, a fraction, one entry more than the board holds and
        // a number too big for a 32-bit int.
        QString StoredLevel::*list;
        QString value;
    } cases[] = {
        {&StoredLevel::binData, "0,1, 1"},
        {&StoredLevel::binData, "0,1,x"},
        {&StoredLevel::binData, "0,,1"},
        {&StoredLevel::binData, "0,+1"},
        {&StoredLevel::binData, "1.5"},
        {&StoredLevel::binData, ""},
        {&StoredLevel::binData, QString(kBinData) + ",0"},
        {&StoredLevel::binSolution, "0,1,a"},
        {&StoredLevel::pipSolution, QString(kPipes) + ",1"},
        {&StoredLevel::pipSolution, "99999999999"},
    };
    for (const auto& c : cases) {
        StoredLevel stored = levelOneStored();
        stored.*c.list = c.value;
        EXPECT_THROW(gLevel(1, stored), std::invalid_argument) << c.value.toStdString();
    }
}

// Numbers beyond anything the map or the screen can place or count.
TEST(gLevel, NumbersOutOfTheirRangeMakeTheLevelImpossibleToBuild) {
    // INT_MIN is written as -2147483647 - 1 because 2147483648 does not fit an int, and its
    // negation would be a wider type that braces refuse to narrow.
    const struct {
        int StoredLevel::*field;
        int value;
    } cases[] = {
        {&StoredLevel::dim, 0},
        {&StoredLevel::dim, -8},
        {&StoredLevel::dim, 101},
        {&StoredLevel::number, 1000},
        {&StoredLevel::number, -1},
        {&StoredLevel::levelId, -5},
        {&StoredLevel::gridX, 2000000000},
        {&StoredLevel::gridY, -2147483647 - 1},
        {&StoredLevel::gridP, 4097},
        {&StoredLevel::gridT, 99999999},
        {&StoredLevel::pipesSide, 11},
        {&StoredLevel::pipesSide, 1},
    };
    for (const auto& c : cases) {
        StoredLevel stored = levelOneStored();
        stored.*c.field = c.value;
        EXPECT_THROW(gLevel(1, stored), std::invalid_argument) << c.value;
    }
    // The edges of the ranges still open.
    StoredLevel edges = levelOneStored();
    // All four edge values share one record, so a single build proves them together: 999 passes
    // where 1000 throws, and 4096 where 4097 does.
    edges.number = 999;
    edges.gridX = -4096;
    edges.gridT = 4096;
    edges.levelId = 0;
    EXPECT_NO_THROW(gLevel(1, edges));
}

TEST(gLevel, ShortListsLeaveTheRestOfTheBoardAtZero) {
    StoredLevel stored = levelOneStored();
    // Too few entries are accepted, unlike too many: these three fill columns 0 to 2 of row 0.
    stored.binData = QStringLiteral("1,-1,1");
    stored.pipSolution = QStringLiteral("5");
    const gLevel level(1, stored);
    EXPECT_EQ(level.binData[0], (std::vector<int>{1, -1, 1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(level.binData[7][7], 0);
    EXPECT_EQ(level.pipesData[0][0], 5);
    EXPECT_EQ(level.pipesData[9][9], 0);
}
