// Figures of the picture cross generator: for each size and technique, the median and
// worst time to make a board over many seeds, and how many figures and grown cells it
// took at worst.
#include "rules/levelgen/Random.h"
#include "rules/picross/Generator.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace picross;

int main(int argc, char** argv) {
    // Text that is not a number reads as 0 and is raised to 1, so took always holds a time for the
    // median and the worst.
    const int seeds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    // Indexed by the numeric value of Technique, so the order must follow that enum.
    const char* names[] = {"easy (quick)", "normal (lines)", "hard (crossing)"};
    std::printf("%d seeds each\n", seeds);
    for (const int size : {5, 10, 15, 20}) {
        for (const Technique t : {Technique::Quick, Technique::Lines, Technique::Crossing}) {
            std::vector<double> took;
            int figures = 0, grown = 0;
            double fill = 0;
            for (int s = 0; s < seeds; ++s) {
                // The seed depends on s alone, so every technique of a size starts from the same
                // random states.
                levelgen::Random random(0x2545f491U * static_cast<unsigned>(s + 1),
                                        static_cast<unsigned>(size));
                Generator::Stats stats;
                const auto start = std::chrono::steady_clock::now();
                const Picture p = Generator::make(size, t, random, &stats);
                const std::chrono::duration<double, std::milli> ms =
                    std::chrono::steady_clock::now() - start;
                took.push_back(ms.count());
                // The two maxima are kept apart and may come from different boards.
                figures = std::max(figures, stats.figures);
                grown = std::max(grown, stats.grown);
                // Share of cells filled, summed here and averaged when printed: 55 of 100 cells
                // adds 0.55.
                fill += static_cast<double>(p.filledCount()) / (size * size);
            }
            // Sorting puts the worst time last and the median at the middle index; with 200 seeds
            // that is index 100, the upper of the two middle times.
            std::sort(took.begin(), took.end());
            std::printf("%2d x %-2d %-16s median %7.2f ms  worst %7.2f ms  figures <= %3d  "
                        "grown <= %3d  filled %.2f\n",
                        size, size, names[static_cast<int>(t)], took[took.size() / 2], took.back(),
                        figures, grown, fill / seeds);
        }
    }
    return 0;
}
