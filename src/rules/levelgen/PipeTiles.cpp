/*
 * Translates between tile codes, the sides their pipes reach and positions on the board. Two
 * constant tables indexed by code hold the facts, and the functions keep no state. Other code
 * works with side masks, where a bit test tells whether a pipe is there, and comes back to codes
 * through codeFor.
 */
#include "rules/levelgen/PipeTiles.h"

#include <array>
#include <stdexcept>

namespace levelgen {

namespace {

// The order must match the codes, and the masks must stay distinct, as codeFor searches this table
// backwards.
constexpr std::array<int, PipeTiles::CodeCount> sideTable = {
    PipeTiles::Top | PipeTiles::Right | PipeTiles::Bottom | PipeTiles::Left, // 0 cross
    PipeTiles::Left | PipeTiles::Right,                                      // 1
    PipeTiles::Top | PipeTiles::Bottom,                                      // 2
    PipeTiles::Left | PipeTiles::Bottom,                                     // 3
    PipeTiles::Top | PipeTiles::Left,                                        // 4
    PipeTiles::Top | PipeTiles::Right,                                       // 5
    PipeTiles::Right | PipeTiles::Bottom,                                    // 6
    PipeTiles::Top | PipeTiles::Right | PipeTiles::Bottom,                   // 7
    PipeTiles::Left | PipeTiles::Right | PipeTiles::Bottom,                  // 8
    PipeTiles::Top | PipeTiles::Left | PipeTiles::Bottom,                    // 9
    PipeTiles::Left | PipeTiles::Top | PipeTiles::Right,                     // 10
    PipeTiles::Left,                                                         // 11
    PipeTiles::Top,                                                          // 12
    PipeTiles::Right,                                                        // 13
    PipeTiles::Bottom,                                                       // 14
};

// The game's clockwise turn.
constexpr std::array<int, PipeTiles::CodeCount> turnTable = {0, 2,  1, 4,  5,  6,  3, 8,
                                                             9, 10, 7, 12, 13, 14, 11};

} // namespace

int PipeTiles::sides(int code) {
    if (!validCode(code)) {
        throw std::invalid_argument("no pipe tile " + std::to_string(code));
    }
    return sideTable[code];
}

// Top and Left make 1 + 8 = 9, which is found at code 4. The empty mask 0 is not in the table and
// throws.
int PipeTiles::codeFor(int sides) {
    for (int code = 0; code < CodeCount; ++code) {
        if (sideTable[code] == sides) {
            return code;
        }
    }
    throw std::invalid_argument("no pipe tile reaches sides " + std::to_string(sides));
}

int PipeTiles::turned(int code) {
    if (!validCode(code)) {
        throw std::invalid_argument("no pipe tile " + std::to_string(code));
    }
    return turnTable[code];
}

// Collects codes until the turn comes back to the first: 3 gives 3, 4, 5, 6, a straight pipe gives
// two codes and the cross only itself. The loop ends only because the turn table is made of closed
// cycles.
std::vector<int> PipeTiles::orientations(int code) {
    std::vector<int> codes{code};
    for (int next = turned(code); next != code; next = turned(next)) {
        codes.push_back(next);
    }
    return codes;
}

int PipeTiles::opposite(int side) {
    switch (side) {
    case Top:
        return Bottom;
    case Bottom:
        return Top;
    case Left:
        return Right;
    // Right falls here, as does any value that is not a single side.
    default:
        return Left;
    }
}

// Cells are numbered row by row. The column test stops a step from wrapping: on 10 columns, cell
// 10 has no left neighbour, although cell 9 exists at the end of the row above.
int PipeTiles::neighbour(int cell, int side, int rows, int cols) {
    const int row = cell / cols;
    const int col = cell % cols;
    switch (side) {
    case Top:
        return row > 0 ? cell - cols : -1;
    case Bottom:
        return row < rows - 1 ? cell + cols : -1;
    case Left:
        return col > 0 ? cell - 1 : -1;
    default:
        return col < cols - 1 ? cell + 1 : -1;
    }
}

} // namespace levelgen
