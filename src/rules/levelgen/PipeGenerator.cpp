/*
 * Makes pipes boards whose tiles can be turned in exactly one leak-free way. Each attempt grows a
 * random spanning tree, adds links to it, and checks it against the limits. It then flips single
 * links, keeping a flip only if the limits still hold and PipeCounter finds no more solutions than
 * before. A failed attempt is dropped and the next continues the same random stream, so the result
 * depends on the order of all draws.
 */
#include "rules/levelgen/PipeGenerator.h"

#include "rules/levelgen/PipeCounter.h"
#include "rules/levelgen/PipeTiles.h"

#include <array>
#include <bit>

namespace levelgen {

namespace {

// The order is part of the result: sides are picked by index with random numbers, so reordering
// them changes the boards a seed gives.
constexpr std::array<int, 4> allSides = {PipeTiles::Top, PipeTiles::Right, PipeTiles::Bottom,
                                         PipeTiles::Left};

// The pipes as a graph on the board: per cell the sides its pipes reach, kept symmetric.
class Network {
public:
    Network(int rows, int cols) : rows_(rows), cols_(cols), sides_(rows * cols, 0) {}

    int cells() const { return rows_ * cols_; }
    int degree(int cell) const { return std::popcount(static_cast<unsigned>(sides_[cell])); }
    bool open(int cell, int side) const { return (sides_[cell] & side) != 0; }

    // The neighbour across `side`, or -1 at the edge of the board.
    int neighbour(int cell, int side) const {
        const int row = cell / cols_;
        const int col = cell % cols_;
        switch (side) {
        case PipeTiles::Top:
            return row > 0 ? cell - cols_ : -1;
        case PipeTiles::Bottom:
            return row < rows_ - 1 ? cell + cols_ : -1;
        case PipeTiles::Left:
            return col > 0 ? cell - 1 : -1;
        default:
            return col < cols_ - 1 ? cell + 1 : -1;
        }
    }

    // Flips the link in both cells, which keeps the graph symmetric and its board free of leaks. A
    // second identical call undoes the first. The caller must make sure that a neighbour exists,
    // since -1 would be used as an index.
    void toggle(int cell, int side) {
        sides_[cell] ^= side;
        sides_[neighbour(cell, side)] ^= PipeTiles::opposite(side);
    }

    int count(int wantedDegree) const {
        int found = 0;
        for (int cell = 0; cell < cells(); ++cell) {
            found += degree(cell) == wantedDegree;
        }
        return found;
    }

    PipeBoard board() const {
        PipeBoard board(rows_, cols_);
        for (int cell = 0; cell < cells(); ++cell) {
            board.setCell(cell, PipeTiles::codeFor(sides_[cell]));
        }
        return board;
    }

    // A random spanning tree grown depth first: long corridors, few leaves.
    void growTree(Random& random) {
        std::vector<bool> seen(cells(), false);
        // The path is a stack from the starting cell to the current one. Only unseen cells are
        // linked, so the finished tree has cells() - 1 links and no loop.
        std::vector<int> path{static_cast<int>(random.below(cells()))};
        seen[path.back()] = true;
        while (!path.empty()) {
            std::vector<int> ways;
            for (const int side : allSides) {
                const int next = neighbour(path.back(), side);
                if (next >= 0 && !seen[next]) {
                    ways.push_back(side);
                }
            }
            if (ways.empty()) {
                // Nowhere left to go from here, so step back and try the remaining sides of the
                // previous cell.
                path.pop_back();
                continue;
            }
            const int side = random.pick(ways);
            toggle(path.back(), side);
            path.push_back(neighbour(path.back(), side));
            seen[path.back()] = true;
        }
    }

    // Closed sides of `cell` towards a neighbour of at most `maxDegree` pipes.
    std::vector<int> closedSides(int cell, int maxDegree) const {
        std::vector<int> sides;
        for (const int side : allSides) {
            const int next = neighbour(cell, side);
            if (next >= 0 && !open(cell, side) && degree(next) <= maxDegree) {
                sides.push_back(side);
            }
        }
        return sides;
    }

private:
    int rows_;
    int cols_;
    std::vector<int> sides_;
};

bool withinLimits(const Network& network, const PipeGenerator::Limits& limits) {
    // The plain degree counts come first, so the census, which needs a whole board built, runs
    // only for networks that pass them.
    if (network.count(0) > 0 || network.count(1) > limits.maxDeadEnds) {
        return false;
    }
    const int crosses = network.count(4);
    if (crosses < limits.minCrosses || crosses > limits.maxCrosses) {
        return false;
    }
    // Flipping a link can split the network, so connectedness has to be tested again after each
    // change.
    return network.board().census().components == 1;
}

// Closes dead ends into loops and turns some T pieces into crosses.
void shape(Network& network, const PipeGenerator::Limits& limits, Random& random) {
    for (int cell = 0; cell < network.cells(); ++cell) {
        // Degrees are read as the loop goes, so a dead end already joined by an earlier cell is
        // passed over. One of the four random values leaves the dead end in place.
        if (network.degree(cell) == 1 && random.below(4) != 0) {
            // A neighbour with at most 2 pipes ends up with at most 3, so this step never creates
            // a cross.
            const std::vector<int> sides = network.closedSides(cell, 2);
            if (!sides.empty()) {
                network.toggle(cell, random.pick(sides));
            }
        }
    }
    const int crosses = limits.minCrosses +
                        static_cast<int>(random.below(limits.maxCrosses - limits.minCrosses + 1));
    // The try limit is needed because there may be too few T pieces with a suitable neighbour to
    // reach the target.
    for (int tries = 0; tries < 50 * network.cells() && network.count(4) < crosses; ++tries) {
        const int cell = static_cast<int>(random.below(network.cells()));
        if (network.degree(cell) != 3) {
            continue;
        }
        const std::vector<int> sides = network.closedSides(cell, 2);
        if (!sides.empty()) {
            // A cell with three open sides has at most one closed side, so there is nothing to
            // choose between.
            network.toggle(cell, sides.front());
        }
    }
}

} // namespace

std::optional<PipeBoard> PipeGenerator::generate(Random& random) const {
    for (int attempt = 0; attempt < limits_.attempts; ++attempt) {
        Network network(limits_.rows, limits_.cols);
        network.growTree(random);
        shape(network, limits_, random);
        if (!withinLimits(network, limits_)) {
            continue;
        }
        PipeCounter current(network.board());
        for (int step = 0; step < limits_.improvements && current.orientations() > 1; ++step) {
            // Change the network where the player could still go wrong.
            const int cell = random.pick(current.undecidedCells());
            const int side = allSides[random.below(4)];
            if (network.neighbour(cell, side) < 0) {
                // A side facing the edge still uses up one improvement step.
                continue;
            }
            network.toggle(cell, side);
            if (withinLimits(network, limits_)) {
                PipeCounter changed(network.board());
                // An equal count is accepted too, which lets the search move on through networks
                // that are no better yet.
                if (changed.orientations() <= current.orientations()) {
                    current = std::move(changed);
                    continue;
                }
            }
            // Reached when the limits fail or the count rises. The undo keeps the network in step
            // with current, which still describes the board before the flip.
            network.toggle(cell, side);
        }
        if (current.orientations() == 1) {
            // The board is returned in its solved position, with the tiles turned the one way that
            // does not leak.
            return network.board();
        }
    }
    return std::nullopt;
}

} // namespace levelgen
