#pragma once

#include <QRect>

namespace picross {

struct Clues;

// Where a picture cross board lies on the screen: the numbers of the rows on the left,
// those of the columns on top, and the cells, every fifth line a little wider apart so
// the eye can count. Positions are inside the board's own panel.
struct CrossGeometry {
    int size = 0;
    int cell = 0;     // from one cell to the next
    int clue = 0;     // room for one number, across a row's numbers or down a column's
    int rowClues = 0; // the most numbers a row carries
    int colClues = 0; // the most numbers a column carries
    static constexpr int groupGap = 2;
    static constexpr int room = 540;   // the side of the square the whole board fits in
    static constexpr int maxCell = 60; // the cells' pictures' own size

    static CrossGeometry of(const Clues& clues);

    // The grid's top left corner.
    QPoint origin() const { return {rowClues * clue + margin, colClues * clue + margin}; }
    static constexpr int margin = 6; // between the plates' edges and their numbers
    int gridSide() const { return size * cell + (size - 1) / 5 * groupGap; }
    QSize panel() const { return {origin().x() + gridSide(), origin().y() + gridSide()}; }
    // The cell's tile, one pixel short of the next.
    QRect cellRect(int cell) const;
    // The offset of the i-th cell of a line from the grid's edge.
    int offset(int i) const { return i * cell + i / 5 * groupGap; }
};

} // namespace picross
