#include "rules/levelgen/PipeCounter.h"

#include "rules/levelgen/PipeTiles.h"

#include <algorithm>
#include <stdexcept>

namespace levelgen {

namespace {

// Frontier before a cell (r, c): bit k (k < cols) is an end reaching down into row r
// (k >= c) or into row r + 1 (k < c); bit `cols` is an end reaching right into (r, c).
class Frontier {
public:
    explicit Frontier(const PipeBoard& board) : rows_(board.rows()), cols_(board.cols()) {}

    int states() const { return 1 << (cols_ + 1); }

    // The frontier after placing `code` at `cell`, or -1 when it does not fit.
    int step(int cell, int state, int code) const {
        const int row = cell / cols_;
        const int col = cell % cols_;
        const int sides = PipeTiles::sides(code);
        const bool fromAbove = (state >> col) & 1;
        const bool fromLeft = (state >> cols_) & 1;
        if (((sides & PipeTiles::Top) != 0) != fromAbove ||
            ((sides & PipeTiles::Left) != 0) != fromLeft) {
            return -1;
        }
        const bool down = (sides & PipeTiles::Bottom) != 0;
        const bool right = (sides & PipeTiles::Right) != 0;
        if ((down && row == rows_ - 1) || (right && col == cols_ - 1)) {
            return -1;
        }
        int next = state & ~(1 << col) & ~(1 << cols_);
        return next | (down << col) | (right << cols_);
    }

private:
    int rows_;
    int cols_;
};

std::uint64_t plus(std::uint64_t a, std::uint64_t b) {
    return std::min(a + b, PipeCounter::many); // both are at most `many`, so no overflow
}

std::uint64_t times(std::uint64_t a, std::uint64_t b) {
    if (a == 0 || b == 0) {
        return 0;
    }
    return a > PipeCounter::many / b ? PipeCounter::many : std::min(a * b, PipeCounter::many);
}

} // namespace

PipeCounter::PipeCounter(const PipeBoard& board) : board_(board) {
    if (board.cols() > 20) {
        throw std::invalid_argument("pipes board too wide to count");
    }
    const Frontier frontier(board);
    const int cells = board.cellCount();
    const int states = frontier.states();
    std::vector<std::vector<int>> codes(cells);
    for (int cell = 0; cell < cells; ++cell) {
        codes[cell] = PipeTiles::orientations(board.cell(cell));
    }
    // before[i][s]: ways to fill cells 0..i-1 ending in frontier s.
    std::vector<std::vector<std::uint64_t>> before(cells + 1,
                                                   std::vector<std::uint64_t>(states, 0));
    before[0][0] = 1;
    for (int cell = 0; cell < cells; ++cell) {
        for (int state = 0; state < states; ++state) {
            if (before[cell][state] == 0) {
                continue;
            }
            for (const int code : codes[cell]) {
                const int next = frontier.step(cell, state, code);
                if (next >= 0) {
                    before[cell + 1][next] = plus(before[cell + 1][next], before[cell][state]);
                }
            }
        }
    }
    total_ = before[cells][0];
    // after[s]: ways to fill cells i..end from frontier s, swept backwards.
    std::vector<std::uint64_t> after(states, 0);
    after[0] = 1;
    byCode_.assign(cells, std::vector<std::uint64_t>(PipeTiles::CodeCount, 0));
    for (int cell = cells - 1; cell >= 0; --cell) {
        std::vector<std::uint64_t> earlier(states, 0);
        for (int state = 0; state < states; ++state) {
            for (const int code : codes[cell]) {
                const int next = frontier.step(cell, state, code);
                if (next < 0 || after[next] == 0) {
                    continue;
                }
                earlier[state] = plus(earlier[state], after[next]);
                byCode_[cell][code] =
                    plus(byCode_[cell][code], times(before[cell][state], after[next]));
            }
        }
        after = std::move(earlier);
    }
}

std::uint64_t PipeCounter::orientationsWith(int cell, int code) const {
    return PipeTiles::validCode(code) ? byCode_.at(cell)[code] : 0;
}

std::vector<int> PipeCounter::undecidedCells() const {
    std::vector<int> cells;
    for (int cell = 0; cell < board_.cellCount(); ++cell) {
        int shown = 0;
        for (const std::uint64_t ways : byCode_[cell]) {
            shown += ways > 0;
        }
        if (shown > 1) {
            cells.push_back(cell);
        }
    }
    return cells;
}

} // namespace levelgen
