/*
 * Stores the board as one list, row after row, and turns rows or columns into bit masks and back,
 * so that solvers can treat both directions alike. A mask has 32 bits, which limits the line
 * functions to sizes up to 32.
 */
#include "rules/levelgen/BinaryBoard.h"

#include "rules/levelgen/Csv.h"

#include <algorithm>
#include <stdexcept>

namespace levelgen {

BinaryBoard::BinaryBoard(int size) : size_(size), cells_(size * size, Empty) {}

BinaryBoard BinaryBoard::fromCsv(const std::string& text, int size) {
    const std::vector<int> values = splitCsv(text);
    BinaryBoard board(size);
    // The count is checked first, so the loop below can index values without a bounds test.
    if (static_cast<int>(values.size()) != board.cellCount()) {
        throw std::invalid_argument("binary board needs " + std::to_string(board.cellCount()) +
                                    " values, has " + std::to_string(values.size()));
    }
    for (int i = 0; i < board.cellCount(); ++i) {
        if (values[i] < Empty || values[i] > 1) {
            throw std::invalid_argument("binary cell out of range: " + std::to_string(values[i]));
        }
        board.cells_[i] = values[i];
    }
    return board;
}

int BinaryBoard::filledCount() const {
    return static_cast<int>(
        std::count_if(cells_.begin(), cells_.end(), [](int value) { return value != Empty; }));
}

// A row of 1, -1, 0, 1 gives binary 1101, or 13, since bits 0, 2 and 3 are filled; onesMask gives
// 1001, or 9.
std::uint32_t BinaryBoard::filledMask(int line, bool column) const {
    std::uint32_t mask = 0;
    for (int i = 0; i < size_; ++i) {
        if (cells_[lineCell(line, column, i)] != Empty) {
            mask |= std::uint32_t{1} << i;
        }
    }
    return mask;
}

std::uint32_t BinaryBoard::onesMask(int line, bool column) const {
    std::uint32_t mask = 0;
    for (int i = 0; i < size_; ++i) {
        if (cells_[lineCell(line, column, i)] == 1) {
            mask |= std::uint32_t{1} << i;
        }
    }
    return mask;
}

void BinaryBoard::setLine(int line, bool column, std::uint32_t filled, std::uint32_t ones) {
    for (int i = 0; i < size_; ++i) {
        const std::uint32_t bit = std::uint32_t{1} << i;
        // A bit in ones counts only where filled has it too; the comparison yields the 0 or 1
        // stored in the cell.
        cells_[lineCell(line, column, i)] = (filled & bit) == 0 ? Empty : (ones & bit) != 0;
    }
}

std::string BinaryBoard::toCsv() const {
    return joinCsv(cells_);
}

} // namespace levelgen
