// A level's row of the store, read by its column names into the level's typed values.

#include "services/LevelRow.h"

#include <gtest/gtest.h>

namespace {

using services::LevelRow;

// Returned by value, so a test can change or remove one column without affecting another case.
QMap<QString, QString> firstLevelRow() {
    return {{"LVL_ID", "1"},
            {"LVL_SKIN", "reactor1"},
            {"BIN_DATA", "0,1,-1,0"},
            {"BIN_SOLUTION", "0,1,1,0"},
            {"MTH_SOLUTION", "10,14"},
            {"PIP_SOLUTION", "6,1,1,1"},
            {"LVL_DIM", "8"},
            {"NBR", "0"},
            {"GRID_X", "373"},
            {"GRID_Y", "55"},
            {"GRID_P", "469"},
            {"GRID_T", "152"},
            {"GIFT", "p_r1_c5,p_r2_c5,p_r4_c1"}};
}

TEST(LevelRow, EachColumnGoesToItsValue) {
    QMap<QString, QString> row = firstLevelRow();
    // LVL_ID and NBR get different numbers, 27 and 26, so a decoder that swapped the two columns
    // would fail. The negative GRID_Y shows that a minus sign is accepted.
    row["LVL_ID"] = "27";
    row["NBR"] = "26";
    row["LVL_DIM"] = "10";
    row["GRID_Y"] = "-54";
    const level::StoredLevel s = LevelRow::decode(row);
    EXPECT_EQ(s.levelId, 27);
    EXPECT_EQ(s.number, 26);
    EXPECT_EQ(s.dim, 10);
    EXPECT_EQ(s.skin, QStringLiteral("reactor1"));
    EXPECT_EQ(s.gift, QStringLiteral("p_r1_c5,p_r2_c5,p_r4_c1"));
    EXPECT_EQ(s.gridX, 373);
    EXPECT_EQ(s.gridY, -54);
    EXPECT_EQ(s.gridP, 469);
    EXPECT_EQ(s.gridT, 152);
    EXPECT_EQ(s.binData, QStringLiteral("0,1,-1,0"));
    EXPECT_EQ(s.binSolution, QStringLiteral("0,1,1,0"));
    EXPECT_EQ(s.mthSolution, QStringLiteral("10,14"));
    EXPECT_EQ(s.pipSolution, QStringLiteral("6,1,1,1"));
    EXPECT_EQ(s.pipesSide, 10) << "every stored level's pipes board is 10 x 10";
}

// Each case spoils one column of an otherwise valid row, so the exception can only come from that
// column. Refused are words, empty text, a trailing space, a leading plus, a decimal point, and
// 99999999999, which is beyond the 2147483647 a 32-bit int can hold.
TEST(LevelRow, ANumberThatIsNotPlainDecimalIsRefusedByItsColumn) {
    const struct {
        const char* column;
        const char* value;
    } cases[] = {{"LVL_DIM", "eight"},     {"LVL_DIM", ""},  {"NBR", ""},
                 {"GRID_X", "373 "},       {"GRID_T", "+1"}, {"LVL_ID", "1.0"},
                 {"GRID_P", "99999999999"}};
    for (const auto& c : cases) {
        QMap<QString, QString> row = firstLevelRow();
        row[c.column] = c.value;
        try {
            LevelRow::decode(row);
            // Reached only if decode returns normally, so a value accepted by mistake is reported
            // and the remaining cases still run.
            ADD_FAILURE() << c.column << " = \"" << c.value << "\" was taken";
        } catch (const std::invalid_argument& e) {
            // The message has to begin with the column's name, which tells the reader of the error
            // which value was bad.
            EXPECT_TRUE(std::string(e.what()).starts_with(c.column)) << e.what();
        }
    }
    // An absent column must throw as well, and not pass as zero or some other default.
    QMap<QString, QString> missing = firstLevelRow();
    missing.remove("GRID_Y");
    EXPECT_THROW(LevelRow::decode(missing), std::invalid_argument);
}

} // namespace
