/*
 * Finds, while constructing, the tiles whose every opening meets an opening facing back from the
 * adjacent tile. Results are stored row by row, along with a count of the joined ones.
 */
#include "rules/pipes/Joints.h"

#include <array>

namespace pipes {

namespace {

struct Neighbour {
    Joints::Side side;
    Joints::Side facing; // the neighbour's side that meets this one
    int dRow;
    int dCol;
};

constexpr std::array<Neighbour, 4> kNeighbours{{
    {Joints::Top, Joints::Bottom, -1, 0},
    {Joints::Right, Joints::Left, 0, 1},
    {Joints::Bottom, Joints::Top, 1, 0},
    {Joints::Left, Joints::Right, 0, -1},
}};

} // namespace

// An invalid code has no openings, so its tile is never joined, nor is a neighbour that opens
// towards it.
unsigned Joints::openings(int code) {
    return levelgen::PipeTiles::validCode(code)
               ? static_cast<unsigned>(levelgen::PipeTiles::sides(code))
               : 0u;
}

Joints::Joints(const Grid& grid) {
    const auto codeAt = [&](int r, int c) {
        return grid.nodes[static_cast<size_t>(r)][static_cast<size_t>(c)].value;
    };
    joined_.reserve(static_cast<size_t>(grid.rows * grid.cols));
    for (int r = 0; r < grid.rows; ++r)
        for (int c = 0; c < grid.cols; ++c) {
            const unsigned open = openings(codeAt(r, c));
            bool joined = open != 0;
            for (const Neighbour& n : kNeighbours) {
                if (!joined || !(open & n.side))
                    continue;
                const int nr = r + n.dRow, nc = c + n.dCol;
                // The bounds come first so that codeAt never reads outside the grid: a Top opening
                // in row 0 gives nr = -1, which leaves the tile unjoined.
                joined = nr >= 0 && nr < grid.rows && nc >= 0 && nc < grid.cols &&
                         (openings(codeAt(nr, nc)) & n.facing);
            }
            joined_.push_back(joined);
            count_ += joined ? 1 : 0;
        }
}

} // namespace pipes
