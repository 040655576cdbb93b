/*
 * Builds the binary board's cells through the shared base, refusing a column count below one
 * before any cell exists.
 */
#include "rules/binary/Grid.h"

#include <stdexcept>

namespace binary {

namespace {

int columns(int cols) {
    if (cols < 1)
        throw std::invalid_argument("a binary board needs at least one column");
    return cols;
}

} // namespace

Grid::Grid(const std::vector<std::vector<int>>& values, int rows, int cols)
    : BoardGrid(values, rows, columns(cols)) {}

} // namespace binary
