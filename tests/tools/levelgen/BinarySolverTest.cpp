/*
 * Checks the binary puzzle code against a brute-force solver written here with plain strings, so
 * the two share only the board type. Text lines that pass the digit rules feed a row-by-row
 * search, and its solution list gives the expected counts and digits for the counter and the
 * deducer. Partly filled puzzles come from a seeded random solution with cells emptied, which
 * means they have at least one solution and repeat from run to run. Hand-written boards cover the
 * named rule violations, malformed text, clashing givens and the deduction that needs two lines to
 * differ.
 */
#include "rules/levelgen/BinaryBoard.h"
#include "rules/levelgen/BinaryCounter.h"
#include "rules/levelgen/BinaryDeducer.h"
#include "rules/levelgen/BinaryRules.h"
#include "rules/levelgen/LinePatterns.h"
#include "rules/levelgen/Random.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace levelgen;

namespace {

// A slow, plain reference: every line spelled out as text, checked digit by digit.
bool lineKeepsRules(const std::string& line) {
    // Three equal neighbours fail at once; balance is tested at the end, so an odd length can
    // never pass. "0110" gives ones = 2 and 2 * 2 == 4, while "0111" already fails at i = 3.
    int ones = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        ones += line[i] == '1';
        // The i >= 2 test must come first, since it keeps line[i - 2] from indexing before the
        // start.
        if (i >= 2 && line[i] == line[i - 1] && line[i] == line[i - 2]) {
            return false;
        }
    }
    return ones * 2 == static_cast<int>(line.size());
}

// Every solution of `puzzle`, found by trying each valid row text for each row.
class ReferenceSolver {
public:
    // The whole search runs in the constructor, so the solutions are ready as soon as the object
    // exists. Work grows quickly with size: 1 << n_ candidate lines are built first, then combined
    // row by row.
    explicit ReferenceSolver(const BinaryBoard& puzzle) : puzzle_(puzzle), n_(puzzle.size()) {
        for (int bits = 0; bits < (1 << n_); ++bits) {
            std::string line;
            for (int i = 0; i < n_; ++i) {
                // Bit i becomes character i, so the lowest bit is the leftmost cell: bits = 5 with
                // n_ = 4 gives "1010". Solutions are therefore found in the order of these
                // numbers, not in alphabetical order.
                line += (bits >> i) & 1 ? '1' : '0';
            }
            if (lineKeepsRules(line)) {
                lines_.push_back(line);
            }
        }
        std::vector<std::string> rows;
        solve(rows);
    }

    // The reference points into the solver. A caller that builds a temporary solver must copy the
    // list or finish with it in the same expression.
    const std::vector<std::vector<std::string>>& solutions() const { return solutions_; }

private:
    // Backtracking over rows: `rows` holds the choices made so far, and its length is the row to
    // fill next. Each push is matched by a pop, so the caller gets its prefix back unchanged.
    void solve(std::vector<std::string>& rows) {
        const int row = static_cast<int>(rows.size());
        if (row == n_) {
            check(rows);
            return;
        }
        for (const std::string& line : lines_) {
            bool fits = true;
            for (int col = 0; col < n_ && fits; ++col) {
                const int given = puzzle_.at(row, col);
                // An empty cell accepts either digit; a given must equal the line's character
                // turned into 0 or 1. The loop condition stops at the first mismatch.
                fits = given == BinaryBoard::Empty || given == line[col] - '0';
            }
            if (fits) {
                rows.push_back(line);
                // Pruning only drops prefixes that no later row could repair, so no solution is
                // lost. Equal rows and equal columns are left to check().
                if (columnsMayStillWork(rows)) {
                    solve(rows);
                }
                rows.pop_back();
            }
        }
    }

    // No column has more than half its cells of one digit or three equal digits so far.
    bool columnsMayStillWork(const std::vector<std::string>& rows) const {
        const std::size_t k = rows.size();
        for (int col = 0; col < n_; ++col) {
            int ones = 0;
            for (const std::string& row : rows) {
                ones += row[col] == '1';
            }
            const int zeros = static_cast<int>(k) - ones;
            // Compares with half of the full height, not of the rows placed so far. With n_ = 6,
            // three ones pass (6 > 6 is false) and a fourth fails (8 > 6).
            if (ones * 2 > n_ || zeros * 2 > n_) {
                return false;
            }
            // Only the newest three rows need a look, because earlier triples were rejected when
            // their third row was added.
            if (k >= 3 && rows[k - 1][col] == rows[k - 2][col] &&
                rows[k - 1][col] == rows[k - 3][col]) {
                return false;
            }
        }
        return true;
    }

    // Final test of a full grid. Rows came from lines_ and already keep the digit rules, so only
    // the columns are tested for them, and then both directions for duplicates.
    void check(const std::vector<std::string>& rows) {
        std::vector<std::string> columns(n_);
        for (int col = 0; col < n_; ++col) {
            for (int row = 0; row < n_; ++row) {
                columns[col] += rows[row][col];
            }
            if (!lineKeepsRules(columns[col])) {
                return;
            }
        }
        // Runs after the first loop so that the columns are complete; starting b at a + 1 compares
        // each pair once.
        for (int a = 0; a < n_; ++a) {
            for (int b = a + 1; b < n_; ++b) {
                if (rows[a] == rows[b] || columns[a] == columns[b]) {
                    return;
                }
            }
        }
        solutions_.push_back(rows);
    }

    const BinaryBoard& puzzle_;
    int n_;
    std::vector<std::string> lines_;
    std::vector<std::vector<std::string>> solutions_;
};

// A solved board with `blanks` cells emptied at random.
BinaryBoard randomPuzzle(int size, int blanks, std::uint32_t seed) {
    // One generator drives both the solution and the choice of blanks, so size, blanks and seed
    // fix the puzzle. `blanks` must not exceed the cell count, and `size` must be one for which a
    // solution is found, as the optional is dereferenced directly.
    Random random(seed);
    BinaryBoard board = *BinaryCounter::randomSolution(size, random);
    std::vector<int> cells(board.cellCount());
    for (int i = 0; i < board.cellCount(); ++i) {
        cells[i] = i;
    }
    // Shuffling the distinct indices and taking the first `blanks` of them empties exactly that
    // many cells, with no repeats.
    random.shuffle(cells);
    for (int i = 0; i < blanks; ++i) {
        board.setCell(cells[i], BinaryBoard::Empty);
    }
    return board;
}

} // namespace

TEST(LinePatterns, AreExactlyTheLinesThatKeepTheRules) {
    for (const int n : {4, 6, 8, 14}) {
        std::size_t expected = 0;
        // Tries each of the 2^n bit patterns, 16384 for n = 14. For n = 4 six lines survive: the
        // balanced ones, none of which has room for a triple.
        for (std::uint32_t bits = 0; bits < (1u << n); ++bits) {
            std::string line;
            for (int i = 0; i < n; ++i) {
                line += (bits >> i) & 1 ? '1' : '0';
            }
            expected += lineKeepsRules(line);
            EXPECT_EQ(LinePatterns::valid(bits, n), lineKeepsRules(line)) << line;
        }
        EXPECT_EQ(LinePatterns::of(n).size(), expected) << n;
    }
    // An odd length cannot be split evenly between two digits, so it must be refused rather than
    // give an empty list.
    EXPECT_THROW(LinePatterns::of(7), std::invalid_argument);
}

TEST(BinaryRules, NameEachBrokenRule) {
    struct Case {
        const char* board;
        const char* problem; // empty: a valid solution
    };
    // Boards are 4 by 4, listed row by row. Some break more than one rule: the third also has
    // equal columns 0 and 1.
    const std::vector<Case> cases = {
        {"0,1,1,0,1,0,0,1,0,0,1,1,1,1,0,0", ""},
        {"0,1,1,0,1,0,0,1,0,1,1,0,1,0,0,1", "row 0 equals row 2"},
        {"0,0,1,1,1,1,0,0,0,0,1,1,1,1,0,0", "row 0 equals row 2"},
        {"0,1,0,1,1,0,1,0,1,0,1,0,0,1,0,1", "column 0 equals column 2"},
        {"1,1,1,0,0,0,0,1,1,0,1,0,0,1,0,1",
         "row 0 is unbalanced or has three equal digits in a row"},
        {"0,1,1,0,1,0,0,1,0,0,1,1,1,1,0,-1", "board has empty cells"},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> problems =
            BinaryRules::violations(BinaryBoard::fromCsv(c.board, 4));
        if (std::string(c.problem).empty()) {
            // The streamed text is evaluated only when the check fails, so front() is not called
            // on an empty list.
            EXPECT_TRUE(problems.empty()) << c.board << ": " << problems.front();
        } else {
            // Looks for the expected message among the others instead of comparing whole lists,
            // because a board can report several problems.
            EXPECT_NE(std::find(problems.begin(), problems.end(), c.problem), problems.end())
                << c.board;
        }
    }
}

TEST(BinaryBoard, RejectsMalformedLists) {
    // Too few values, a digit other than 0 or 1, a space and an empty field must each throw. The
    // round trip at the end shows that -1 is accepted and written back unchanged.
    EXPECT_THROW(BinaryBoard::fromCsv("0,1,1", 2), std::invalid_argument);
    EXPECT_THROW(BinaryBoard::fromCsv("0,1,2,1", 2), std::invalid_argument);
    EXPECT_THROW(BinaryBoard::fromCsv("0,1, 1,0", 2), std::invalid_argument);
    EXPECT_THROW(BinaryBoard::fromCsv("0,1,,0", 2), std::invalid_argument);
    EXPECT_EQ(BinaryBoard::fromCsv("0,-1,1,0", 2).toCsv(), "0,-1,1,0");
}

TEST(BinaryCounter, CountsLikeTheReferenceOnEmptyBoards) {
    for (const int n : {2, 4, 6}) {
        const BinaryBoard empty(n);
        const int expected = static_cast<int>(ReferenceSolver(empty).solutions().size());
        // More than one solution is needed here, or the limit of 2 below would prove nothing. Size
        // 2 just meets this with its two boards, 01/10 and 10/01.
        EXPECT_GT(expected, 1) << n;
        EXPECT_EQ(BinaryCounter::countSolutions(empty, 1000000), expected) << n;
        EXPECT_EQ(BinaryCounter::countSolutions(empty, 2), 2) << "stops at the limit";
    }
}

TEST(BinaryCounter, CountsLikeTheReferenceOnPartlyFilledBoards) {
    struct Case {
        int size;
        int blanks;
        std::uint32_t seed;
    };
    // Size, blanks, seed. The sixth-size boards go from 26 givens down to 3, and the last board of
    // size 8 keeps 12 of 64.
    const std::vector<Case> cases = {{6, 10, 1}, {6, 20, 2}, {6, 26, 3}, {6, 30, 4},
                                     {6, 33, 5}, {8, 40, 6}, {8, 48, 7}, {8, 52, 8}};
    for (const Case& c : cases) {
        const BinaryBoard puzzle = randomPuzzle(c.size, c.blanks, c.seed);
        const int expected = static_cast<int>(ReferenceSolver(puzzle).solutions().size());
        EXPECT_GE(expected, 1);
        EXPECT_EQ(BinaryCounter::countSolutions(puzzle, 100000), expected) << puzzle.toCsv();
    }
}

TEST(BinaryCounter, FindsNothingWhereTheGivensClash) {
    // A given triple in the top row.
    BinaryBoard puzzle(6);
    for (int col = 0; col < 3; ++col) {
        puzzle.set(0, col, 1);
    }
    // No filling of the other cells can undo the triple, so the count must be 0.
    EXPECT_EQ(BinaryCounter::countSolutions(puzzle, 2), 0);
}

TEST(BinaryCounter, RandomSolutionsKeepTheRulesAndDependOnTheSeed) {
    std::vector<std::string> seen;
    for (const std::uint32_t seed : {1u, 2u, 3u}) {
        for (const int n : {8, 14}) {
            Random random(seed);
            const auto board = BinaryCounter::randomSolution(n, random);
            ASSERT_TRUE(board.has_value());
            EXPECT_TRUE(BinaryRules::solved(*board)) << board->toCsv();
            seen.push_back(board->toCsv());
        }
    }
    // Sorting brings equal boards together, which adjacent_find needs. Sizes 8 and 14 give lists
    // of different length, so a duplicate could only come from two seeds.
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end());
}

TEST(BinaryDeducer, QuickRulesAloneFinishAnEasyPuzzle) {
    // Pairs, gaps and balance settle every empty cell here.
    const BinaryBoard puzzle = BinaryBoard::fromCsv("-1,-1,-1,-1,"
                                                    "-1,1,0,-1,"
                                                    "-1,1,0,1,"
                                                    "0,-1,1,-1",
                                                    4);
    const BinaryDeducer::Result result = BinaryDeducer::deduce(puzzle);
    ASSERT_TRUE(result.solved) << result.board.toCsv();
    EXPECT_EQ(result.byLinePatterns, 0);
    // Nine cells are open and all must be credited to the quick rules. Column 1 has 1,1 in rows 1
    // and 2, so rows 0 and 3 become 0; row 2 already has two ones, so its first cell is 0; the
    // rest follows.
    EXPECT_EQ(result.byQuickRules, puzzle.cellCount() - puzzle.filledCount());
    EXPECT_EQ(ReferenceSolver(puzzle).solutions().size(), 1u);
}

TEST(BinaryDeducer, NeverContradictsAnySolution) {
    // On puzzles with one or many solutions, every cell the deduction fills must hold
    // the same digit in all of them, and it finishes only when there is just one.
    int finished = 0;
    int needingPatterns = 0;
    for (std::uint32_t seed = 10; seed < 40; ++seed) {
        // Seeds 10 to 39 give 16 to 35 blanks: seed 20 empties 16 cells, and seed 39 empties 35,
        // leaving a single given.
        const int blanks = 16 + static_cast<int>(seed % 20);
        const BinaryBoard puzzle = randomPuzzle(6, blanks, seed);
        // `auto` without a reference copies the list before the temporary solver is destroyed.
        const auto solutions = ReferenceSolver(puzzle).solutions();
        const BinaryDeducer::Result result = BinaryDeducer::deduce(puzzle);
        // The puzzle was cut from a real solution, so a reported contradiction would be false.
        EXPECT_FALSE(result.contradiction);
        for (const auto& solution : solutions) {
            for (int r = 0; r < 6; ++r) {
                for (int c = 0; c < 6; ++c) {
                    const int filled = result.board.at(r, c);
                    if (filled != BinaryBoard::Empty) {
                        EXPECT_EQ(filled, solution[r][c] - '0') << puzzle.toCsv();
                    }
                }
            }
        }
        if (result.solved) {
            // Finishing a board that has several solutions would mean a digit was chosen without
            // proof.
            EXPECT_EQ(solutions.size(), 1u) << puzzle.toCsv();
            ++finished;
            needingPatterns += result.byLinePatterns > 0;
        }
    }
    // The sample must exercise both outcomes and the whole-line step.
    EXPECT_GT(finished, 0);
    // There are 30 puzzles, so at least one must stay unfinished.
    EXPECT_LT(finished, 30);
    EXPECT_GT(needingPatterns, 0);
}

TEST(BinaryDeducer, StopsWithoutGuessingOnAnOpenBoard) {
    const BinaryDeducer::Result result = BinaryDeducer::deduce(BinaryBoard(8));
    EXPECT_FALSE(result.solved);
    EXPECT_FALSE(result.contradiction);
    // Swapping 0 and 1 throughout a solution gives another solution, so no cell of an empty board
    // is forced and none may be filled.
    EXPECT_EQ(result.board.filledCount(), 0);
}

TEST(BinaryDeducer, ReportsAPuzzleWithoutSolution) {
    BinaryBoard puzzle(6);
    for (int col = 0; col < 3; ++col) {
        puzzle.set(0, col, 1);
    }
    const BinaryDeducer::Result result = BinaryDeducer::deduce(puzzle);
    EXPECT_FALSE(result.solved);
    // Both an open board and an impossible one end unsolved; this flag is what tells them apart.
    EXPECT_TRUE(result.contradiction);
}

TEST(BinaryDeducer, UsesTheRuleThatNoTwoLinesAreEqual) {
    // Row 1 could be 0101 or 0110 by itself; only the finished row 0 rules 0110 out.
    // Rows 2 and 3 may still swap, so the board keeps two solutions.
    const BinaryBoard puzzle = BinaryBoard::fromCsv("0,1,1,0,"
                                                    "0,1,-1,-1,"
                                                    "-1,-1,-1,-1,"
                                                    "-1,-1,-1,-1",
                                                    4);
    const auto solutions = ReferenceSolver(puzzle).solutions();
    // Fatal on a mismatch, because solutions[0] and solutions[1] are indexed below.
    ASSERT_EQ(solutions.size(), 2u);
    const BinaryDeducer::Result result = BinaryDeducer::deduce(puzzle);
    EXPECT_FALSE(result.solved);
    // Bit c stands for column c, so the row 0101, with ones in columns 1 and 3, reads as 2 + 8 =
    // 0b1010. The filled mask then shows that its zeros were deduced too, not left empty.
    EXPECT_EQ(result.board.onesMask(1, false), 0b1010u) << result.board.toCsv();
    EXPECT_EQ(result.board.filledMask(1, false), 0b1111u);
    EXPECT_EQ(solutions[0][1], "0101");
    EXPECT_EQ(solutions[1][1], "0101");
}
