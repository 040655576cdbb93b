/*
 * Sizes tiles by column count alone: 10 columns give 730 / 900, about 0.81; fewer than one throws.
 */
#include "layout/games/binary/board/Grid.h"

#include <stdexcept>

namespace binary {

namespace {

double scaleFor(int cols) {
    if (cols < 1)
        throw std::invalid_argument("a binary board needs at least one column");
    return 730.0 / (cols * 90);
}

} // namespace

Grid::Grid(const std::vector<std::vector<int>>& values, int rows, int cols)
    : BoardGrid(values, rows, cols, scaleFor(cols)) {}

} // namespace binary
