#pragma once

#include "rules/levelgen/PipeTiles.h"
#include "rules/pipes/Grid.h"

#include <vector>

namespace pipes {

// Which tiles of a pipes board are joined: every opening of the tile meets an opening of
// the neighbour it faces, and none faces the edge of the board. Read from the tiles as
// they lie, never from the solution; on a solved board every tile is joined.
class Joints {
public:
    // The sides of a tile, as bits of its openings.
    enum Side : unsigned {
        Top = levelgen::PipeTiles::Top,
        Right = levelgen::PipeTiles::Right,
        Bottom = levelgen::PipeTiles::Bottom,
        Left = levelgen::PipeTiles::Left
    };

    // The sides a tile code opens to (see Turning for the codes); none for a code
    // outside 0..14.
    static unsigned openings(int code);

    explicit Joints(const Grid& grid);

    // A tile without openings carries nothing, so it is never joined.
    bool joined(int cell) const { return joined_[static_cast<size_t>(cell)]; }
    int count() const { return count_; }
    int cellCount() const { return static_cast<int>(joined_.size()); }

private:
    std::vector<bool> joined_; // row by row
    int count_ = 0;
};

} // namespace pipes
