#pragma once

#include "PipeBoard.h"

#include <vector>

namespace levelgen {

// Counts the ways to turn every tile of a board so that no pipe leaks (each end meets a
// matching end, none points off the board), with a sweep over the cells in reading
// order whose state is the set of pipe ends crossing the frontier. It also tells, per
// cell, how many of those ways show each of the cell's codes.
class PipeCounter {
public:
    explicit PipeCounter(const PipeBoard& board);

    // Exact while below 2^53, which is all the answers that matter (0, 1, many).
    double orientations() const { return total_; }
    // Leak-free ways in which cell i shows `code`.
    double orientationsWith(int cell, int code) const;
    // Cells that show more than one code across the leak-free ways.
    std::vector<int> undecidedCells() const;

private:
    PipeBoard board_;
    double total_ = 0;
    std::vector<std::vector<double>> byCode_; // [cell][code]
};

} // namespace levelgen
