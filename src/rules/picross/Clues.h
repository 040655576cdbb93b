#pragma once

#include "rules/picross/Line.h"

#include <cstddef>
#include <vector>

namespace picross {

// The numbers around a square board: one clue per row, top to bottom, and one per
// column, left to right.
struct Clues {
    int size = 0;
    std::vector<Clue> rows;
    std::vector<Clue> cols;

    // The clues of a picture given row by row, true for a filled cell.
    static Clues of(const std::vector<bool>& filled, int size);
    // Lines 0 .. size-1 are the rows, size .. 2*size-1 the columns.
    const Clue& line(int line) const;
    // The board index of the i-th cell of a line.
    static int cellOf(int size, int line, int i) {
        return line < size ? line * size + i : i * size + (line - size);
    }

    bool operator==(const Clues&) const = default;
};

// What is known of every cell of a board, row by row, and its lines as the solver
// reads them: lines 0 .. size-1 are the rows, size .. 2*size-1 the columns.
class Knowledge {
public:
    explicit Knowledge(int size);

    int size() const { return size_; }
    Cell at(int cell) const { return cells_[static_cast<std::size_t>(cell)]; }
    void set(int cell, Cell c) { cells_[static_cast<std::size_t>(cell)] = c; }
    LineCells line(int line) const;
    // Writes a line back; the cells that changed, by board index.
    std::vector<int> setLine(int line, const LineCells& cells);
    int cellOf(int line, int i) const { return Clues::cellOf(size_, line, i); }
    int unknowns() const;
    bool complete() const { return unknowns() == 0; }
    const std::vector<Cell>& cells() const { return cells_; }

    bool operator==(const Knowledge&) const = default;

private:
    int size_;
    std::vector<Cell> cells_;
};

} // namespace picross
