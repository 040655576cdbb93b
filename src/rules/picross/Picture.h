#pragma once

#include "rules/picross/Clues.h"

#include <cstddef>
#include <vector>

namespace picross {

// The figure a board hides, row by row: 0 for an empty cell, else the paint (1 ..
// paints) the cell shows once the board is solved.
struct Picture {
    static constexpr int paints = 6;

    int size = 0;
    std::vector<int> paint;

    bool filled(int cell) const { return paint[static_cast<std::size_t>(cell)] != 0; }
    std::vector<bool> mask() const;
    Clues clues() const { return Clues::of(mask(), size); }
    int filledCount() const;

    bool operator==(const Picture&) const = default;
};

} // namespace picross
