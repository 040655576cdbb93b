#pragma once

#include "rules/levelgen/PipeBoard.h"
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
    };

    explicit PipeGenerator(Limits limits) : limits_(limits) {}

    // Empty when no network within the limits became unique in the given attempts.
    std::optional<PipeBoard> generate(Random& random) const;

private:
    Limits limits_;
};

} // namespace levelgen
