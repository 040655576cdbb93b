#include "rules/picross/Generator.h"

#include "rules/levelgen/Random.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <stdexcept>

namespace picross {
namespace {

using levelgen::Random;

int draw(Random& random, int from, int to) {
    return from + static_cast<int>(random.below(static_cast<std::uint32_t>(to - from + 1)));
}

// A figure of ellipses, rings, boxes and diamonds in a few paints, mirrored left to
// right half the time, until it fills about the share asked for.
Picture figure(int size, double share, Random& random) {
    Picture p;
    p.size = size;
    p.paint.assign(static_cast<std::size_t>(size * size), 0);
    const bool mirrored = random.below(2) == 0;
    const int wanted = static_cast<int>(std::lround(share * size * size));
    for (int shapes = 0; shapes < 4 * size && p.filledCount() < wanted; ++shapes) {
        const int kind = static_cast<int>(random.below(4));
        const int paint = draw(random, 1, Picture::paints);
        const int cx = draw(random, 0, size - 1);
        const int cy = draw(random, 0, size - 1);
        const int rx = draw(random, 1, std::max(1, size / 4));
        const int ry = draw(random, 1, std::max(1, size / 4));
        for (int r = 0; r < size; ++r) {
            for (int c = 0; c < size; ++c) {
                const double dx = static_cast<double>(c - cx) / rx;
                const double dy = static_cast<double>(r - cy) / ry;
                const double round = dx * dx + dy * dy;
                const bool inside = kind == 0   ? round <= 1.0
                                    : kind == 1 ? round <= 1.0 && round >= 0.4
                                    : kind == 2 ? std::abs(dx) <= 1.0 && std::abs(dy) <= 1.0
                                                : std::abs(dx) + std::abs(dy) <= 1.0;
                if (!inside)
                    continue;
                p.paint[static_cast<std::size_t>(r * size + c)] = paint;
                if (mirrored)
                    p.paint[static_cast<std::size_t>(r * size + size - 1 - c)] = paint;
            }
        }
    }
    return p;
}

// A paint of a filled neighbour, so a grown cell joins the figure's colours.
int neighbourPaint(const Picture& p, int cell, Random& random) {
    const int size = p.size, r = cell / size, c = cell % size;
    std::vector<int> around;
    for (const auto& [dr, dc] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
        const int nr = r + dr, nc = c + dc;
        if (nr >= 0 && nr < size && nc >= 0 && nc < size && p.filled(nr * size + nc))
            around.push_back(p.paint[static_cast<std::size_t>(nr * size + nc)]);
    }
    return around.empty() ? draw(random, 1, Picture::paints) : random.pick(around);
}

// Changes one cell the technique could not settle: an empty one is painted, and when
// every open cell is filled one is cleared. Either way its lines say more.
void grow(Picture& p, const Knowledge& known, Random& random) {
    std::vector<int> empty, filled;
    for (int cell = 0; cell < p.size * p.size; ++cell)
        if (known.at(cell) == Cell::Unknown)
            (p.filled(cell) ? filled : empty).push_back(cell);
    if (!empty.empty()) {
        const int cell = random.pick(empty);
        p.paint[static_cast<std::size_t>(cell)] = neighbourPaint(p, cell, random);
    } else if (!filled.empty()) {
        p.paint[static_cast<std::size_t>(random.pick(filled))] = 0;
    }
}

// Grows the figure until the technique settles it; nothing once a plainer technique
// would do. Each technique goes on from what the plainer one knew.
std::optional<Picture> settle(Picture p, Technique technique, Random& random,
                              Generator::Stats& stats) {
    for (int step = 0; step <= Generator::growthBudget(p.size); ++step) {
        const Clues clues = p.clues();
        Solver::Result result = Solver::solve(clues, Technique::Quick);
        if (technique == Technique::Quick && !result.solved()) {
            // Where the lines alone get stuck is where the figure grows first.
            const Solver::Result lines = Solver::solve(clues, Technique::Lines, result.knowledge);
            if (!lines.solved())
                result = lines;
        } else if (technique != Technique::Quick) {
            if (result.solved())
                return std::nullopt;
            result = Solver::solve(clues, Technique::Lines, result.knowledge);
            if (technique == Technique::Crossing) {
                if (result.solved())
                    return std::nullopt;
                result = Solver::solve(clues, Technique::Crossing, result.knowledge);
            }
        }
        if (result.solved())
            return p;
        // A board far from settled grows by a few cells at once.
        const int cells = 1 + result.knowledge.unknowns() / 25;
        for (int i = 0; i < cells; ++i)
            grow(p, result.knowledge, random);
        stats.grown += cells;
    }
    return std::nullopt;
}

} // namespace

double Generator::share(Technique technique) {
    switch (technique) {
    case Technique::Quick:
        return 0.62;
    case Technique::Lines:
        return 0.55;
    case Technique::Crossing:
        return 0.4;
    }
    return 0.55;
}

Picture Generator::make(int size, Technique technique, Random& random, Stats* stats) {
    Stats local;
    Stats& counted = stats ? *stats : local;
    for (int figures = 0; figures < figureBudget; ++figures) {
        ++counted.figures;
        if (auto p = settle(figure(size, share(technique), random), technique, random, counted))
            return *p;
    }
    throw std::runtime_error("no picture cross board for this seed");
}

} // namespace picross
