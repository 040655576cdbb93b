#pragma once

#include "rules/levelgen/PipeBoard.h"
#include "rules/levelgen/PipeDeducer.h"
#include "rules/levelgen/Random.h"

#include <optional>

namespace levelgen {

// Makes solved pipes boards that are fair to a player who may turn every tile: one
// network covering the board, no leaks, a few crosses, very few dead ends, and exactly
// one leak-free way to turn the tiles, so connecting everything finds the stored board.
class PipeGenerator {
public:
    struct Limits {
        int rows = 10;
        int cols = 10;
        int minCrosses = 2;
        int maxCrosses = 4;
        int maxDeadEnds = 4;
        int attempts = 200;     // fresh networks to try
        int improvements = 400; // edge changes tried on one network
        int loopsInFour = 3;    // of four dead ends, how many are closed into a loop
        int passes = 0;         // graded boards: rounds of reasoning to aim for
    };

    explicit PipeGenerator(Limits limits) : limits_(limits) {}

    // Empty when no network within the limits became unique in the given attempts.
    std::optional<PipeBoard> generate(Random& random) const;

    // A board a player solves with exactly the reasoning `needs`, never guessing: each
    // attempt grows a network within the limits and changes it where the reasoning
    // stays stuck, for at most `improvements` changes. After `attempts` the best board
    // the reasoning finished is kept, else a board for easier reasoning, so the time is
    // bounded; `graded` says whether it needs exactly `needs`.
    struct Graded {
        PipeBoard board;
        bool graded;
        PipeDeducer::Reasoning needs;
    };
    Graded graded(PipeDeducer::Reasoning needs, Random& random) const;

private:
    Limits limits_;
};

} // namespace levelgen
