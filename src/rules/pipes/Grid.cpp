/*
 * Passes the number of lines as both dimensions of the board.
 */
#include "rules/pipes/Grid.h"

namespace pipes {

Grid::Grid(const std::vector<std::vector<int>>& values)
    : BoardGrid(values, static_cast<int>(values.size()), static_cast<int>(values.size())) {}

} // namespace pipes
