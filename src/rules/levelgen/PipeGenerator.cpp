/*
 * Grows random pipe networks and alters them in small steps until only one leak-free turning is
 * left, or until a chosen level of reasoning is what finishes the board. Each attempt starts from
 * a network that is grown as a tree, shaped with loops and crosses, and dropped if it breaks the
 * limits. One search judges a change by the count from PipeCounter, the other by the result of
 * PipeDeducer. In both, `current` must describe the network as it stands, so a refused change is
 * undone before the next step. The draws share one Random, so adding or reordering a draw changes
 * the boards that follow.
 */
#include "rules/levelgen/PipeGenerator.h"

#include "rules/levelgen/PipeCounter.h"
#include "rules/levelgen/PipeTiles.h"

#include <array>
#include <bit>

namespace levelgen {

namespace {

constexpr std::array<int, 4> allSides = {PipeTiles::Top, PipeTiles::Right, PipeTiles::Bottom,
                                         PipeTiles::Left};

// The pipes as a graph on the board: per cell the sides its pipes reach, kept symmetric.
class Network {
public:
    Network(int rows, int cols) : rows_(rows), cols_(cols), sides_(rows * cols, 0) {}

    int cells() const { return rows_ * cols_; }
    int degree(int cell) const { return std::popcount(static_cast<unsigned>(sides_[cell])); }
    bool open(int cell, int side) const { return (sides_[cell] & side) != 0; }

    int neighbour(int cell, int side) const {
        return PipeTiles::neighbour(cell, side, rows_, cols_);
    }

    // Flips the pipe between two cells, so a second call with the same arguments undoes the first.
    // Both masks change together, which keeps the graph symmetric. The side must have a neighbour,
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

    // Each cell needs at least one pipe here, because codeFor throws on an empty mask.
    PipeBoard board() const {
        PipeBoard board(rows_, cols_);
        for (int cell = 0; cell < cells(); ++cell) {
            board.setCell(cell, PipeTiles::codeFor(sides_[cell]));
        }
        return board;
    }

    // A random spanning tree grown depth first: long corridors, few leaves.
    void growTree(Random& random) {
        // `path` is the corridor from the start to the current tip. A cell is marked as soon as it
        // is joined, so each new pipe reaches an unseen cell and no loop can form; the result has
        // cells() - 1 pipes.
        std::vector<bool> seen(cells(), false);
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
                // A dead end steps back one cell, and growth goes on from the nearest cell that
                // still has an unseen neighbour.
                path.pop_back();
                continue;
            }
            const int side = random.pick(ways);
            toggle(path.back(), side);
            path.push_back(neighbour(path.back(), side));
            seen[path.back()] = true;
        }
    }

    // Joins the cell to its neighbour across the closed `side` and parts a random pipe of
    // the way that joined them before: the network stays one, with as many loops.
    void rejoin(int cell, int side, Random& random) {
        // The search must run before the new pipe is opened, or it would find that pipe as the
        // way. The two cells must already be connected, since the walk back from `target` relies
        // on a filled `from` chain.
        const int target = neighbour(cell, side);
        std::vector<int> from(static_cast<size_t>(cells()), -1);
        std::vector<int> queue{cell};
        // The start is its own parent, which marks it as visited; -1 means not reached.
        from[static_cast<size_t>(cell)] = cell;
        for (size_t i = 0; i < queue.size() && from[static_cast<size_t>(target)] < 0; ++i) {
            for (const int way : allSides) {
                const int next = neighbour(queue[i], way);
                if (open(queue[i], way) && from[static_cast<size_t>(next)] < 0) {
                    from[static_cast<size_t>(next)] = queue[i];
                    queue.push_back(next);
                }
            }
        }
        std::vector<std::pair<int, int>> way;
        for (int at = target; at != cell; at = from[static_cast<size_t>(at)]) {
            way.emplace_back(from[static_cast<size_t>(at)], at);
        }
        // The new pipe closes a loop with this way, so parting any one pipe of it leaves all cells
        // connected.
        const auto [a, b] = way[random.below(static_cast<std::uint32_t>(way.size()))];
        for (const int s : allSides) {
            if (neighbour(a, s) == b) {
                toggle(a, s);
            }
        }
        toggle(cell, side);
    }

    // Closed sides of `cell` towards a neighbour of at most `maxDegree` pipes.
    std::vector<int> closedSides(int cell, int maxDegree) const {
        // The degree is taken before the new pipe is added: with `maxDegree` 2 the neighbour ends
        // with at most 3 pipes and never becomes a cross.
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
    // Cells without pipes must be refused before board() is called below, which would throw on
    // them. The cheap counts also spare most of the work of the census.
    if (network.count(0) > 0 || network.count(1) > limits.maxDeadEnds) {
        return false;
    }
    const int crosses = network.count(4);
    if (crosses < limits.minCrosses || crosses > limits.maxCrosses) {
        return false;
    }
    return network.board().census().components == 1;
}

// Closes dead ends into loops and turns some T pieces into crosses.
void shape(Network& network, const PipeGenerator::Limits& limits, Random& random) {
    // With `loopsInFour` 3 the draws 1, 2 and 3 pass and 0 does not; with 0 none passes. The
    // degree is read afresh for each cell, so a dead end joined to an earlier one is no longer
    // treated as one.
    for (int cell = 0; cell < network.cells(); ++cell) {
        if (network.degree(cell) == 1 &&
            static_cast<int>(random.below(4)) >= 4 - limits.loopsInFour) {
            const std::vector<int> sides = network.closedSides(cell, 2);
            if (!sides.empty()) {
                network.toggle(cell, random.pick(sides));
            }
        }
    }
    // With limits 2 and 4 the draw is 0 to 2, giving a target of 2 to 4 crosses. The maximum must
    // not be below the minimum, or the bound of the draw is not positive.
    const int crosses = limits.minCrosses +
                        static_cast<int>(random.below(limits.maxCrosses - limits.minCrosses + 1));
    // The tries are bounded because there may be no T piece left that can grow; a board of 100
    // cells gets 5000.
    for (int tries = 0; tries < 50 * network.cells() && network.count(4) < crosses; ++tries) {
        const int cell = static_cast<int>(random.below(network.cells()));
        if (network.degree(cell) != 3) {
            continue;
        }
        // A T piece has a single closed side, so the list holds one entry at most, and none when
        // that side faces the edge or a neighbour with 3 or more pipes.
        const std::vector<int> sides = network.closedSides(cell, 2);
        if (!sides.empty()) {
            network.toggle(cell, sides.front());
        }
    }
}

// A fresh network shaped to the limits; empty when it came out beyond them.
std::optional<Network> freshNetwork(const PipeGenerator::Limits& limits, Random& random) {
    Network network(limits.rows, limits.cols);
    network.growTree(random);
    shape(network, limits, random);
    if (!withinLimits(network, limits)) {
        return std::nullopt;
    }
    return network;
}

} // namespace

std::optional<PipeBoard> PipeGenerator::generate(Random& random) const {
    for (int attempt = 0; attempt < limits_.attempts; ++attempt) {
        std::optional<Network> fresh = freshNetwork(limits_, random);
        if (!fresh) {
            continue;
        }
        Network& network = *fresh;
        PipeCounter current(network.board());
        for (int step = 0; step < limits_.improvements && current.orientations() > 1; ++step) {
            // Change the network where the player could still go wrong.
            const int cell = random.pick(current.undecidedCells());
            const int side = allSides[random.below(4)];
            if (network.neighbour(cell, side) < 0) {
                continue;
            }
            network.toggle(cell, side);
            if (withinLimits(network, limits_)) {
                PipeCounter changed(network.board());
                // Equal counts are accepted too, so the search can drift across networks that are
                // no better instead of sticking. Counts that both stopped at `many` compare as
                // equal.
                if (changed.orientations() <= current.orientations()) {
                    current = std::move(changed);
                    continue;
                }
            }
            // Reached when the limits or the count refuse the change; the same toggle restores the
            // network that `current` describes.
            network.toggle(cell, side);
        }
        if (current.orientations() == 1) {
            return network.board();
        }
    }
    return std::nullopt;
}

PipeGenerator::Graded PipeGenerator::graded(PipeDeducer::Reasoning needs, Random& random) const {
    using Reasoning = PipeDeducer::Reasoning;
    const auto easier = static_cast<Reasoning>(static_cast<int>(needs) - 1);
    const auto openWith = [](const PipeBoard& board, Reasoning upTo) {
        return static_cast<int>(PipeDeducer::deduce(board, upTo).open.size());
    };
    // Without loops to close, each change swaps one pipe for another and the number of pipes stays
    // the same.
    const bool trees = limits_.loopsInFour == 0;
    std::optional<Graded> best;
    bool bestSolved = false;
    // Larger than any score below, so the first network that is searched is recorded.
    int bestLeft = 1 << 30;
    for (int attempt = 0; attempt < limits_.attempts; ++attempt) {
        std::optional<Network> fresh = freshNetwork(limits_, random);
        if (!fresh) {
            continue;
        }
        Network& network = *fresh;
        // First the reasoning must finish the board, changing it where it stays stuck;
        // then the easier reasoning must not, changing it anywhere while the board stays
        // solvable.
        PipeDeducer::Result current = PipeDeducer::deduce(network.board(), needs);
        // Reads the network by reference, so it must be called while the network still holds the
        // board that `result` came from. It gives 0 only when the easier reasoning finishes the
        // board too; for `Neighbours` there is no easier level, and 1 stands for "not finished".
        const auto easyOpenOf = [&](const PipeDeducer::Result& result) {
            return result.solved && easier != Reasoning::None ? openWith(network.board(), easier)
                                                              : 1;
        };
        int easyOpen = easyOpenOf(current);
        const auto unfinished = [&] {
            return !current.solved || easyOpen == 0 || current.passes < limits_.passes;
        };
        for (int step = 0; step < limits_.improvements && unfinished(); ++step) {
            // A solved board has no open cells to pick from, so the change may then fall anywhere.
            const int cell = current.solved ? static_cast<int>(random.below(network.cells()))
                                            : random.pick(current.open);
            const int side = allSides[random.below(4)];
            // rejoin needs a closed side, so an open one is passed over when the pipe count must
            // hold. The step is still used up.
            if (network.neighbour(cell, side) < 0 || (trees && network.open(cell, side))) {
                continue;
            }
            // A tree stays a tree: its new pipe parts another.
            const Network before = network;
            trees ? network.rejoin(cell, side, random) : network.toggle(cell, side);
            if (withinLimits(network, limits_)) {
                PipeDeducer::Result changed = PipeDeducer::deduce(network.board(), needs);
                const bool nearer = changed.open.size() <= current.open.size();
                // While unsolved, a change may leave as many cells open as before, but not more.
                if (!current.solved && nearer) {
                    current = std::move(changed);
                    easyOpen = easyOpenOf(current);
                    continue;
                }
                if (current.solved && changed.solved) {
                    // Once it needs its reasoning it must keep needing it, and take no
                    // fewer rounds.
                    const int changedEasyOpen = easyOpenOf(changed);
                    // While the easier reasoning still finishes the board, any solved change is
                    // taken, even one with fewer rounds.
                    if (easyOpen == 0 ||
                        (changedEasyOpen > 0 && changed.passes >= current.passes)) {
                        current = std::move(changed);
                        easyOpen = changedEasyOpen;
                        continue;
                    }
                }
            }
            // The whole copy is put back because rejoin changes two pipes, which one toggle could
            // not undo.
            network = before;
        }
        // Any board the reasoning finishes beats one it does not.
        const int left =
            current.solved ? easyOpen == 0 : 1000 + static_cast<int>(current.open.size());
        if (current.solved && current.hardest == needs) {
            return Graded{network.board(), true, needs};
        }
        if (left < bestLeft) {
            bestLeft = left;
            best = Graded{network.board(), false, current.hardest};
            bestSolved = current.solved;
        }
    }
    if (bestSolved) {
        return *best;
    }
    // Never a board the reasoning cannot finish: one for easier reasoning then.
    return graded(easier, random);
}

} // namespace levelgen
