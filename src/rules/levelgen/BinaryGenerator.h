#pragma once

#include "rules/levelgen/BinaryBoard.h"
#include "rules/levelgen/BinaryDeducer.h"
#include "rules/levelgen/Random.h"

#include <functional>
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

    // Whether the deduction's outcome on a board with one given fewer keeps the removal.
    using Keeps = std::function<bool(const BinaryDeducer::Result&)>;

    // Empty when no puzzle with exactly `givens` givens turned up in the tries allowed.
    static std::optional<Puzzle> generate(int size, int givens, Random& random);
    // The same, keeping a removal only while `keeps` accepts the deduction.
    static std::optional<Puzzle> generate(int size, int givens, Random& random, const Keeps& keeps);

    // A puzzle that needs exactly the reasoning `needs` (Pairs, Counting or WholeLine):
    // every given that reasoning can spare is taken away, so the board gives away no more
    // than it must. Each try is one solution and one order of removal; after `tries`
    // the last puzzle is kept whatever it needs, so the time is bounded.
    struct Graded {
        Puzzle puzzle;
        BinaryDeducer::Reasoning needs;
    };
    static Graded graded(int size, BinaryDeducer::Reasoning needs, Random& random, int tries);
};

} // namespace levelgen
