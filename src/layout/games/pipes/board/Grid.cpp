/*
 * Fixes both sides at 10 and passes the values on.
 */
#include "layout/games/pipes/board/Grid.h"

namespace pipes {

Grid::Grid(const std::vector<std::vector<int>>& values)
    : BoardGrid(values, kSide, kSide, 730.0 / 900.0) {}

} // namespace pipes
