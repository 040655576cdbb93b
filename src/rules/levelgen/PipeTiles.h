#pragma once

#include <vector>

namespace levelgen {

// The pipe tile codes 0..14 and the sides their pipes reach.
class PipeTiles {
public:
    enum Side { Top = 1, Right = 2, Bottom = 4, Left = 8 };
    static constexpr int CodeCount = 15;

    static bool validCode(int code) { return code >= 0 && code < CodeCount; }
    // Sides as a mask of Side values.
    static int sides(int code);
    // The code whose pipes reach exactly these sides; every non-empty mask has one.
    static int codeFor(int sides);
    // A quarter turn clockwise.
    static int turned(int code);
    // Every code the tile shows while it is turned round, starting with its own.
    static std::vector<int> orientations(int code);
    static int opposite(int side);
    // The cell across `side` on a board of that many rows and columns, or -1 at its edge.
    static int neighbour(int cell, int side, int rows, int cols);
};

} // namespace levelgen
