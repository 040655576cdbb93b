/*
 * Stores a board of tile codes, converts it to and from CSV, and takes a census of how its pipes
 * meet. The census makes one pass in reading order, comparing each tile with those above and to
 * its left, while a union-find over cell indices gathers joined tiles into networks. The loop
 * count follows from the totals once the pass is done.
 */
#include "rules/levelgen/PipeBoard.h"

#include "rules/levelgen/Csv.h"
#include "rules/levelgen/PipeTiles.h"

#include <bit>
#include <numeric>
#include <stdexcept>

namespace levelgen {

namespace {

// Returns the cell that stands for i's network, which is the one that is its own parent. Each step
// also points a cell at its grandparent, which shortens later searches.
int findRoot(std::vector<int>& parent, int i) {
    while (parent[i] != i) {
        parent[i] = parent[parent[i]];
        i = parent[i];
    }
    return i;
}

} // namespace

PipeBoard::PipeBoard(int rows, int cols, int code)
    : rows_(rows), cols_(cols), codes_(rows * cols, code) {}

PipeBoard PipeBoard::fromCsv(const std::string& text, int rows, int cols) {
    const std::vector<int> values = splitCsv(text);
    // Checked before the loop below, which reads values by cell index.
    if (static_cast<int>(values.size()) != rows * cols) {
        throw std::invalid_argument("pipes board needs " + std::to_string(rows * cols) +
                                    " values, has " + std::to_string(values.size()));
    }
    PipeBoard board(rows, cols);
    for (int i = 0; i < board.cellCount(); ++i) {
        if (!PipeTiles::validCode(values[i])) {
            throw std::invalid_argument("no pipe tile " + std::to_string(values[i]));
        }
        board.codes_[i] = values[i];
    }
    return board;
}

PipeBoard::Census PipeBoard::census() const {
    Census census;
    std::vector<int> parent(cellCount());
    std::iota(parent.begin(), parent.end(), 0);
    for (int row = 0; row < rows_; ++row) {
        for (int col = 0; col < cols_; ++col) {
            const int sides = PipeTiles::sides(at(row, col));
            const int ends = std::popcount(static_cast<unsigned>(sides));
            census.deadEnds += ends == 1;
            census.crosses += ends == 4;
            // Each tile answers for its own top and left ends, and for right and bottom
            // ends that point off the board; a shared side is judged once from each side.
            const bool openTop = (sides & PipeTiles::Top) != 0;
            const bool openLeft = (sides & PipeTiles::Left) != 0;
            // No later tile looks back at the bottom or right edge, so ends pointing off there are
            // counted here.
            if (row == rows_ - 1 && (sides & PipeTiles::Bottom) != 0) {
                ++census.leaks;
            }
            if (col == cols_ - 1 && (sides & PipeTiles::Right) != 0) {
                ++census.leaks;
            }
            const bool aboveDown =
                row > 0 && (PipeTiles::sides(at(row - 1, col)) & PipeTiles::Bottom) != 0;
            const bool leftRight =
                col > 0 && (PipeTiles::sides(at(row, col - 1)) & PipeTiles::Right) != 0;
            // Unequal means that just one of the two tiles has an end on this side, which is one
            // leak. In the first row aboveDown is false, so a top end there counts as a leak too.
            census.leaks += openTop != aboveDown;
            census.leaks += openLeft != leftRight;
            if (openTop && aboveDown) {
                ++census.connections;
                // Joining two cells that already share a root changes nothing; such a connection
                // closes a loop.
                parent[findRoot(parent, row * cols_ + col)] =
                    findRoot(parent, (row - 1) * cols_ + col);
            }
            if (openLeft && leftRight) {
                ++census.connections;
                parent[findRoot(parent, row * cols_ + col)] =
                    findRoot(parent, row * cols_ + col - 1);
            }
        }
    }
    for (int i = 0; i < cellCount(); ++i) {
        // One root remains per network, and a tile joined to nothing is its own root.
        census.components += findRoot(parent, i) == i;
    }
    // Four tiles in a closed 2 by 2 ring give 4 - 4 + 1 = 1 loop; without one of the links it is 3
    // - 4 + 1 = 0.
    census.loops = census.connections - cellCount() + census.components;
    return census;
}

std::string PipeBoard::toCsv() const {
    return joinCsv(codes_);
}

} // namespace levelgen
