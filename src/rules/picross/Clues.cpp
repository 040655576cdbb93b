/*
 * Derives the clues of a square picture and keeps what is known of its cells while it is being
 * solved. Rows and columns share one line numbering, so callers can treat them alike.
 */
#include "rules/picross/Clues.h"

#include <algorithm>

namespace picross {

Clues Clues::of(const std::vector<bool>& filled, int size) {
    Clues clues;
    clues.size = size;
    // `filled` is stored row by row and must hold size * size entries; swapping the arguments
    // reads a column.
    const auto cell = [&](int r, int c) {
        return filled[static_cast<std::size_t>(r * size + c)] ? Cell::Filled : Cell::Empty;
    };
    for (int i = 0; i < size; ++i) {
        LineCells row, col;
        for (int j = 0; j < size; ++j) {
            row.push_back(cell(i, j));
            col.push_back(cell(j, i));
        }
        clues.rows.push_back(Line::clueOf(row));
        clues.cols.push_back(Line::clueOf(col));
    }
    return clues;
}

Knowledge::Knowledge(int size)
    : size_(size), cells_(static_cast<std::size_t>(size * size), Cell::Unknown) {}

const Clue& Clues::line(int line) const {
    return line < size ? rows[static_cast<std::size_t>(line)]
                       : cols[static_cast<std::size_t>(line - size)];
}

LineCells Knowledge::line(int line) const {
    LineCells cells;
    cells.reserve(static_cast<std::size_t>(size_));
    for (int i = 0; i < size_; ++i)
        cells.push_back(at(cellOf(line, i)));
    return cells;
}

// Returns just the cells whose value differs, so an empty result means the line brought nothing
// new.
std::vector<int> Knowledge::setLine(int line, const LineCells& cells) {
    std::vector<int> changed;
    for (int i = 0; i < size_; ++i) {
        const int cell = cellOf(line, i);
        if (at(cell) != cells[static_cast<std::size_t>(i)]) {
            set(cell, cells[static_cast<std::size_t>(i)]);
            changed.push_back(cell);
        }
    }
    return changed;
}

int Knowledge::unknowns() const {
    return static_cast<int>(std::count(cells_.begin(), cells_.end(), Cell::Unknown));
}

} // namespace picross
