#pragma once

#include "layout/games/level/BoardGrid.h"
#include "layout/games/pipes/board/Node.h"

#include <vector>

namespace pipes {

// The pipes board: always 10 x 10, whatever the level's size.
class Grid : public level::BoardGrid<Node> {
public:
    static constexpr int kSide = 10;

    explicit Grid(const std::vector<std::vector<int>>& values);
};

} // namespace pipes
