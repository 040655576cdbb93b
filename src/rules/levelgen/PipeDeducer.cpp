#include "rules/levelgen/PipeDeducer.h"

#include "rules/levelgen/PipeTiles.h"

#include <algorithm>
#include <array>
#include <bit>

namespace levelgen {

namespace {

using Reasoning = PipeDeducer::Reasoning;

constexpr std::array<int, 4> allSides = {PipeTiles::Top, PipeTiles::Right, PipeTiles::Bottom,
                                         PipeTiles::Left};

// What is known of the board: per cell the turns still possible (as side masks), and
// per cell side whether a pipe must cross it, must not, or may.
class State {
public:
    explicit State(const PipeBoard& board) : rows_(board.rows()), cols_(board.cols()) {
        turns_.resize(static_cast<size_t>(cells()));
        for (int cell = 0; cell < cells(); ++cell) {
            for (const int code : PipeTiles::orientations(board.cell(cell))) {
                turns_[static_cast<size_t>(cell)].push_back(PipeTiles::sides(code));
            }
        }
    }

    int cells() const { return rows_ * cols_; }
    int neighbour(int cell, int side) const {
        return PipeTiles::neighbour(cell, side, rows_, cols_);
    }
    const std::vector<int>& turns(int cell) const { return turns_[static_cast<size_t>(cell)]; }
    bool settled(int cell) const { return turns(cell).size() == 1; }
    bool broken() const { return broken_; }
    bool done() const {
        for (int cell = 0; cell < cells(); ++cell) {
            if (!settled(cell)) {
                return false;
            }
        }
        return true;
    }

    // Sides of the cell every remaining turn opens, and sides none opens.
    int surelyOpen(int cell) const {
        int all = 15;
        for (const int t : turns(cell)) {
            all &= t;
        }
        return all;
    }
    int surelyClosed(int cell) const {
        int any = 0;
        for (const int t : turns(cell)) {
            any |= t;
        }
        return 15 & ~any;
    }

    // Keeps the turns that `fits` accepts; true when some went.
    template <typename Fits> bool keep(int cell, Fits fits) {
        std::vector<int>& list = turns_[static_cast<size_t>(cell)];
        const size_t before = list.size();
        list.erase(std::remove_if(list.begin(), list.end(), [&](int t) { return !fits(t); }),
                   list.end());
        broken_ = broken_ || list.empty();
        return list.size() != before;
    }

    // A tile's turns that fit the edge of the board and its settled neighbours, or with
    // `chains` every neighbour's sides that all its own remaining turns agree on; true
    // when some went.
    bool fitNeighbours(int cell, bool chains) {
        int mustOpen = 0;
        int mustClose = 0;
        for (const int side : allSides) {
            const int next = neighbour(cell, side);
            if (next < 0) {
                mustClose |= side;
                continue;
            }
            if (!chains && !settled(next)) {
                continue;
            }
            const int back = PipeTiles::opposite(side);
            if (surelyOpen(next) & back) {
                mustOpen |= side;
            }
            if (surelyClosed(next) & back) {
                mustClose |= side;
            }
        }
        return keep(cell,
                    [&](int t) { return (t & mustOpen) == mustOpen && (t & mustClose) == 0; });
    }

    // One sweep over the open tiles in reading order; true when some turn went.
    bool sweep(bool chains) {
        bool any = false;
        for (int cell = 0; cell < cells() && !broken_; ++cell) {
            any |= !settled(cell) && fitNeighbours(cell, chains);
        }
        return any;
    }

    // Whether the network of the cell turned as `turn`, with its sure pipes only, is
    // closed off from the rest of the board while not covering it, or (with `noLoops`)
    // runs round in a loop.
    bool cutOff(int start, int turn, bool noLoops) const {
        std::vector<int> from(static_cast<size_t>(cells()), -2);
        std::vector<int> stack{start};
        from[static_cast<size_t>(start)] = -1;
        int reached = 0;
        bool open = false;
        while (!stack.empty()) {
            const int cell = stack.back();
            stack.pop_back();
            ++reached;
            const int sure = cell == start ? turn : surelyOpen(cell);
            if (cell != start && (sure | surelyClosed(cell)) != 15) {
                open = true; // a side still undecided may lead on
            }
            for (const int side : allSides) {
                if (!(sure & side)) {
                    continue;
                }
                const int next = neighbour(cell, side);
                if (next < 0) {
                    continue;
                }
                if (from[static_cast<size_t>(next)] == -2) {
                    from[static_cast<size_t>(next)] = cell;
                    stack.push_back(next);
                } else if (noLoops && from[static_cast<size_t>(cell)] != next) {
                    return true;
                }
            }
        }
        return !open && reached < cells();
    }

private:
    std::vector<std::vector<int>> turns_;
    int rows_;
    int cols_;
    bool broken_ = false;
};

class Deduction {
public:
    Deduction(const PipeBoard& board, Reasoning upTo) : state_(board) {
        int ends = 0;
        for (int cell = 0; cell < board.cellCount(); ++cell) {
            ends += std::popcount(static_cast<unsigned>(PipeTiles::sides(board.cell(cell))));
        }
        // As many joints as a tree of the cells has: one network of them has no loop.
        noLoops_ = ends / 2 == board.cellCount() - 1;
        bool moved = true;
        while (moved && !state_.broken() && !state_.done()) {
            ++result_.passes;
            moved = true;
            if (state_.sweep(false)) {
                note(Reasoning::Neighbours);
            } else if (upTo >= Reasoning::Chains && state_.sweep(true)) {
                note(Reasoning::Chains);
            } else if (upTo >= Reasoning::Network && network()) {
                note(Reasoning::Network);
            } else {
                moved = false;
            }
        }
        result_.contradiction = state_.broken();
        result_.solved = !state_.broken() && state_.done();
        result_.board = board;
        for (int cell = 0; cell < board.cellCount(); ++cell) {
            if (state_.settled(cell)) {
                result_.board.setCell(cell, PipeTiles::codeFor(state_.turns(cell).front()));
            } else {
                result_.open.push_back(cell);
            }
        }
        if (result_.solved && result_.board.census().components != 1) {
            result_.solved = false;
            result_.contradiction = true;
        }
    }

    PipeDeducer::Result take() { return std::move(result_); }

private:
    void note(Reasoning used) { result_.hardest = std::max(result_.hardest, used); }

    // Rules out each turn that would close off part of the network, or close a loop.
    bool network() {
        bool any = false;
        for (int cell = 0; cell < state_.cells() && !state_.broken(); ++cell) {
            if (state_.settled(cell)) {
                continue;
            }
            any |= state_.keep(cell, [&](int t) { return !state_.cutOff(cell, t, noLoops_); });
        }
        return any;
    }

    State state_;
    bool noLoops_ = false;
    PipeDeducer::Result result_;
};

} // namespace

PipeDeducer::Result PipeDeducer::deduce(const PipeBoard& board, Reasoning upTo) {
    return Deduction(board, upTo).take();
}

} // namespace levelgen
