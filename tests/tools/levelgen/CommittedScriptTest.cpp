// Checks the LEVELS rows of the committed creation script against every rule a level
// must keep to be winnable and fair, and that the script is the generator's output.
#include "LevelScript.h"

#include "LevelContent.h"
#include "ScriptUpdate.h"
#include "rules/levelgen/BinaryBoard.h"
#include "rules/levelgen/BinaryCounter.h"
#include "rules/levelgen/BinaryDeducer.h"
#include "rules/levelgen/BinaryRules.h"
#include "rules/levelgen/Csv.h"
#include "rules/levelgen/PipeBoard.h"
#include "rules/levelgen/PipeCounter.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>

using namespace levelgen;
using levelgen_test::ScriptRow;

namespace {

// Every test reads its levels through this one list. Level n sits at index n - 1, so level 27 is
// rows()[26].
const std::vector<ScriptRow>& rows() {
    // A function-local static is parsed on the first call and then reused, so the tests share one
    // copy and must not depend on which runs first. If reading or parsing throws, the static stays
    // unset and the next call tries again.
    static const std::vector<ScriptRow> parsed =
        levelgen_test::levelRows(levelgen_test::readScript());
    return parsed;
}

// Integer division groups the levels in tens: level 10 gives 9 / 10 + 1 = 1, level 11 gives 10 /
// 10 + 1 = 2 and level 80 gives 8.
int world(int level) {
    return (level - 1) / 10 + 1;
}

// The marker positions, world by world.
const std::vector<std::string> mapPositions = {
    "242,451 274,449 299,469 292,499 267,517 234,526 198,518 174,496 159,465 155,433",
    "60,504 58,538 67,571 91,596 124,604 160,602 195,598 230,592 265,583 300,575",
    "393,605 421,628 458,629 492,611 511,581 508,546 495,514 472,486 447,458 419,435",
    "376,282 408,264 419,229 400,203 363,196 327,214 291,231 253,227 236,196 246,165",
    "361,78 399,64 440,59 481,64 514,81 540,108 566,134 592,160 621,139 650,117",
    "806,133 819,167 802,200 768,212 732,218 694,223 654,227 617,232 590,252 575,283",
    "556,453 578,480 613,495 649,504 690,510 728,516 762,534 794,550 825,565 857,583",
    "991,495 1002,458 988,420 951,405 913,417 876,431 837,436 800,426 791,390 815,365",
};

// Expects a level from 1 to 80, because the world indexes mapPositions without a bounds check.
std::pair<int, int> mapPosition(int level) {
    std::istringstream positions(mapPositions[world(level) - 1]);
    std::string pair;
    // Reading stops at the wanted marker, since each read overwrites pair. Level 27 is in world 3
    // with (27 - 1) % 10 = 6, so seven reads leave "495,514". The >> operator splits at spaces
    // only, which keeps the comma inside the pair.
    for (int n = 0; n <= (level - 1) % 10; ++n) {
        positions >> pair;
    }
    const std::size_t comma = pair.find(',');
    return {std::stoi(pair.substr(0, comma)), std::stoi(pair.substr(comma + 1))};
}

// Keeps the codes in written order, which the check on the last code relies on. An empty text
// gives an empty list, and a comma at the very end adds no empty code.
std::vector<std::string> giftCodes(const std::string& gift) {
    std::vector<std::string> codes;
    std::istringstream list(gift);
    std::string code;
    while (std::getline(list, code, ',')) {
        codes.push_back(code);
    }
    return codes;
}

} // namespace

TEST(CommittedScript, HoldsEightyRowsInLevelOrder) {
    // A wrong count ends this test here, before any row is looked at.
    ASSERT_EQ(rows().size(), 80u);
    const std::set<std::string> columns = {
        "LVL_SKIN", "BIN_DATA", "BIN_SOLUTION", "MTH_SOLUTION", "PIP_SOLUTION", "LVL_DIM", "LVL_X",
        "LVL_Y",    "GRID_X",   "GRID_Y",       "GRID_P",       "GRID_T",       "NBR",     "GIFT"};
    for (std::size_t i = 0; i < rows().size(); ++i) {
        std::set<std::string> named;
        for (const auto& [column, value] : rows()[i].values) {
            named.insert(column);
        }
        // Comparing whole sets catches a missing column as well as one too many.
        EXPECT_EQ(named, columns) << "row " << i + 1;
        // NBR counts from zero: level 1 carries 0 and level 80 carries 79.
        EXPECT_EQ(rows()[i].number("NBR"), static_cast<int>(i));
    }
}

TEST(CommittedScript, PlacesEveryLevelByWorldAndSize) {
    // Board size -> GRID_X, GRID_Y, GRID_P, GRID_T.
    const std::map<int, std::vector<int>> grids = {{8, {373, 55, 469, 152}},
                                                   {10, {369, 54, 466, 148}},
                                                   {12, {365, 50, 453, 136}},
                                                   {14, {363, 48, 452, 135}}};
    for (int level = 1; level <= static_cast<int>(rows().size()); ++level) {
        const ScriptRow& row = rows()[level - 1];
        const int w = world(level);
        EXPECT_EQ(row.text("LVL_SKIN"), "reactor" + std::to_string(w)) << level;
        const int size = row.number("LVL_DIM");
        // The board grows by two cells every second world: worlds 1 and 2 use 8, worlds 3 and 4
        // use 10, 5 and 6 use 12, 7 and 8 use 14. For world 4, (4 - 1) / 2 is 1, so 8 + 2 = 10.
        EXPECT_EQ(size, 8 + 2 * ((w - 1) / 2)) << level;
        EXPECT_EQ(std::make_pair(row.number("LVL_X"), row.number("LVL_Y")), mapPosition(level))
            << level;
        const std::vector<int> placed = {row.number("GRID_X"), row.number("GRID_Y"),
                                         row.number("GRID_P"), row.number("GRID_T")};
        // The grid placement depends on the board size alone. at() throws for a size that is not
        // in the table instead of comparing with an empty entry.
        EXPECT_EQ(placed, grids.at(size)) << level;
    }
}

TEST(CommittedScript, GiftsHandOutEachWorldsPiecesOnceAndTheAvatarItems) {
    const std::map<int, std::string> items = {
        {3, "body"},      {9, "necklace"},   {14, "feetleft"}, {25, "feetright"},
        {33, "handleft"}, {44, "handright"}, {54, "cloak1"},   {57, "pants"},
        {64, "shield"},   {74, "sword"},     {80, "helmet"}};
    // A multiset keeps repeated codes, so a piece handed out twice in a world still shows up in
    // the counts below.
    std::map<int, std::multiset<std::string>> pieces;
    for (int level = 1; level <= static_cast<int>(rows().size()); ++level) {
        const std::vector<std::string> codes = giftCodes(rows()[level - 1].text("GIFT"));
        EXPECT_GE(codes.size(), 2u) << level;
        EXPECT_LE(codes.size(), 3u) << level;
        std::vector<std::string> others;
        for (const std::string& code : codes) {
            // Codes starting with p_r are picture pieces and are gathered by world; whatever is
            // left has to be the avatar item expected for this level.
            if (code.starts_with("p_r")) {
                pieces[world(level)].insert(code);
            } else {
                others.push_back(code);
            }
        }
        const auto item = items.find(level);
        if (item == items.end()) {
            EXPECT_TRUE(others.empty()) << level;
        } else {
            // Comparing with a one-element list rejects a missing item, a wrong one and a second
            // one alike.
            EXPECT_EQ(others, std::vector<std::string>{item->second}) << level;
            EXPECT_EQ(codes.back(), item->second) << "the item is the match game's reward";
        }
    }
    for (int w = 1; w <= 8; ++w) {
        // The total and the single counts work together: 25 codes, with each of the 25 row and
        // column pairs present once, leave no room for an unknown piece such as p_r6_c1.
        ASSERT_EQ(pieces[w].size(), 25u) << w;
        for (int r = 1; r <= 5; ++r) {
            for (int c = 1; c <= 5; ++c) {
                const std::string code = "p_r" + std::to_string(r) + "_c" + std::to_string(c);
                EXPECT_EQ(pieces[w].count(code), 1u) << "world " << w << " " << code;
            }
        }
    }
    // Indexes 78 and 79 are levels 79 and 80, whose exact gifts are pinned down, including the
    // order of the codes.
    EXPECT_EQ(rows()[78].text("GIFT"), "p_r3_c5,p_r4_c5,p_r5_c2");
    EXPECT_EQ(rows()[79].text("GIFT"), "p_r1_c1,p_r1_c2,helmet");
}

TEST(CommittedScript, BinaryPuzzlesAreValidUniqueAndSolvableByDeduction) {
    // Levels are visited in ascending order, so each size collects its counts in level order. The
    // comparison of neighbours after the loop needs that.
    std::map<int, std::vector<int>> givensBySize;
    for (int level = 1; level <= static_cast<int>(rows().size()); ++level) {
        const ScriptRow& row = rows()[level - 1];
        const int size = row.number("LVL_DIM");
        const BinaryBoard data = BinaryBoard::fromCsv(row.text("BIN_DATA"), size);
        const BinaryBoard solution = BinaryBoard::fromCsv(row.text("BIN_SOLUTION"), size);
        const std::vector<std::string> problems = BinaryRules::violations(solution);
        // The message is built only when the check fails, so front() is not reached with an empty
        // list.
        EXPECT_TRUE(problems.empty()) << level << ": " << problems.front();
        EXPECT_GE(data.filledCount(), 33) << level;
        EXPECT_LE(data.filledCount(), 105) << level;
        for (int i = 0; i < data.cellCount(); ++i) {
            // Empty cells are the ones left to the player; each given must already show the value
            // of the stored solution.
            if (data.cell(i) != BinaryBoard::Empty) {
                EXPECT_EQ(data.cell(i), solution.cell(i)) << level << " cell " << i;
            }
        }
        // The stored solution follows the rules and agrees with the givens, so when there is
        // exactly one way to fill the board, it is that solution.
        EXPECT_EQ(BinaryCounter::countSolutions(data, 2), 1) << level;
        // Uniqueness alone would still allow a puzzle that needs guessing. The deducer must
        // therefore finish the board from the givens, and end at the stored solution.
        const BinaryDeducer::Result deduced = BinaryDeducer::deduce(data);
        EXPECT_TRUE(deduced.solved) << level;
        EXPECT_EQ(deduced.board, solution) << level;
        givensBySize[size].push_back(data.filledCount());
    }
    // Each board size starts with about half the board given and ends with fewer.
    for (const auto& [size, givens] : givensBySize) {
        // Two worlds of ten levels share each size, which makes 20 counts.
        ASSERT_EQ(givens.size(), 20u);
        for (std::size_t i = 1; i < givens.size(); ++i) {
            // Equal neighbours are allowed, a rise is not. The number in the message counts within
            // the size, so level 2 of size 10 is level 22 of the script.
            EXPECT_LE(givens[i], givens[i - 1]) << "size " << size << " level " << i + 1;
        }
        // Without the cast the integer division would give 0 for any board that is not full.
        const double first = static_cast<double>(givens.front()) / (size * size);
        const double last = static_cast<double>(givens.back()) / (size * size);
        EXPECT_GE(first, 0.5) << size;
        // The smallest board cannot get down to 0.42: that would be 26 givens of 64, below the
        // minimum of 33. It passes by ending exactly on 33, which is about 0.52.
        EXPECT_TRUE(last <= 0.42 || givens.back() == 33) << size;
    }
}

TEST(CommittedScript, MatchLayoutsPairEveryPicture) {
    for (int level = 1; level <= static_cast<int>(rows().size()); ++level) {
        const ScriptRow& row = rows()[level - 1];
        const std::vector<int> cards = splitCsv(row.text("MTH_SOLUTION"));
        const int size = row.number("LVL_DIM");
        EXPECT_EQ(cards.size(), static_cast<std::size_t>(size * size)) << level;
        std::map<int, int> counts;
        for (const int id : cards) {
            // The even numbers from 0 to 28 are 15 ids, so the check for 15 different ids below
            // means that every picture is in use.
            EXPECT_TRUE(id >= 0 && id <= 28 && id % 2 == 0) << level << ": " << id;
            ++counts[id];
        }
        EXPECT_EQ(counts.size(), 15u) << level;
        for (const auto& [id, count] : counts) {
            // An odd count would leave one card without a partner and the level could not be
            // cleared.
            EXPECT_EQ(count % 2, 0) << level << ": picture " << id;
        }
    }
}

TEST(CommittedScript, PipesBoardsAreOneClosedNetworkWithOneWayToTurnIt) {
    for (int level = 1; level <= static_cast<int>(rows().size()); ++level) {
        // Pipe boards are 10 by 10 in every level, whatever LVL_DIM says about the other two
        // puzzles.
        const PipeBoard board = PipeBoard::fromCsv(rows()[level - 1].text("PIP_SOLUTION"), 10, 10);
        const PipeBoard::Census census = board.census();
        EXPECT_EQ(census.leaks, 0) << level;
        EXPECT_EQ(census.components, 1) << level;
        EXPECT_LE(census.deadEnds, 5) << level;
        EXPECT_GE(census.crosses, 1) << level;
        EXPECT_LE(census.crosses, 5) << level;
        // The stored board does not leak and so counts as one way itself. A result of 1 means that
        // no other turning of the same tiles closes the network.
        EXPECT_EQ(PipeCounter(board).orientations(), 1u) << level;
    }
}

TEST(CommittedScript, KeepsTheFirstLevelAndTheRepairedPipesOfLevel27) {
    // The whole statement is compared as text, so a change in spacing or column order fails too,
    // not just a changed value.
    EXPECT_EQ(rows()[0].line,
              "INSERT INTO APP.LEVELS (LVL_SKIN, BIN_DATA, BIN_SOLUTION, MTH_SOLUTION, "
              "PIP_SOLUTION, LVL_DIM, LVL_X, LVL_Y, GRID_X, GRID_Y, GRID_P, GRID_T, NBR, GIFT) "
              "VALUES ('reactor1', "
              "'0,1,-1,0,-1,0,1,0,-1,-1,0,0,1,-1,-1,0,0,0,-1,1,-1,-1,1,-1,-1,-1,0,-1,-1,-1,0,-1,"
              "1,0,-1,-1,1,1,-1,0,0,-1,0,-1,1,-1,1,0,-1,0,-1,1,-1,0,-1,-1,1,-1,1,0,-1,1,-1,1', "
              "'0,1,1,0,1,0,1,0,1,1,0,0,1,1,0,0,0,0,1,1,0,0,1,1,0,1,0,1,0,1,0,1,1,0,1,0,1,1,0,0,"
              "0,1,0,1,1,0,1,0,1,0,0,1,0,0,1,1,1,0,1,0,0,1,0,1', "
              "'10,14,12,0,22,20,16,24,22,22,18,10,8,4,14,26,10,24,26,2,4,2,4,10,8,14,28,8,26,20,"
              "6,24,0,16,14,2,28,28,6,24,4,18,20,12,2,18,12,12,26,20,2,0,0,16,6,18,0,0,28,22,8,2,"
              "6,16', "
              "'6,1,1,1,3,6,1,3,13,3,7,3,14,6,9,5,3,5,1,9,5,9,7,9,5,3,2,6,1,4,6,0,9,2,6,4,5,0,1,3,"
              "2,2,5,4,2,6,3,5,3,2,5,4,6,1,4,2,5,1,4,2,13,8,0,1,3,5,1,8,1,4,6,4,7,3,5,1,1,10,1,3,"
              "2,13,4,5,1,3,6,1,11,2,5,1,1,1,1,4,5,1,1,4', "
              "8, 242, 451, 373, 55, 469, 152, 0, 'p_r1_c5,p_r2_c5,p_r4_c1');");
    // The game writes this list back at every start; the script must already hold it.
    EXPECT_EQ(rows()[26].text("PIP_SOLUTION"),
              "6,1,1,3,6,1,1,3,6,3,5,8,3,2,7,8,1,9,7,9,6,4,2,7,4,7,1,4,7,4,5,8,4,5,3,7,3,14,5,3,"
              "6,4,6,3,2,12,5,10,3,2,2,6,4,2,5,1,3,6,0,4,5,0,3,7,1,3,5,4,5,3,6,0,4,7,3,5,3,6,3,2,"
              "2,7,8,4,7,3,5,9,2,2,5,10,10,1,4,5,1,4,5,4");
}

// Relies on the generator giving the same rows for the same seed. After a change to the generator
// that alters its rows, the script has to be written again before this passes.
TEST(CommittedScript, IsWhatTheGeneratorWrites) {
    const std::string script = levelgen_test::readScript();
    // The new rows go into the script's own text, so the comparison also covers where the LEVELS
    // rows stand among the other statements.
    const std::string regenerated =
        ScriptUpdate::apply(script, LevelContent::generate(LevelContent::defaultSeed));
    // Comparing inside EXPECT_TRUE keeps both scripts out of the failure output, which then shows
    // the command to run.
    EXPECT_TRUE(regenerated == script)
        << "src/resources/db.properties differs from the generator's output; "
           "run: cmake --build build --target update_levels";
}
