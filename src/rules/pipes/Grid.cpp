/*
 * Makes the board square by its number of lines, but scales the tiles for kSide lines.
 */
#include "rules/pipes/Grid.h"

#include "rules/board/TileGeometry.h"

namespace pipes {

Grid::Grid(const std::vector<std::vector<int>>& values)
    : BoardGrid(values, static_cast<int>(values.size()), static_cast<int>(values.size()),
                board::TileGeometry::scaleFor(kSide)) {}

} // namespace pipes
