/*
 * Sizes a picture cross's cells and clue numbers for a fixed square room, then places each cell.
 */
#include "layout/games/picross/CrossGeometry.h"

#include "rules/picross/Clues.h"

#include <algorithm>
#include <cmath>

namespace picross {

CrossGeometry CrossGeometry::of(const Clues& clues) {
    CrossGeometry g;
    g.size = clues.size;
    for (const Clue& c : clues.rows)
        g.rowClues = std::max(g.rowClues, std::max<int>(1, static_cast<int>(c.size())));
    for (const Clue& c : clues.cols)
        g.colClues = std::max(g.colClues, std::max<int>(1, static_cast<int>(c.size())));
    // A number takes about two thirds of a cell, never so little that it cannot be read.
    const int depth = std::max(g.rowClues, g.colClues);
    const int gaps = (g.size - 1) / 5 * groupGap;
    // With 10 cells, depth 3 and 2 pixels of gaps, 538 / 12.1 gives cell 44 and clue 31. With the
    // margin that takes 541 pixels, so the loop settles on 43. It stops at 8 even if the board is
    // still too big.
    g.cell = std::min(maxCell, static_cast<int>((room - gaps) / (g.size + 0.7 * depth)));
    g.clue = std::max(14, static_cast<int>(std::lround(0.7 * g.cell)));
    while (g.cell > 8 && depth * g.clue + margin + g.size * g.cell + gaps > room)
        --g.cell;
    return g;
}

QRect CrossGeometry::cellRect(int at) const {
    const QPoint o = origin();
    return {o.x() + offset(at % size), o.y() + offset(at / size), cell - 1, cell - 1};
}

} // namespace picross
