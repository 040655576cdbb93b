#pragma once

#include "rules/binary/Node.h"
#include "rules/board/BoardGrid.h"

#include <vector>

namespace binary {

// The binary puzzle's square board.
class Grid : public board::BoardGrid<Node> {
public:
    Grid(const std::vector<std::vector<int>>& values, int rows, int cols);
};

} // namespace binary
