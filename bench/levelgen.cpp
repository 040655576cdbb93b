// Figures of the level content generator: the whole run, and the solvers it leans on.
#include "LevelContent.h"
#include "rules/levelgen/BinaryCounter.h"
#include "rules/levelgen/BinaryDeducer.h"
#include "rules/levelgen/BinaryGenerator.h"
#include "rules/levelgen/PipeBoard.h"
#include "rules/levelgen/PipeCounter.h"
#include "rules/levelgen/PipeGenerator.h"
#include "rules/levelgen/Random.h"

#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

using namespace levelgen;

namespace {

// Mean wall time of one call, in milliseconds: the whole loop is timed once and divided by runs,
// so a single slow call is averaged in rather than shown. runs must be above zero.
double millisecondsPer(int runs, const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < runs; ++i) {
        work();
    }
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    return took.count() / runs;
}

} // namespace

int main() {
    std::vector<LevelRow> rows;
    const double all =
        millisecondsPer(1, [&] { rows = LevelContent::generate(LevelContent::defaultSeed); });
    std::printf("all 80 levels (one core)           %9.1f ms\n", all);

    for (const int size : {8, 10, 12, 14}) {
        // Seeded anew for each size, so a size's boards do not depend on the sizes measured before
        // it.
        Random random(1);
        // Two fifths of the cells, rounded down: 8 x 8 gives 128 / 5 = 25 givens, 14 x 14 gives
        // 392 / 5 = 78.
        const int givens = size * size * 2 / 5;
        std::optional<BinaryGenerator::Puzzle> puzzle;
        // The five runs draw on from one random sequence, and puzzle keeps the last result, which
        // both timings below dereference.
        const double made =
            millisecondsPer(5, [&] { puzzle = BinaryGenerator::generate(size, givens, random); });
        const double counted =
            millisecondsPer(20, [&] { BinaryCounter::countSolutions(puzzle->data, 2); });
        const double deduced = millisecondsPer(20, [&] { BinaryDeducer::deduce(puzzle->data); });
        std::printf(
            "binary %2d x %-2d %3d givens: make %7.2f ms, exact count %6.3f ms, deduce %6.3f ms\n",
            size, size, givens, made, counted, deduced);
    }

    Random random(2);
    std::optional<PipeBoard> pipes;
    const double made = millisecondsPer(
        20, [&] { pipes = PipeGenerator(PipeGenerator::Limits{}).generate(random); });
    // Times only the counter's construction, on the last board made above.
    const double counted = millisecondsPer(50, [&] { PipeCounter counter(*pipes); });
    std::printf("pipes 10 x 10: make %7.2f ms, count turnings %6.3f ms\n", made, counted);
    return 0;
}
