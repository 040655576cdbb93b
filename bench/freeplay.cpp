// Figures of free play's generation: the median and worst time to make a fresh board
// of each game, size and difficulty, over many seeds.
#include "rules/freeplay/FreshBoard.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace freeplay;

// Generates boards from a fixed series of seeds for each combination that applies, timing each
// board separately. Every combination collects its own times, which are then sorted to give one
// printed line. Seeds depend only on the loop index, so repeated runs and all combinations use the
// same series.
int main(int argc, char** argv) {
    // Text that is not a number reads as 0 and is raised to 1, so the list of times is never
    // empty.
    const int seeds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 40;
    // Both tables are indexed by enum value, so their order must follow Game and Difficulty.
    const char* games[] = {"", "binary", "pipes", "match", "sliding"};
    const char* levels[] = {"easy", "normal", "hard"};
    std::printf("%d seeds each\n", seeds);
    for (const Game game : {Game::Binary, Game::Pipes, Game::Match, Game::Sliding}) {
        for (const int size : Puzzle::sizes(game)) {
            for (const Difficulty difficulty :
                 {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard}) {
                // The sliding picture's difficulty is its size; match has only one.
                if (game == Game::Sliding && Puzzle::slidingSize(difficulty) != size)
                    continue;
                if (game == Game::Match && difficulty != Difficulty::Normal)
                    continue;
                std::vector<double> took;
                for (int s = 0; s < seeds; ++s) {
                    // Unsigned arithmetic wraps, and the odd factor keeps the seeds distinct for
                    // different s.
                    const Puzzle puzzle{game, size, difficulty,
                                        0x2545f491U * static_cast<unsigned>(s + 1)};
                    const auto start = std::chrono::steady_clock::now();
                    const FreshBoard board = FreshBoard::make(puzzle);
                    const std::chrono::duration<double, std::milli> ms =
                        std::chrono::steady_clock::now() - start;
                    took.push_back(ms.count());
                }
                // Sorting puts the worst time last; 40 seeds take index 20 as the median.
                std::sort(took.begin(), took.end());
                std::printf("%-7s %2d x %-2d %-6s  median %8.2f ms  worst %8.2f ms\n",
                            games[static_cast<int>(game)], size, size,
                            levels[static_cast<int>(difficulty)], took[took.size() / 2],
                            took.back());
            }
        }
    }
    return 0;
}
