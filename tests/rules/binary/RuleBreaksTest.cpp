// The rule breaks the board marks while the player fills it: runs of three, lines with
// too many of one digit and full lines alike, read from the player's cells alone.

#include "rules/binary/RuleBreaks.h"
#include "RulesFixtures.h"
#include "rules/board/BoardList.h"

#include <gtest/gtest.h>

namespace {

using binary::Grid;
using binary::RuleBreaks;
using Stretch = RuleBreaks::Stretch;

// An n x n board, empty but for one line: row `index` (inRow) or column `index`.
Grid boardWithLine(const std::vector<int>& line, bool inRow, int index) {
    const int n = static_cast<int>(line.size());
    std::vector<std::vector<int>> values(n, std::vector<int>(n, -1));
    for (int i = 0; i < n; ++i)
        (inRow ? values[index][i] : values[i][index]) = line[static_cast<size_t>(i)];
    return Grid(values, n, n);
}

struct Span {
    int first;
    int last;
    int digit;
};

struct LineCase {
    const char* what;
    std::vector<int> line;
    std::vector<Span> runs;
    int crowdedDigit; // -1: neither digit is more than half the line
};

const LineCase kLines[] = {
    {"a legal row of 8", {1, 0, 0, 1, 1, 0, 1, 0}, {}, -1},
    {"a run at the start", {0, 0, 0, 1, 1, 0, 1, 1}, {{0, 2, 0}}, -1},
    {"a run at the end, too many 1s", {1, 0, 1, 1, 0, 1, 1, 1}, {{5, 7, 1}}, 1},
    {"a run of four, exactly half", {0, 1, 1, 1, 1, 0, -1, -1}, {{1, 4, 1}}, -1},
    {"an empty cell splits a run", {1, 1, -1, 1, 0, 0, -1, -1}, {}, -1},
    {"half of the line counts, not half of its filled cells", {0, 0, 1, 0, -1, -1, -1, -1}, {}, -1},
    {"five 0s, one cell still empty", {0, 0, 1, 0, 0, 1, 0, -1}, {}, 0},
    {"an empty line", {-1, -1, -1, -1, -1, -1, -1, -1}, {}, -1},
    {"two runs of 10, half each", {0, 1, 1, 0, 1, 1, 1, 0, 0, 0}, {{4, 6, 1}, {7, 9, 0}}, -1},
    {"a legal row of 10", {0, 1, 1, 0, 0, 1, 1, 0, 0, 1}, {}, -1},
    {"a run of four ends 12", {1, 0, 1, 0, 1, 0, 1, 0, 1, 1, 1, 1}, {{8, 11, 1}}, 1},
    {"seven of 14, half", {0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 1, 0}, {}, -1},
    {"eight of 14", {1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 1, 0, 1}, {}, 1},
    {"a run in the middle of 14",
     {0, 1, 0, 0, 0, 1, -1, -1, -1, -1, -1, -1, -1, -1},
     {{2, 4, 0}},
     -1},
    // Boards of odd size: more than half is half rounded up.
    {"four of seven", {0, 1, 0, 1, 0, 1, 0}, {}, 0},
    {"three and three of seven", {0, 1, 0, 1, 1, 0, -1}, {}, -1},
    {"three of five, in a run", {1, 1, 1, 0, -1}, {{0, 2, 1}}, 1},
};

TEST(RuleBreaks, LinesBreakAlikeAsRowsAndAsColumns) {
    for (const LineCase& c : kLines)
        for (const bool inRow : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (inRow ? " (row)" : " (column)"));
            const int index = static_cast<int>(c.line.size()) / 2;
            const RuleBreaks breaks(boardWithLine(c.line, inRow, index));
            std::vector<Stretch> runs;
            for (const Span& s : c.runs)
                runs.push_back({inRow, index, s.first, s.last, s.digit});
            EXPECT_EQ(breaks.runs(), runs);
            std::vector<Stretch> crowded;
            if (c.crowdedDigit >= 0)
                crowded.push_back(
                    {inRow, index, 0, static_cast<int>(c.line.size()) - 1, c.crowdedDigit});
            EXPECT_EQ(breaks.crowded(), crowded);
            EXPECT_EQ(breaks.none(), runs.empty() && crowded.empty());
            for (int i = 0; i < static_cast<int>(c.line.size()); ++i) {
                bool inside = false;
                for (const Span& s : c.runs)
                    inside = inside || (i >= s.first && i <= s.last);
                EXPECT_EQ(inRow ? breaks.inRun(index, i) : breaks.inRun(i, index), inside) << i;
                // Cells off the line are in no run.
                EXPECT_FALSE(inRow ? breaks.inRun(index + 1, i) : breaks.inRun(i, index + 1));
            }
        }
}

TEST(RuleBreaks, RowsAndColumnsOfOneBoardAreReportedTogether) {
    // Row 0 and column 3 share their run's corner; column 0 has too many 1s.
    const Grid grid({{1, 0, 0, 0}, {1, 0, 1, 0}, {0, 1, -1, 0}, {1, -1, -1, 1}}, 4, 4);
    const RuleBreaks breaks(grid);
    EXPECT_EQ(breaks.runs(), (std::vector<Stretch>{{true, 0, 1, 3, 0}, {false, 3, 0, 2, 0}}));
    EXPECT_EQ(breaks.crowded(),
              (std::vector<Stretch>{{true, 0, 0, 3, 0}, {false, 0, 0, 3, 1}, {false, 3, 0, 3, 0}}));
    EXPECT_TRUE(breaks.inRun(0, 3));
    EXPECT_TRUE(breaks.inRun(2, 3));
    EXPECT_FALSE(breaks.inRun(0, 0));
    EXPECT_FALSE(breaks.inRun(3, 3));
}

TEST(RuleBreaks, AWrongButLegalBoardAndTheSolutionsShowNone) {
    // Not the stored solution, yet no rule is broken: nothing to mark.
    const Grid wrong({{1, 0, 1, 0}, {0, 1, 0, 1}, {1, 0, 0, 1}, {0, 1, 1, 0}}, 4, 4);
    EXPECT_TRUE(RuleBreaks(wrong).none());
    EXPECT_TRUE(RuleBreaks(*rules_testing::levelOne().binarySolutionGrid()).none());
    EXPECT_TRUE(RuleBreaks().none());
}

TEST(RuleBreaks, AMoveMakesABreakAndTheNextMendsIt) {
    auto s = rules_testing::binarySession();
    rules_testing::startPlay(*s);
    const auto& board = static_cast<const binary::BinaryBoard&>(s->board());
    // Row 1 starts "-1,-1,0,0,1": a 0 in its second cell makes three 0s.
    ASSERT_EQ(board.value(9), -1);
    ASSERT_EQ(board.value(10), 0);
    ASSERT_EQ(board.value(11), 0);
    EXPECT_TRUE(RuleBreaks(board.player()).none());
    s->release(9, Qt::LeftButton);
    EXPECT_EQ(RuleBreaks(board.player()).runs(), (std::vector<Stretch>{{true, 1, 1, 3, 0}}));
    s->release(9, Qt::LeftButton);
    EXPECT_TRUE(RuleBreaks(board.player()).none());
}

// Two full rows (or columns) alike break the rule that every line differs: both are
// marked once full, never a line still open, never a row for a column it matches.
TEST(RuleBreaks, FullLinesAlikeAreMarkedBoth) {
    const int _ = -1;
    const struct {
        const char* what;
        std::vector<std::vector<int>> cells;
        std::vector<Stretch> twins;
    } cases[] = {
        {"rows 3 and 5 both 001011",
         {{1, 1, 0, 1, 0, 0},
          {0, 1, 1, 0, 1, 0},
          {0, 0, 1, 0, 1, 1},
          {1, 0, 0, 1, 0, 1},
          {0, 0, 1, 0, 1, 1},
          {1, 1, 0, 1, 0, 0}},
         // Rows 1 and 6 are alike too, and so are columns 1 and 4, 3 and 5.
         {{true, 0, 0, 5, -1},
          {true, 2, 0, 5, -1},
          {true, 4, 0, 5, -1},
          {true, 5, 0, 5, -1},
          {false, 0, 0, 5, -1},
          {false, 2, 0, 5, -1},
          {false, 3, 0, 5, -1},
          {false, 4, 0, 5, -1}}},
        {"the same board, a cell still open in one line of every pair",
         {{1, 1, 0, 1, 0, 0},
          {0, 1, 1, 0, 1, 0},
          {0, 0, 1, 0, 1, 1},
          {1, 0, 0, 1, 0, 1},
          {_, 0, 1, 0, 1, 1},
          {1, 1, _, 1, 0, 0}},
         {}},
        {"columns alike",
         {{1, 1, 0, 0}, {0, 0, 1, 1}, {1, 1, 0, 0}, {0, 0, 1, 1}},
         {{true, 0, 0, 3, -1},
          {true, 1, 0, 3, -1},
          {true, 2, 0, 3, -1},
          {true, 3, 0, 3, -1},
          {false, 0, 0, 3, -1},
          {false, 1, 0, 3, -1},
          {false, 2, 0, 3, -1},
          {false, 3, 0, 3, -1}}},
        {"a row like a column is no twin",
         {{1, 0, 1, 0}, {0, 1, 0, 1}, {1, 0, 0, 1}, {0, 1, 1, 0}},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int n = static_cast<int>(c.cells.size());
        const RuleBreaks breaks(Grid(c.cells, n, n));
        EXPECT_EQ(breaks.twins(), c.twins);
        EXPECT_EQ(breaks.none(),
                  c.twins.empty() && breaks.runs().empty() && breaks.crowded().empty());
    }
}

} // namespace
