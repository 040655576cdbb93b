/*
 * Fills a board by repeated passes over its rows and columns, all working on the board inside
 * result_. quickForced() and patternPass() work out which empty cells are settled, apply() writes
 * them, and the constructor's loop picks the next pass. The loop ends when the board is full,
 * contradictory or stuck, and BinaryRules then decides whether it counts as solved.
 */
#include "rules/levelgen/BinaryDeducer.h"

#include "rules/levelgen/BinaryRules.h"
#include "rules/levelgen/LinePatterns.h"

#include <algorithm>
#include <bit>

namespace levelgen {

namespace {

struct Line {
    std::uint32_t filled;
    std::uint32_t ones;
};

struct Forced {
    std::uint32_t toZero;
    std::uint32_t toOne;
};

using Reasoning = BinaryDeducer::Reasoning;

// Empty cells of the line that pairs and sandwiches, or counting, settle.
Forced quickForced(Line line, int n, Reasoning reasoning) {
    const std::uint32_t full = LinePatterns::full(n);
    const std::uint32_t ones = line.ones;
    const std::uint32_t zeros = line.filled & ~line.ones;
    std::uint32_t toZero = 0;
    std::uint32_t toOne = 0;
    if (reasoning == Reasoning::Pairs) {
        auto around = [](std::uint32_t digits) {
            // Bit i of `pairs` marks equal digits at i and i + 1, and bit i of `gaps` marks them
            // at i and i + 2. For digits at positions 1 and 2 (0110), `pairs` is 0010, which
            // shifts to positions 3 and 0, the two ends of the pair.
            const std::uint32_t pairs = digits & (digits >> 1);
            const std::uint32_t gaps = digits & (digits >> 2);
            return (pairs << 2) | (pairs >> 1) | (gaps << 1);
        };
        toZero |= around(ones);
        toOne |= around(zeros);
    } else {
        // Tests for exactly half: with n = 6, three 1s turn the remaining cells to 0. A line
        // holding more than half is not reported here.
        if (std::popcount(ones) * 2 == n) {
            toZero |= full;
        }
        if (std::popcount(zeros) * 2 == n) {
            toOne |= full;
        }
    }
    // Drops bits shifted past the line's end and cells already filled, so the popcount in apply()
    // counts new cells only.
    return {toZero & full & ~line.filled, toOne & full & ~line.filled};
}

class Deduction {
public:
    Deduction(const BinaryBoard& puzzle, Reasoning upTo)
        : n_(puzzle.size()), patterns_(LinePatterns::of(n_)) {
        result_.board = puzzle;
        // Any progress goes back to the pairs pass, which keeps the counters honest about the
        // simplest reasoning that worked. A contradiction found with nothing filled falls through
        // harmlessly, because the later passes check the flag before each line.
        while (!result_.contradiction && !result_.board.complete()) {
            int filled = quickPass(Reasoning::Pairs);
            if (filled > 0) {
                result_.byQuickRules += filled;
                continue;
            }
            if (upTo < Reasoning::Counting) {
                break;
            }
            filled = quickPass(Reasoning::Counting);
            if (filled > 0) {
                result_.byQuickRules += filled;
                result_.byCounting += filled;
                continue;
            }
            if (upTo < Reasoning::WholeLine) {
                break;
            }
            filled = patternPass();
            if (filled == 0) {
                break;
            }
            result_.byLinePatterns += filled;
        }
        // A full board can still break a rule the passes did not test, such as two equal rows, so
        // the whole board is checked.
        result_.solved = !result_.contradiction && BinaryRules::solved(result_.board);
    }

    BinaryDeducer::Result take() { return std::move(result_); }

private:
    Line line(int index, bool column) const {
        return {result_.board.filledMask(index, column), result_.board.onesMask(index, column)};
    }

    // Writes the forced cells; a cell forced both ways means the puzzle has no solution.
    int apply(int index, bool column, Line line, std::uint32_t toZero, std::uint32_t toOne) {
        // In 1 1 _ 0 0 the middle cell is forced to 0 by one pair and to 1 by the other. Nothing
        // is written then, and the flag ends the passes.
        if ((toZero & toOne) != 0) {
            result_.contradiction = true;
            return 0;
        }
        result_.board.setLine(index, column, line.filled | toZero | toOne, line.ones | toOne);
        return std::popcount(toZero | toOne);
    }

    int quickPass(Reasoning reasoning) {
        int filled = 0;
        for (const bool column : {false, true}) {
            for (int index = 0; index < n_ && !result_.contradiction; ++index) {
                const Line current = line(index, column);
                const Forced forced = quickForced(current, n_, reasoning);
                filled += apply(index, column, current, forced.toZero, forced.toOne);
            }
        }
        return filled;
    }

    int patternPass() {
        const std::uint32_t full = LinePatterns::full(n_);
        int filled = 0;
        for (const bool column : {false, true}) {
            for (int index = 0; index < n_ && !result_.contradiction; ++index) {
                const Line current = line(index, column);
                if (current.filled == full) {
                    if (!LinePatterns::valid(current.ones, n_)) {
                        result_.contradiction = true;
                        return filled;
                    }
                    continue;
                }
                // Gathered again for each line, since an earlier line of this same pass may just
                // have been completed. The current line is incomplete, so it cannot exclude
                // itself.
                const std::vector<std::uint32_t> taken = completeLines(column);
                std::uint32_t all = full;
                std::uint32_t any = 0;
                bool fits = false;
                for (const std::uint32_t pattern : patterns_) {
                    if ((pattern & current.filled) != current.ones ||
                        std::find(taken.begin(), taken.end(), pattern) != taken.end()) {
                        continue;
                    }
                    fits = true;
                    all &= pattern;
                    any |= pattern;
                }
                if (!fits) {
                    result_.contradiction = true;
                    return filled;
                }
                // A cell is 0 if no candidate has a 1 there, and 1 if all do. For 1 _ _ 0 the
                // candidates are 1100 and 1010; if a parallel line already is 1100, only 1010
                // remains and both gaps are filled.
                filled += apply(index, column, current, ~any & full & ~current.filled,
                                all & ~current.filled);
            }
        }
        return filled;
    }

    // No two lines may be equal, so a completed line rules its pattern out of the others.
    std::vector<std::uint32_t> completeLines(bool column) const {
        std::vector<std::uint32_t> done;
        for (int other = 0; other < n_; ++other) {
            const Line candidate = line(other, column);
            if (candidate.filled == LinePatterns::full(n_)) {
                done.push_back(candidate.ones);
            }
        }
        return done;
    }

    int n_;
    const std::vector<std::uint32_t>& patterns_;
    BinaryDeducer::Result result_{BinaryBoard(0)};
};

} // namespace

BinaryDeducer::Reasoning BinaryDeducer::Result::hardest() const {
    // Tested from hardest to simplest because byQuickRules also includes the counted cells. A
    // board that was full from the start gives None.
    if (byLinePatterns > 0) {
        return Reasoning::WholeLine;
    }
    if (byCounting > 0) {
        return Reasoning::Counting;
    }
    return byQuickRules > 0 ? Reasoning::Pairs : Reasoning::None;
}

BinaryDeducer::Result BinaryDeducer::deduce(const BinaryBoard& puzzle, Reasoning upTo) {
    return Deduction(puzzle, upTo).take();
}

} // namespace levelgen
