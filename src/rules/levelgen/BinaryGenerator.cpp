/*
 * Makes puzzles by emptying cells of a random full board in shuffled order and putting a digit
 * back when the deduction's outcome is not good enough. generate() aims at an exact number of
 * givens and may fail; graded() aims at a kind of reasoning and returns its last attempt if none
 * matches.
 */
#include "rules/levelgen/BinaryGenerator.h"

#include "rules/levelgen/BinaryCounter.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace levelgen {

namespace {

// Together these bound generate() to 20 * 5 = 100 removal runs.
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
            return std::nullopt;
        }
        for (int o = 0; o < ordersPerSolution; ++o) {
            std::vector<int> order(solution->cellCount());
            std::iota(order.begin(), order.end(), 0);
            random.shuffle(order);
            BinaryBoard data = *solution;
            int left = data.cellCount();
            for (const int cell : order) {
                // Checked before each removal, so the count never drops below `givens`. A 6 x 6
                // board with 10 givens needs 26 kept removals; a cell put back is not tried again
                // in this run.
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

BinaryGenerator::Graded BinaryGenerator::graded(int size, BinaryDeducer::Reasoning needs,
                                                Random& random, int tries) {
    using Reasoning = BinaryDeducer::Reasoning;
    std::optional<Graded> last;
    // At least one round runs even for `tries` of 0 or less, so `last` holds a value when it is
    // dereferenced.
    for (int t = 0; t < std::max(tries, 1); ++t) {
        const BinaryBoard solution = BinaryCounter::randomSolutionSoon(size, random);
        std::vector<int> order(solution.cellCount());
        std::iota(order.begin(), order.end(), 0);
        random.shuffle(order);
        BinaryBoard data = solution;
        // Whole-line reasoning is slow, so the cheaper reasoning takes away what it can
        // first; a given it could not spare may still be spared once whole lines count.
        std::vector<Reasoning> stages{std::min(needs, Reasoning::Counting)};
        if (needs == Reasoning::WholeLine) {
            stages.push_back(Reasoning::WholeLine);
        }
        for (const Reasoning stage : stages) {
            for (const int cell : order) {
                if (data.cell(cell) == BinaryBoard::Empty) {
                    continue;
                }
                data.setCell(cell, BinaryBoard::Empty);
                // Limiting the deduction to `stage` keeps the puzzle solvable by that reasoning
                // after every removal.
                if (!BinaryDeducer::deduce(data, stage).solved) {
                    data.setCell(cell, solution.cell(cell));
                }
            }
        }
        // Graded at full strength, yet never harder than `needs`, because the deduction turns to
        // harder reasoning only when stuck. It can come out easier: a board made for Counting may
        // need only Pairs, and then another round follows if tries remain.
        last = Graded{Puzzle{data, solution}, BinaryDeducer::deduce(data).hardest()};
        if (last->needs == needs) {
            break;
        }
    }
    return *last;
}

} // namespace levelgen
