#include "rules/picross/Line.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using picross::Cell;
using picross::Clue;
using picross::Line;
using picross::LineCells;

// A line written as text: '.' unknown, '#' filled, 'x' empty.
LineCells cells(const std::string& text) {
    LineCells out;
    for (const char c : text)
        out.push_back(c == '#' ? Cell::Filled : c == 'x' ? Cell::Empty : Cell::Unknown);
    return out;
}

std::string text(const LineCells& line) {
    std::string out;
    for (const Cell c : line)
        out += c == Cell::Filled ? '#' : c == Cell::Empty ? 'x' : '.';
    return out;
}

struct SettleCase {
    Clue clue;
    std::string before;
    std::string after; // empty: no arrangement fits
};

class LineSettle : public ::testing::TestWithParam<SettleCase> {};

TEST_P(LineSettle, SettlesWhatEveryArrangementAgreesOn) {
    const SettleCase& c = GetParam();
    LineCells line = cells(c.before);
    const Line::Outcome outcome = Line::settle(c.clue, line);
    if (c.after.empty()) {
        EXPECT_EQ(outcome, Line::Outcome::Contradiction);
        EXPECT_EQ(text(line), c.before) << "a contradiction leaves the line as it was";
        EXPECT_FALSE(Line::fits(c.clue, cells(c.before)));
        return;
    }
    EXPECT_EQ(text(line), c.after);
    EXPECT_EQ(outcome, c.after == c.before ? Line::Outcome::Unchanged : Line::Outcome::Changed);
    EXPECT_TRUE(Line::fits(c.clue, cells(c.before)));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LineSettle,
    ::testing::Values(
        // Overlap of a long run, and nothing from a short one.
        SettleCase{{4}, "......", "..##.."}, SettleCase{{2}, "......", "......"},
        // A full clue settles every cell; an empty clue empties the line.
        SettleCase{{2, 3}, "......", "##x###"}, SettleCase{{}, ".....", "xxxxx"},
        // A filled cell near the edge pulls its run in and empties what it cannot reach.
        SettleCase{{3}, ".#......", ".##.xxxx"},
        // Known empties split the room.
        SettleCase{{3}, "..x.....", "xxx..#.."},
        // Two runs: a cell that different runs fill in different arrangements is
        // filled all the same.
        SettleCase{{1, 1}, "#..", "#x#"}, SettleCase{{2, 1}, ".....", ".#..."},
        SettleCase{{1, 1}, "..#.", "#x#x"}, SettleCase{{1, 2}, "x.x..", "x#x##"},
        // A run that is complete closes with empties on both sides.
        SettleCase{{2}, "..##..", "xx##xx"},
        // Contradictions: too many filled, a run that cannot fit, a blank line filled.
        SettleCase{{1}, "#.#", ""}, SettleCase{{3}, ".x.x.", ""}, SettleCase{{}, "..#", ""},
        SettleCase{{2, 2}, "....", ""}));

TEST(LineClue, RunsOfFilledCellsInOrder) {
    EXPECT_EQ(Line::clueOf(cells("##x#xx###")), (Clue{2, 1, 3}));
    EXPECT_EQ(Line::clueOf(cells("xxxx")), Clue{});
    EXPECT_EQ(Line::clueOf(cells("####")), Clue{4});
    EXPECT_EQ(Line::clueOf(cells(".#.#")), (Clue{1, 1})) << "an unknown cell counts as empty";
}

} // namespace
