#pragma once

#include "rules/board/BoardGrid.h"
#include "rules/pipes/Node.h"

#include <vector>

namespace pipes {

// The pipes board: 10 x 10 in every level, whatever the level's size; free play has
// smaller ones.
class Grid : public board::BoardGrid<Node> {
public:
    static constexpr int kSide = 10;

    // A square board of values.size() lines.
    explicit Grid(const std::vector<std::vector<int>>& values);
};

} // namespace pipes
