/*
 * Searches for a puzzle by emptying cells of a random full board, running the whole deduction
 * after each removal. A failed attempt takes a new order, and after five orders a new solution, so
 * at most 100 orders are tried before giving up.
 */
#include "rules/levelgen/BinaryGenerator.h"

#include "rules/levelgen/BinaryCounter.h"

#include <numeric>
#include <vector>

namespace levelgen {

namespace {

constexpr int solutionsToTry = 20;
constexpr int ordersPerSolution = 5;

} // namespace

std::optional<BinaryGenerator::Puzzle> BinaryGenerator::generate(int size, int givens,
                                                                 Random& random) {
    return generate(size, givens, random,
                    [](const BinaryDeducer::Result& deduced) { return deduced.solved; });
}

std::optional<BinaryGenerator::Puzzle>
BinaryGenerator::generate(int size, int givens, Random& random, const Keeps& keeps) {
    for (int s = 0; s < solutionsToTry; ++s) {
        const std::optional<BinaryBoard> solution = BinaryCounter::randomSolution(size, random);
        if (!solution) {
            // Another try would not help, as the search fails only when this size has no valid
            // board.
            return std::nullopt;
        }
        for (int o = 0; o < ordersPerSolution; ++o) {
            std::vector<int> order(solution->cellCount());
            std::iota(order.begin(), order.end(), 0);
            random.shuffle(order);
            BinaryBoard data = *solution;
            int left = data.cellCount();
            // A cell whose removal is refused is put back and not tried again in this order, so
            // the loop may end with left above givens.
            for (const int cell : order) {
                if (left == givens) {
                    break;
                }
                data.setCell(cell, BinaryBoard::Empty);
                if (keeps(BinaryDeducer::deduce(data))) {
                    --left;
                } else {
                    data.setCell(cell, solution->cell(cell));
                }
            }
            if (left == givens) {
                return Puzzle{data, *solution};
            }
        }
    }
    return std::nullopt;
}

} // namespace levelgen
