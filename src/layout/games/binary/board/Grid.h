#pragma once

#include "layout/games/binary/board/Node.h"
#include "layout/games/level/BoardGrid.h"

#include <vector>

namespace binary {

// The binary puzzle's square board; the tiles shrink as the board grows.
class Grid : public level::BoardGrid<Node> {
public:
    Grid(const std::vector<std::vector<int>>& values, int rows, int cols);
};

} // namespace binary
