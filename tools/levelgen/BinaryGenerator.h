#pragma once

#include "BinaryBoard.h"
#include "Random.h"

#include <optional>

namespace levelgen {

// A random solution, then givens taken away one by one in random order, each removal
// kept only while the deduction still finishes the puzzle without guessing (which also
// makes its solution the only one).
class BinaryGenerator {
public:
    struct Puzzle {
        BinaryBoard data; // -1 for a cell the player fills
        BinaryBoard solution;
    };

    // Empty when no puzzle with exactly `givens` givens turned up in the tries allowed.
    static std::optional<Puzzle> generate(int size, int givens, Random& random);
};

} // namespace levelgen
