/*
 * Builds the board after checking its column count, since the scale divides by it; the check runs
 * before the base class makes any cell.
 */
#include "rules/binary/Grid.h"

#include "rules/board/TileGeometry.h"

#include <stdexcept>

namespace binary {

namespace {

double scaleFor(int cols) {
    if (cols < 1)
        throw std::invalid_argument("a binary board needs at least one column");
    return board::TileGeometry::scaleFor(cols);
}

} // namespace

Grid::Grid(const std::vector<std::vector<int>>& values, int rows, int cols)
    : BoardGrid(values, rows, cols, scaleFor(cols)) {}

} // namespace binary
