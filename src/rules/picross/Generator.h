#pragma once

#include "rules/picross/Picture.h"
#include "rules/picross/Solver.h"

#include <cstdint>

namespace levelgen {
class Random;
}

namespace picross {

// Makes a board whose clues have one solution that the technique asked for settles
// and no plainer one does: a figure of a few painted shapes, grown cell by cell where
// the technique gets stuck, drawn afresh when it turns out too plain.
class Generator {
public:
    struct Stats {
        int figures = 0; // figures drawn
        int grown = 0;   // cells added or taken away on the way
    };

    static Picture make(int size, Technique technique, levelgen::Random& random,
                        Stats* stats = nullptr);

    // The share of cells a first figure fills: plainer boards are fuller.
    static double share(Technique technique);
    // Cells a figure may grow by before a fresh one is drawn.
    static int growthBudget(int size) { return 2 * size; }
    // Figures drawn before the seed is given up (no seed tried comes near it).
    static constexpr int figureBudget = 5000;
};

} // namespace picross
