#pragma once

#include "rules/board/BoardGrid.h"
#include "rules/pipes/Node.h"

#include <vector>

namespace pipes {

// The pipes board: always 10 x 10, whatever the level's size.
class Grid : public board::BoardGrid<Node> {
public:
    static constexpr int kSide = 10;

    explicit Grid(const std::vector<std::vector<int>>& values);
};

} // namespace pipes
