#pragma once

#include "rules/levelgen/PipeBoard.h"

#include <cstdint>
#include <vector>

namespace levelgen {

// Counts the ways to turn every tile of a board so that no pipe leaks (each end meets a
// matching end, none points off the board), with a sweep over the cells in reading
// order whose state is the set of pipe ends crossing the frontier. It also tells, per
// cell, how many of those ways show each of the cell's codes.
class PipeCounter {
public:
    explicit PipeCounter(const PipeBoard& board);

    // Counts are exact up to `many`, where they stop growing; integers keep the
    // generator's choices the same on every platform.
    static constexpr std::uint64_t many = std::uint64_t{1} << 62;

    std::uint64_t orientations() const { return total_; }
    // Leak-free ways in which cell i shows `code`.
    std::uint64_t orientationsWith(int cell, int code) const;
    // Cells that show more than one code across the leak-free ways.
    std::vector<int> undecidedCells() const;

private:
    PipeBoard board_;
    std::uint64_t total_ = 0;
    std::vector<std::vector<std::uint64_t>> byCode_; // [cell][code]
};

} // namespace levelgen
