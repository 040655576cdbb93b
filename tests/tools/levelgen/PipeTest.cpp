#include "rules/levelgen/PipeBoard.h"
#include "rules/levelgen/PipeCounter.h"
#include "rules/levelgen/PipeGenerator.h"
#include "rules/levelgen/PipeTiles.h"
#include "rules/levelgen/Random.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

using namespace levelgen;

namespace {

// The sides a pipe reaches after a quarter turn clockwise.
int rotatedSides(int sides) {
    int turned = 0;
    turned |= (sides & PipeTiles::Top) ? PipeTiles::Right : 0;
    turned |= (sides & PipeTiles::Right) ? PipeTiles::Bottom : 0;
    turned |= (sides & PipeTiles::Bottom) ? PipeTiles::Left : 0;
    turned |= (sides & PipeTiles::Left) ? PipeTiles::Top : 0;
    return turned;
}

// Reference: tries every way to turn every tile and checks each board for leaks.
std::map<std::vector<int>, int> allLeakFreeTurnings(const PipeBoard& board) {
    std::map<std::vector<int>, int> found;
    std::vector<int> turns(board.cellCount(), 0);
    while (true) {
        PipeBoard turned = board;
        for (int cell = 0; cell < board.cellCount(); ++cell) {
            int code = board.cell(cell);
            for (int k = 0; k < turns[cell]; ++k) {
                code = PipeTiles::turned(code);
            }
            turned.setCell(cell, code);
        }
        if (turned.census().leaks == 0) {
            std::vector<int> codes;
            for (int cell = 0; cell < board.cellCount(); ++cell) {
                codes.push_back(turned.cell(cell));
            }
            found[codes] = 1;
        }
        int cell = 0;
        while (cell < board.cellCount() && ++turns[cell] == 4) {
            turns[cell++] = 0;
        }
        if (cell == board.cellCount()) {
            return found;
        }
    }
}

// A random board whose tiles were taken from a random set of connections, so that at
// least that way of turning it does not leak.
PipeBoard randomClosedBoard(int rows, int cols, Random& random) {
    std::vector<int> sides(rows * cols, 0);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            if (c + 1 < cols && random.below(3) != 0) {
                sides[r * cols + c] |= PipeTiles::Right;
                sides[r * cols + c + 1] |= PipeTiles::Left;
            }
            if (r + 1 < rows && random.below(3) != 0) {
                sides[r * cols + c] |= PipeTiles::Bottom;
                sides[(r + 1) * cols + c] |= PipeTiles::Top;
            }
        }
    }
    PipeBoard board(rows, cols);
    for (int cell = 0; cell < board.cellCount(); ++cell) {
        // A tile without pipes does not exist; a lone tile gets a dead end, which may leak.
        board.setCell(cell, sides[cell] == 0 ? 11 : PipeTiles::codeFor(sides[cell]));
    }
    return board;
}

} // namespace

TEST(PipeTiles, TurningFollowsTheShapes) {
    const std::map<int, std::size_t> orbitSizes = {{0, 1}, {1, 2},  {2, 2},  {3, 4}, {6, 4},
                                                   {7, 4}, {10, 4}, {11, 4}, {14, 4}};
    for (int code = 0; code < PipeTiles::CodeCount; ++code) {
        EXPECT_EQ(PipeTiles::sides(PipeTiles::turned(code)), rotatedSides(PipeTiles::sides(code)))
            << code;
        EXPECT_EQ(PipeTiles::codeFor(PipeTiles::sides(code)), code);
        int back = code;
        for (int k = 0; k < 4; ++k) {
            back = PipeTiles::turned(back);
        }
        EXPECT_EQ(back, code);
    }
    for (const auto& [code, size] : orbitSizes) {
        EXPECT_EQ(PipeTiles::orientations(code).size(), size) << code;
    }
    EXPECT_THROW(PipeTiles::sides(15), std::invalid_argument);
    EXPECT_THROW(PipeTiles::codeFor(0), std::invalid_argument);
}

TEST(PipeBoard, CensusOfSmallBoards) {
    struct Case {
        int rows;
        int cols;
        const char* codes;
        int leaks;
        int components;
        int deadEnds;
        int crosses;
        int loops;
    };
    const std::vector<Case> cases = {
        {2, 2, "6,3,5,4", 0, 1, 0, 0, 1},            // a ring of bends
        {1, 2, "13,11", 0, 1, 2, 0, 0},              // two dead ends facing
        {1, 2, "11,13", 2, 2, 2, 0, 0},              // both point off the board
        {1, 2, "13,13", 2, 2, 2, 0, 0},              // one meets nothing, one leaves
        {2, 4, "6,3,6,3,5,4,5,4", 0, 2, 0, 0, 2},    // two rings side by side
        {3, 3, "6,8,3,7,0,9,5,10,4", 0, 1, 0, 1, 4}, // a cross in a full frame
    };
    for (const Case& c : cases) {
        const PipeBoard::Census census = PipeBoard::fromCsv(c.codes, c.rows, c.cols).census();
        EXPECT_EQ(census.leaks, c.leaks) << c.codes;
        EXPECT_EQ(census.components, c.components) << c.codes;
        EXPECT_EQ(census.deadEnds, c.deadEnds) << c.codes;
        EXPECT_EQ(census.crosses, c.crosses) << c.codes;
        EXPECT_EQ(census.loops, c.loops) << c.codes;
    }
    EXPECT_THROW(PipeBoard::fromCsv("1,2,3", 2, 2), std::invalid_argument);
    EXPECT_THROW(PipeBoard::fromCsv("1,2,3,15", 2, 2), std::invalid_argument);
}

TEST(PipeCounter, KnownCounts) {
    struct Case {
        int rows;
        int cols;
        const char* codes;
        std::uint64_t ways;
    };
    const std::vector<Case> cases = {
        {2, 2, "6,6,6,6", 1},     // four bends can only make the ring
        {2, 2, "0,0,0,0", 0},     // crosses always leak at the edge
        {1, 2, "11,11", 1},       // two dead ends must face each other
        {1, 3, "11,1,11", 1},     // a straight between them must lie flat
        {1, 3, "11,11,11", 0},    // one dead end is always left over
        {2, 3, "6,1,3,5,1,4", 1}, // a 2 x 3 ring
        {2, 2, "11,11,11,11", 2}, // two pairs side by side, or one above the other
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PipeCounter(PipeBoard::fromCsv(c.codes, c.rows, c.cols)).orientations(), c.ways)
            << c.codes;
    }
}

TEST(PipeCounter, DeadEndsEverywhereCountTheDominoTilings) {
    // Every leak-free turning pairs each dead end with a neighbour: a domino tiling.
    const std::map<int, std::uint64_t> tilings = {
        {2, 2}, {4, 36}, {6, 6728}, {8, 12988816}, {10, 258584046368}, {12, 53060477521960000}};
    for (const auto& [size, count] : tilings) {
        EXPECT_EQ(PipeCounter(PipeBoard(size, size, 11)).orientations(), count) << size;
    }
    // Far more than 2^62: the count stops at `many` instead of wrapping round.
    EXPECT_EQ(PipeCounter(PipeBoard(16, 16, 11)).orientations(), PipeCounter::many);
}

TEST(PipeCounter, AgreesWithTryingEveryTurning) {
    struct Case {
        int rows;
        int cols;
        std::uint32_t seed;
    };
    // Seeds 34, 54, 75 and 100 give boards with two to five turnings.
    const std::vector<Case> cases = {{2, 2, 1},  {2, 3, 2},  {2, 4, 3},  {3, 3, 4},
                                     {3, 3, 34}, {2, 4, 54}, {3, 3, 75}, {3, 3, 100}};
    int several = 0;
    for (const Case& c : cases) {
        Random random(c.seed);
        const PipeBoard board = randomClosedBoard(c.rows, c.cols, random);
        const auto turnings = allLeakFreeTurnings(board);
        const PipeCounter counter(board);
        EXPECT_EQ(counter.orientations(), turnings.size()) << board.toCsv();
        several += turnings.size() > 1;
        // Per cell and code, the number of leak-free turnings showing that code.
        for (int cell = 0; cell < board.cellCount(); ++cell) {
            std::map<int, int> shown;
            for (const auto& [codes, one] : turnings) {
                shown[codes[cell]] += one;
            }
            const bool decided = shown.size() <= 1;
            for (const int code : PipeTiles::orientations(board.cell(cell))) {
                const auto ways = shown.find(code);
                EXPECT_EQ(counter.orientationsWith(cell, code),
                          ways == shown.end() ? 0u : static_cast<std::uint64_t>(ways->second))
                    << board.toCsv() << " cell " << cell << " code " << code;
            }
            const auto undecided = counter.undecidedCells();
            const bool listed =
                std::find(undecided.begin(), undecided.end(), cell) != undecided.end();
            EXPECT_EQ(listed, !decided) << board.toCsv() << " cell " << cell;
        }
    }
    EXPECT_GT(several, 0) << "the sample should hold boards with several turnings";
}

TEST(PipeGenerator, MakesFairBoardsWithinItsLimits) {
    PipeGenerator::Limits limits;
    limits.rows = 6;
    limits.cols = 7;
    limits.minCrosses = 1;
    limits.maxCrosses = 2;
    limits.maxDeadEnds = 3;
    for (const std::uint32_t seed : {1u, 2u, 3u}) {
        Random random(seed);
        const auto board = PipeGenerator(limits).generate(random);
        ASSERT_TRUE(board.has_value()) << seed;
        const PipeBoard::Census census = board->census();
        EXPECT_EQ(census.leaks, 0);
        EXPECT_EQ(census.components, 1);
        EXPECT_LE(census.deadEnds, limits.maxDeadEnds);
        EXPECT_GE(census.crosses, limits.minCrosses);
        EXPECT_LE(census.crosses, limits.maxCrosses);
        EXPECT_EQ(PipeCounter(*board).orientations(), 1u) << board->toCsv();
    }
}
