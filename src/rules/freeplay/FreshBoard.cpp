#include "rules/freeplay/FreshBoard.h"

#include "rules/levelgen/BinaryDeducer.h"
#include "rules/levelgen/BinaryGenerator.h"
#include "rules/levelgen/MatchGenerator.h"
#include "rules/levelgen/PipeDeducer.h"
#include "rules/levelgen/PipeGenerator.h"
#include "rules/levelgen/PipeTiles.h"
#include "rules/levelgen/Random.h"
#include "rules/picross/Generator.h"

#include <cmath>
#include <cstdlib>
#include <numeric>
#include <stdexcept>

namespace freeplay {
namespace {

using levelgen::BinaryDeducer;
using levelgen::Random;

// One stream per game, size and difficulty, so a seed means a different board in each.
Random randomFor(const Puzzle& p) {
    const auto stream = static_cast<std::uint32_t>(static_cast<int>(p.game) << 16 | p.size << 8 |
                                                   static_cast<int>(p.difficulty));
    return Random(p.seed, stream);
}

bool fitsDifficulty(const BinaryDeducer::Result& deduced, Difficulty difficulty) {
    if (!deduced.solved)
        return false;
    switch (difficulty) {
    case Difficulty::Easy:
        return deduced.byLinePatterns == 0;
    case Difficulty::Normal:
        return true;
    case Difficulty::Hard:
        return deduced.byLinePatterns > 0;
    }
    return false;
}

void makeBinary(FreshBoard& board, Random& random) {
    const Puzzle& p = board.puzzle;
    const int cells = p.size * p.size;
    // An easy board never needs whole-line reasoning on the way; the others may.
    const levelgen::BinaryGenerator::Keeps keeps =
        [easy = p.difficulty == Difficulty::Easy](const BinaryDeducer::Result& deduced) {
            return deduced.solved && (!easy || deduced.byLinePatterns == 0);
        };
    int givens = static_cast<int>(std::lround(FreshBoard::binaryGivensShare(p.difficulty) * cells));
    // A hard board may ask for a few givens more than its share before it needs the
    // harder reasoning; the full board always suits the easy one.
    for (; givens <= cells; ++givens) {
        for (int attempt = 0; attempt < 4; ++attempt) {
            auto puzzle = levelgen::BinaryGenerator::generate(p.size, givens, random, keeps);
            if (puzzle && fitsDifficulty(BinaryDeducer::deduce(puzzle->data), p.difficulty)) {
                board.binaryGivens = puzzle->data;
                board.binarySolution = puzzle->solution;
                return;
            }
        }
    }
    throw std::runtime_error("no binary puzzle for this seed");
}

void makePipes(FreshBoard& board, Random& random) {
    const Puzzle& p = board.puzzle;
    const FreshBoard::PipeShape shape = FreshBoard::pipeShape(p.size, p.difficulty);
    levelgen::PipeGenerator::Limits limits;
    limits.rows = limits.cols = p.size;
    limits.minCrosses = shape.minCrosses;
    limits.maxCrosses = shape.maxCrosses;
    limits.maxDeadEnds = shape.maxDeadEnds;
    limits.attempts = 20;
    const levelgen::PipeGenerator generator(limits);
    for (int round = 0; round < 50; ++round) {
        if (auto pipes = generator.generate(random)) {
            board.pipes = std::move(pipes);
            return;
        }
    }
    throw std::runtime_error("no pipes board for this seed");
}

// A shuffle that slides can solve.
std::vector<int> slidableShuffle(int n, Random& random) {
    std::vector<int> contents(static_cast<size_t>(n * n));
    std::iota(contents.begin(), contents.end(), 0);
    random.shuffle(contents);
    if (!FreshBoard::slidable(contents, n)) {
        // Swapping two pieces (not the empty cell) turns the parity over.
        const int empty = n * n - 1;
        const int a = contents[0] == empty ? 2 : 0;
        const int b = contents[1] == empty ? 2 : 1;
        std::swap(contents[static_cast<size_t>(a)], contents[static_cast<size_t>(b)]);
    }
    return contents;
}

void makeSliding(FreshBoard& board, Random& random) {
    const int n = board.puzzle.size;
    std::vector<int> contents(static_cast<size_t>(n * n));
    std::iota(contents.begin(), contents.end(), 0);
    const std::vector<int> solved = contents;
    while (contents == solved)
        contents = slidableShuffle(n, random);
    board.sliding = std::move(contents);
}

// The reasoning each difficulty asks for, and nothing harder.
BinaryDeducer::Reasoning binaryReasoning(Difficulty difficulty) {
    switch (difficulty) {
    case Difficulty::Easy:
        return BinaryDeducer::Reasoning::Pairs;
    case Difficulty::Normal:
        return BinaryDeducer::Reasoning::Counting;
    case Difficulty::Hard:
        return BinaryDeducer::Reasoning::WholeLine;
    }
    return BinaryDeducer::Reasoning::Counting;
}

void makeGradedBinary(FreshBoard& board, Random& random) {
    const Puzzle& p = board.puzzle;
    const auto graded = levelgen::BinaryGenerator::graded(p.size, binaryReasoning(p.difficulty),
                                                          random, FreshBoard::gradingTries);
    board.binaryGivens = graded.puzzle.data;
    board.binarySolution = graded.puzzle.solution;
}

// What each difficulty asks of a pipes player, and nothing harder.
levelgen::PipeDeducer::Reasoning pipesReasoning(Difficulty difficulty) {
    switch (difficulty) {
    case Difficulty::Easy:
        return levelgen::PipeDeducer::Reasoning::Neighbours;
    case Difficulty::Normal:
        return levelgen::PipeDeducer::Reasoning::Chains;
    case Difficulty::Hard:
        return levelgen::PipeDeducer::Reasoning::Network;
    }
    return levelgen::PipeDeducer::Reasoning::Chains;
}

void makeGradedPipes(FreshBoard& board, Random& random) {
    const Puzzle& p = board.puzzle;
    const levelgen::PipeGenerator generator(FreshBoard::gradedPipeLimits(p.size, p.difficulty));
    board.pipes = generator.graded(pipesReasoning(p.difficulty), random).board;
}

void makeTurnedPipes(FreshBoard& board, Random& random) {
    makeGradedPipes(board, random);
    // The tiles start as a player would find them after a careless hand: each one to
    // three quarter turns away, fixed by the puzzle so every play of it is the same game.
    levelgen::PipeBoard start = *board.pipes;
    for (int cell = 0; cell < start.cellCount(); ++cell) {
        int code = start.cell(cell);
        for (int turns = 1 + static_cast<int>(random.below(3)); turns > 0; --turns)
            code = levelgen::PipeTiles::turned(code);
        start.setCell(cell, code);
    }
    board.pipesStart = std::move(start);
}

void makeFarSliding(FreshBoard& board, Random& random) {
    // The farthest of a fixed number of shuffles: nearly every first one is far enough.
    const int n = board.puzzle.size;
    std::vector<int> best;
    for (int t = 0; t < 64 && (best.empty() ||
                               FreshBoard::slidesAtLeast(best, n) < FreshBoard::leastSlides(n));
         ++t) {
        std::vector<int> contents = slidableShuffle(n, random);
        if (best.empty() ||
            FreshBoard::slidesAtLeast(contents, n) > FreshBoard::slidesAtLeast(best, n))
            best = std::move(contents);
    }
    board.sliding = std::move(best);
}

} // namespace

double FreshBoard::binaryGivensShare(Difficulty difficulty) {
    switch (difficulty) {
    case Difficulty::Easy:
        return 0.50;
    case Difficulty::Normal:
        return 0.42;
    case Difficulty::Hard:
        return 0.36;
    }
    return 0.5;
}

FreshBoard::PipeShape FreshBoard::pipeShape(int size, Difficulty difficulty) {
    // Crosses turn no way but one and dead ends point where they must: a hard board has
    // few of either, so its loops and bends carry the puzzle.
    const int cells = size * size;
    switch (difficulty) {
    case Difficulty::Easy:
        return {cells / 40 + 1, cells / 25 + 2, cells / 12};
    case Difficulty::Normal:
        return {cells / 60, cells / 30 + 1, cells / 25 + 1};
    case Difficulty::Hard:
        return {0, 1, 2};
    }
    return {0, 0, 0};
}

int FreshBoard::leastSlides(int size) {
    return 4 * (size - 1);
}

int FreshBoard::slidesAtLeast(const std::vector<int>& contents, int size) {
    // Each slide brings one piece one step nearer its place at best.
    int steps = 0;
    const int empty = size * size - 1;
    for (int at = 0; at < size * size; ++at) {
        const int content = contents[static_cast<size_t>(at)];
        if (content != empty)
            steps += std::abs(content / size - at / size) + std::abs(content % size - at % size);
    }
    return steps;
}

levelgen::PipeGenerator::Limits FreshBoard::gradedPipeLimits(int size, Difficulty difficulty) {
    levelgen::PipeGenerator::Limits limits;
    limits.rows = limits.cols = size;
    limits.attempts = 20;
    limits.improvements = 200;
    // An easy board keeps the first version's shape, loops and crosses that settle
    // themselves; the harder ones are trees with many dead ends, whose every tile could
    // go several ways.
    const bool easy = difficulty == Difficulty::Easy;
    const PipeShape shape = pipeShape(size, Difficulty::Easy);
    limits.minCrosses = easy ? shape.minCrosses : 0;
    limits.maxCrosses = easy ? shape.maxCrosses : 1;
    limits.maxDeadEnds = easy ? shape.maxDeadEnds : size * size;
    limits.loopsInFour = easy ? 3 : difficulty == Difficulty::Normal;
    // A hard board takes as many rounds of reasoning as the hardest collections' boards
    // of its size.
    limits.passes = difficulty == Difficulty::Hard ? 2 * size : 0;
    return limits;
}

picross::Technique FreshBoard::picrossTechnique(Difficulty difficulty) {
    switch (difficulty) {
    case Difficulty::Easy:
        return picross::Technique::Quick;
    case Difficulty::Normal:
        return picross::Technique::Lines;
    case Difficulty::Hard:
        return picross::Technique::Crossing;
    }
    return picross::Technique::Lines;
}

bool FreshBoard::slidable(const std::vector<int>& contents, int size) {
    // A slide swaps the empty cell with a neighbour: each one turns the permutation's
    // parity over and moves the empty cell one step, so the two parities must agree.
    int swaps = 0;
    std::vector<int> seen = contents;
    for (size_t i = 0; i < seen.size(); ++i) {
        while (seen[i] != static_cast<int>(i)) {
            std::swap(seen[i], seen[static_cast<size_t>(seen[i])]);
            ++swaps;
        }
    }
    const int empty = size * size - 1;
    int at = 0;
    while (contents[static_cast<size_t>(at)] != empty)
        ++at;
    const int distance = (size - 1 - at / size) + (size - 1 - at % size);
    return (swaps + distance) % 2 == 0;
}

FreshBoard FreshBoard::make(const Puzzle& puzzle) {
    if (!Puzzle::offers(puzzle.game, puzzle.size))
        throw std::invalid_argument("no such board size in free play");
    FreshBoard board;
    board.puzzle = puzzle;
    if (puzzle.version < 1 || puzzle.version > Puzzle::latestVersion)
        throw std::invalid_argument("no such version of free play's boards");
    Random random = randomFor(puzzle);
    const bool first = puzzle.version == 1;
    switch (puzzle.game) {
    case Game::Binary:
        first ? makeBinary(board, random) : makeGradedBinary(board, random);
        break;
    case Game::Pipes:
        first ? makePipes(board, random) : makeTurnedPipes(board, random);
        break;
    case Game::Match:
        board.cards = levelgen::MatchGenerator::layout(puzzle.size, random);
        break;
    case Game::Sliding:
        first ? makeSliding(board, random) : makeFarSliding(board, random);
        break;
    case Game::Picross:
        board.picture =
            picross::Generator::make(puzzle.size, picrossTechnique(puzzle.difficulty), random);
        break;
    }
    return board;
}

} // namespace freeplay
