#pragma once

#include "rules/levelgen/BinaryBoard.h"
#include "rules/levelgen/Random.h"

#include <optional>

namespace levelgen {

// Exact search over whole lines: rows are placed one at a time from the valid line
// patterns, while every column keeps the set of its own patterns that still fit, so a
// dead end shows as soon as some column has no pattern left.
class BinaryCounter {
public:
    // Number of boards that keep the four rules and the filled cells of `puzzle`,
    // counting stops at `limit` (at least 1).
    static int countSolutions(const BinaryBoard& puzzle, int limit);

    // A valid board of the given size; `order` decides which one.
    static std::optional<BinaryBoard> randomSolution(int size, Random& order);
    // The same within a bounded number of search steps, starting afresh when one search
    // takes too long; sizes 2 to 16 always have one.
    static BinaryBoard randomSolutionSoon(int size, Random& order);
};

} // namespace levelgen
