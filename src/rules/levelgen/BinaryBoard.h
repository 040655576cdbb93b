#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace levelgen {

// A square binary board; a cell holds -1 (empty), 0 or 1.
class BinaryBoard {
public:
    static constexpr int Empty = -1;

    explicit BinaryBoard(int size);
    // Throws std::invalid_argument when the list has not size * size values of -1, 0, 1.
    static BinaryBoard fromCsv(const std::string& text, int size);

    int size() const { return size_; }
    int at(int row, int col) const { return cells_[index(row, col)]; }
    void set(int row, int col, int value) { cells_[index(row, col)] = value; }
    int cell(int i) const { return cells_[i]; }
    void setCell(int i, int value) { cells_[i] = value; }
    int cellCount() const { return size_ * size_; }
    int filledCount() const;
    bool complete() const { return filledCount() == cellCount(); }

    // A line (a row, or with `column` a column) as bit masks: which cells are filled,
    // and which of those hold 1. Bit i is the i-th cell from the left or the top.
    std::uint32_t filledMask(int line, bool column) const;
    std::uint32_t onesMask(int line, bool column) const;
    void setLine(int line, bool column, std::uint32_t filled, std::uint32_t ones);

    std::string toCsv() const;
    bool operator==(const BinaryBoard&) const = default;

private:
    int index(int row, int col) const { return row * size_ + col; }
    int lineCell(int line, bool column, int i) const {
        return column ? index(i, line) : index(line, i);
    }

    int size_;
    std::vector<int> cells_;
};

} // namespace levelgen
