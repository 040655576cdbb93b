/*
 * Runs the level generators with fixed seeds and recounts what they return, then checks how
 * finished rows reach the creation script. A Random holds the seeded sequence that the binary and
 * match generators draw from, so the order of draws within a test decides the result.
 * LevelContent::generate turns one seed into 80 rows, insertStatement writes a row as SQL, and
 * ScriptUpdate::apply puts such statements in place of the old ones. Each test builds its own
 * Random objects and rows, so the tests can run in any order.
 */
#include "LevelContent.h"
#include "ScriptUpdate.h"
#include "rules/levelgen/BinaryCounter.h"
#include "rules/levelgen/BinaryGenerator.h"
#include "rules/levelgen/LevelTable.h"
#include "rules/levelgen/MatchGenerator.h"
#include "rules/levelgen/Random.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace levelgen;

namespace {

// The texts are short placeholders, not playable boards, because the tests using this row look
// only at how it is written. Positions, grid values and nbr are left for the caller to set.
LevelRow sampleRow(int level) {
    LevelRow row;
    row.level = level;
    row.skin = "reactor1";
    row.binData = "0,-1";
    row.binSolution = "0,1";
    row.mthSolution = "2,2";
    row.pipSolution = "6,3";
    row.dim = 8;
    row.gift = "p_r1_c1";
    return row;
}

} // namespace

TEST(Random, IsTheSameForTheSameSeedAndStaysInBounds) {
    Random a(7, 3);
    Random b(7, 3);
    Random other(7, 4);
    int differ = 0;
    for (int i = 0; i < 200; ++i) {
        // The bounds run from 1 to 13. With bound 1 the only possible result is 0, so those rounds
        // test the lower edge and cannot add to differ.
        const std::uint32_t bound = 1 + i % 13;
        const std::uint32_t x = a.below(bound);
        EXPECT_EQ(x, b.below(bound));
        EXPECT_LT(x, bound);
        // The third generator draws in every round with the same bound, which keeps the sequences
        // in step. The comparison adds 1 for each difference, and single matches are expected by
        // chance.
        differ += x != other.below(bound);
    }
    EXPECT_GT(differ, 0);
}

TEST(BinaryGenerator, GivesUniquePuzzlesWithTheGivensAskedFor) {
    struct Case {
        int size;
        int givens;
    };
    for (const Case c : {Case{6, 16}, Case{8, 28}, Case{10, 45}}) {
        // A fresh generator for each case keeps its puzzle independent of the cases before it.
        Random random(11);
        const auto puzzle = BinaryGenerator::generate(c.size, c.givens, random);
        // The lines below dereference puzzle, so an empty result has to end the test here.
        ASSERT_TRUE(puzzle.has_value()) << c.size;
        EXPECT_EQ(puzzle->data.filledCount(), c.givens);
        for (int i = 0; i < puzzle->data.cellCount(); ++i) {
            if (puzzle->data.cell(i) != BinaryBoard::Empty) {
                EXPECT_EQ(puzzle->data.cell(i), puzzle->solution.cell(i));
            }
        }
        EXPECT_EQ(BinaryCounter::countSolutions(puzzle->data, 2), 1);
    }
}

// Two givens on an 8 by 8 board are too few, and the generator reports that with an empty result,
// not an exception.
TEST(BinaryGenerator, GivesUpWhenTooFewGivensAreAsked) {
    Random random(1);
    EXPECT_FALSE(BinaryGenerator::generate(8, 2, random).has_value());
}

TEST(MatchGenerator, PairsEveryPictureAsEvenlyAsPossible) {
    // Board size -> the two counts a picture may have.
    const std::map<int, std::pair<int, int>> spreads = {
        {8, {4, 6}}, {10, {6, 8}}, {12, {8, 10}}, {14, {12, 14}}};
    for (const auto& [size, spread] : spreads) {
        Random random(static_cast<std::uint32_t>(size));
        const std::vector<int> layout = MatchGenerator::layout(size, random);
        ASSERT_EQ(layout.size(), static_cast<std::size_t>(size * size));
        std::map<int, int> counts;
        for (const int id : layout) {
            ++counts[id];
        }
        EXPECT_EQ(counts.size(), 15u);
        for (const auto& [id, count] : counts) {
            EXPECT_TRUE(id % 2 == 0 && id >= 0 && id <= 28) << id;
            EXPECT_TRUE(count == spread.first || count == spread.second) << size << ": " << count;
        }
        // The same Random goes on from where the first layout left it. A new one with the same
        // seed would repeat the first layout.
        EXPECT_NE(layout, MatchGenerator::layout(size, random)) << "layouts are shuffled";
    }
    Random random(1);
    // A board of 5 by 5 has 25 cards, an odd number that cannot be split into pairs.
    EXPECT_THROW(MatchGenerator::layout(5, random), std::invalid_argument);
}

TEST(LevelContent, GivensFallGentlyWithinEachBoardSize) {
    // Visits levels 1, 21, 41 and 61, the first level of each board size.
    for (int first = 1; first <= LevelTable::levelCount; first += 20) {
        const int cells = LevelTable::boardSize(first) * LevelTable::boardSize(first);
        for (int level = first; level < first + 20; ++level) {
            const int givens = LevelContent::givensFor(level);
            EXPECT_GE(givens, 33);
            EXPECT_LE(givens, 105);
            // The first level of a size has no predecessor of the same size, and its larger board
            // may need more givens than the level before.
            if (level > first) {
                EXPECT_LE(givens, LevelContent::givensFor(level - 1)) << level;
            }
        }
        // Whole-number percentages: 100 cells ask for at least 52 givens at the start and at most
        // 41 at the end. For 64 cells the end value would be 26, so the minimum of 33 takes over
        // and level 20 must have exactly 33.
        EXPECT_GE(LevelContent::givensFor(first), std::min(105, cells * 52 / 100)) << first;
        EXPECT_LE(LevelContent::givensFor(first + 19), std::max(33, cells * 41 / 100)) << first;
    }
    EXPECT_EQ(LevelContent::givensFor(1), 34) << "the curve starts where level 1 stands";
}

TEST(LevelTable, GiftsOfEachWorldHandOutEveryPieceOnce) {
    for (int world = 1; world <= 8; ++world) {
        std::multiset<std::string> pieces;
        for (int level = 10 * world - 9; level <= 10 * world; ++level) {
            // The added comma closes the last code too, so find() succeeds for every code and the
            // loop ends when at reaches the end of the text.
            std::string gift = LevelTable::gift(level) + ",";
            for (std::size_t at = 0; at < gift.size();) {
                const std::size_t comma = gift.find(',', at);
                const std::string code = gift.substr(at, comma - at);
                if (code.starts_with("p_r")) {
                    pieces.insert(code);
                }
                at = comma + 1;
            }
        }
        EXPECT_EQ(pieces.size(), 25u) << world;
        for (int r = 1; r <= 5; ++r) {
            for (int c = 1; c <= 5; ++c) {
                const std::string code = "p_r" + std::to_string(r) + "_c" + std::to_string(c);
                EXPECT_EQ(pieces.count(code), 1u) << world << " " << code;
            }
        }
    }
    // Level 81 is the first one past the table.
    EXPECT_THROW(LevelTable::gift(81), std::out_of_range);
}

TEST(ScriptUpdate, ReplacesTheLevelRowsAndKeepsEverythingElse) {
    // The two old rows stand apart, with a blank line between them, and two PROFILES inserts
    // follow. This shows that the blank line stays, that the CREATE TABLE line naming LEVELS is
    // not taken for a row, and that the new rows go in once, before the first PROFILES insert.
    const std::string script = "CREATE TABLE APP.LEVELS (X INTEGER);\n"
                               "INSERT INTO APP.BOSS (LVL_ID) VALUES (10);\n"
                               "INSERT INTO APP.LEVELS (old) VALUES (1);\n"
                               "\n"
                               "INSERT INTO APP.LEVELS (old) VALUES (2);\n"
                               "INSERT INTO APP.PROFILES (PRF_ID)\n"
                               "  VALUES (1);\n"
                               "INSERT INTO APP.PROFILES (PRF_ID)\n"
                               "  VALUES (2);";
    const std::vector<LevelRow> rows = {sampleRow(1), sampleRow(2)};
    const std::string updated = ScriptUpdate::apply(script, rows);
    const std::string expected = "CREATE TABLE APP.LEVELS (X INTEGER);\n"
                                 "INSERT INTO APP.BOSS (LVL_ID) VALUES (10);\n"
                                 "\n" +
                                 rows[0].insertStatement() + "\n" + rows[1].insertStatement() +
                                 "\n"
                                 "INSERT INTO APP.PROFILES (PRF_ID)\n"
                                 "  VALUES (1);\n"
                                 "INSERT INTO APP.PROFILES (PRF_ID)\n"
                                 "  VALUES (2);";
    EXPECT_EQ(updated, expected);
    EXPECT_EQ(ScriptUpdate::apply(updated, rows), updated) << "a second run changes nothing";
}

// The new rows are placed before the first PROFILES insert, so without one there is no place for
// them, even though an old LEVELS row exists.
TEST(ScriptUpdate, RefusesAScriptWithoutProfiles) {
    EXPECT_THROW(ScriptUpdate::apply("INSERT INTO APP.LEVELS (a) VALUES (1);\n", {sampleRow(1)}),
                 std::runtime_error);
}

TEST(LevelRow, WritesTextsQuotedAndNumbersBare) {
    LevelRow row = sampleRow(3);
    row.x = 299;
    row.y = 469;
    row.gridX = 373;
    row.gridY = 55;
    row.gridP = 469;
    row.gridT = 152;
    // NBR in the statement comes from nbr, not from level: the row is made for level 3 and the
    // text shows 2.
    row.nbr = 2;
    EXPECT_EQ(row.insertStatement(),
              "INSERT INTO APP.LEVELS (LVL_SKIN, BIN_DATA, BIN_SOLUTION, MTH_SOLUTION, "
              "PIP_SOLUTION, LVL_DIM, LVL_X, LVL_Y, GRID_X, GRID_Y, GRID_P, GRID_T, NBR, GIFT) "
              "VALUES ('reactor1', '0,-1', '0,1', '2,2', '6,3', 8, 299, 469, 373, 55, 469, 152, "
              "2, 'p_r1_c1');");
}

TEST(LevelContent, SameSeedSameRowsOtherSeedOtherRows) {
    const std::vector<LevelRow> first = LevelContent::generate(5);
    const std::vector<LevelRow> again = LevelContent::generate(5);
    const std::vector<LevelRow> other = LevelContent::generate(6);
    // Ends the test before the fixed indexes below could run past a shorter list.
    ASSERT_EQ(first.size(), 80u);
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].insertStatement(), again[i].insertStatement()) << i + 1;
    }
    // The seed must not reach level 1 or the pipes of level 27. Level 2 stands for the rows that
    // do follow the seed.
    EXPECT_EQ(first[0].insertStatement(), other[0].insertStatement()) << "level 1 is fixed";
    EXPECT_EQ(first[26].pipSolution, other[26].pipSolution) << "level 27's pipes are fixed";
    EXPECT_NE(first[1].binSolution, other[1].binSolution);
    EXPECT_NE(first[1].pipSolution, other[1].pipSolution);
}
