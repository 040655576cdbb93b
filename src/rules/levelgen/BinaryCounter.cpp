/*
 * Finds complete binary boards by backtracking over rows. Building a Search runs it to its end:
 * the constructor turns the pattern list and the puzzle's givens into tables, place() descends one
 * row per call, and finish() judges each full stack of rows. The callers then read the count or
 * the first board found, and differ in the limit, the shuffling and the steps they allow.
 */
#include "rules/levelgen/BinaryCounter.h"

#include "rules/levelgen/LinePatterns.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace levelgen {

namespace {

// A set of column patterns, by index into the pattern list.
using PatternSet = std::vector<std::uint64_t>;

bool intersects(const PatternSet& a, const PatternSet& b) {
    for (std::size_t w = 0; w < a.size(); ++w) {
        if ((a[w] & b[w]) != 0) {
            return true;
        }
    }
    return false;
}

class Search {
public:
    // Members initialise in declaration order, so patterns_ must stay declared before words_, and
    // words_ before withDigit_. The word count rounds up: 65 patterns need (65 + 63) / 64 = 2
    // words.
    Search(const BinaryBoard& puzzle, int limit, Random* order, long long steps = 0)
        : n_(puzzle.size()), limit_(limit), order_(order), stepsLeft_(steps),
          patterns_(LinePatterns::of(n_)), words_((patterns_.size() + 63) / 64),
          withDigit_(n_, std::vector<PatternSet>(2, PatternSet(words_, 0))), rowChoices_(n_),
          rows_(n_, 0) {
        for (std::size_t p = 0; p < patterns_.size(); ++p) {
            for (int row = 0; row < n_; ++row) {
                const int digit = (patterns_[p] >> row) & 1;
                withDigit_[row][digit][p / 64] |= std::uint64_t{1} << (p % 64);
            }
        }
        std::vector<PatternSet> columns(n_, PatternSet(words_, 0));
        for (int col = 0; col < n_; ++col) {
            const std::uint32_t filled = puzzle.filledMask(col, true);
            const std::uint32_t ones = puzzle.onesMask(col, true);
            for (std::size_t p = 0; p < patterns_.size(); ++p) {
                // One comparison covers both digits: a filled 1 must be 1 and a filled 0 must be
                // 0, while empty cells are masked out.
                if ((patterns_[p] & filled) == ones) {
                    columns[col][p / 64] |= std::uint64_t{1} << (p % 64);
                }
            }
        }
        for (int row = 0; row < n_; ++row) {
            const std::uint32_t filled = puzzle.filledMask(row, false);
            const std::uint32_t ones = puzzle.onesMask(row, false);
            for (const std::uint32_t pattern : patterns_) {
                if ((pattern & filled) == ones) {
                    rowChoices_[row].push_back(pattern);
                }
            }
        }
        place(0, columns);
    }

    int found() const { return found_; }
    const std::vector<std::uint32_t>& firstRows() const { return firstRows_; }

private:
    void place(int row, const std::vector<PatternSet>& columns) {
        // Zero means no limit, so running out is kept in outOfSteps_ rather than read from the
        // counter. The call that reaches 0 does no work: 24 steps give 23 working calls.
        if (stepsLeft_ > 0 && --stepsLeft_ == 0) {
            outOfSteps_ = true;
        }
        if (outOfSteps_) {
            return;
        }
        if (row == n_) {
            finish();
            return;
        }
        // Which digits each column still allows in this row.
        std::uint32_t may0 = 0;
        std::uint32_t may1 = 0;
        for (int col = 0; col < n_; ++col) {
            // A column whose set is empty gets neither bit, so every row pattern is then refused
            // below.
            if (intersects(columns[col], withDigit_[row][0])) {
                may0 |= std::uint32_t{1} << col;
            }
            if (intersects(columns[col], withDigit_[row][1])) {
                may1 |= std::uint32_t{1} << col;
            }
        }
        const std::uint32_t full = LinePatterns::full(n_);
        std::vector<std::uint32_t> choices = rowChoices_[row];
        if (order_ != nullptr) {
            order_->shuffle(choices);
        }
        std::vector<PatternSet> next(n_, PatternSet(words_));
        for (const std::uint32_t pattern : choices) {
            if ((pattern & ~may1) != 0 || (~pattern & full & ~may0) != 0) {
                continue;
            }
            // Only the first `row` entries belong to the current branch; later ones may be left
            // over from abandoned branches.
            if (std::find(rows_.begin(), rows_.begin() + row, pattern) != rows_.begin() + row) {
                continue;
            }
            for (int col = 0; col < n_; ++col) {
                const PatternSet& keep = withDigit_[row][(pattern >> col) & 1];
                for (std::size_t w = 0; w < words_; ++w) {
                    // Every word is overwritten, so one buffer serves all sibling patterns, while
                    // `columns` stays intact for the next one.
                    next[col][w] = columns[col][w] & keep[w];
                }
            }
            rows_[row] = pattern;
            place(row + 1, next);
            if (found_ >= limit_ || outOfSteps_) {
                return;
            }
        }
    }

    // Column balance and runs need no check here: after the last row each column's set still holds
    // the one pattern its cells spell. Equal columns can still occur, so the rows are transposed
    // and sorted to bring duplicates side by side.
    void finish() {
        std::vector<std::uint32_t> spelled(n_, 0);
        for (int row = 0; row < n_; ++row) {
            for (int col = 0; col < n_; ++col) {
                spelled[col] |= ((rows_[row] >> col) & 1) << row;
            }
        }
        std::sort(spelled.begin(), spelled.end());
        if (std::adjacent_find(spelled.begin(), spelled.end()) != spelled.end()) {
            return;
        }
        if (found_ == 0) {
            firstRows_ = rows_;
        }
        ++found_;
    }

    int n_;
    int limit_;
    Random* order_;
    long long stepsLeft_; // 0: no limit
    bool outOfSteps_ = false;
    const std::vector<std::uint32_t>& patterns_;
    std::size_t words_;
    std::vector<std::vector<PatternSet>> withDigit_; // [row][digit]
    std::vector<std::vector<std::uint32_t>> rowChoices_;
    std::vector<std::uint32_t> rows_;
    std::vector<std::uint32_t> firstRows_;
    int found_ = 0;
};

std::optional<BinaryBoard> boardOf(const Search& search, int size) {
    if (search.found() == 0) {
        return std::nullopt;
    }
    BinaryBoard board(size);
    for (int row = 0; row < size; ++row) {
        board.setLine(row, false, LinePatterns::full(size), search.firstRows()[row]);
    }
    return board;
}

} // namespace

int BinaryCounter::countSolutions(const BinaryBoard& puzzle, int limit) {
    return Search(puzzle, limit, nullptr).found();
}

std::optional<BinaryBoard> BinaryCounter::randomSolution(int size, Random& order) {
    return boardOf(Search(BinaryBoard(size), 1, &order), size);
}

BinaryBoard BinaryCounter::randomSolutionSoon(int size, Random& order) {
    // A random search sometimes wanders into a corner with no way out for a long time;
    // a fresh start is then far quicker than the way out.
    for (int start = 0; start < 64; ++start) {
        // `order` carries on from one start to the next instead of replaying its sequence. Size 6
        // allows 24 steps, while a search without a wrong turn takes 7 calls.
        if (auto board = boardOf(Search(BinaryBoard(size), 1, &order, 4LL * size), size)) {
            return *board;
        }
    }
    // With no shuffling and no step limit this search is exhaustive, so the dereference holds for
    // every size that has a valid board.
    return *boardOf(Search(BinaryBoard(size), 1, nullptr), size);
}

} // namespace levelgen
