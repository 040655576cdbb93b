// The boards the generator makes, checked by a search of their own: one solution
// each, and as hard as asked — the technique asked for finishes every one of them
// and the plainer ones none.

#include "rules/picross/Generator.h"
#include "rules/levelgen/Random.h"

#include <gtest/gtest.h>

namespace {

using picross::Generator;
using picross::Solver;
using picross::Technique;

struct Kind {
    int size;
    Technique technique;
    int seeds;
};

class PicrossBoards : public ::testing::TestWithParam<Kind> {};

TEST_P(PicrossBoards, HaveOneSolutionAndTheirLabelledDifficulty) {
    const Kind kind = GetParam();
    const Technique techniques[] = {Technique::Quick, Technique::Lines, Technique::Crossing};
    const int level = static_cast<int>(kind.technique);
    int finishedBy[3] = {0, 0, 0};
    for (int s = 0; s < kind.seeds; ++s) {
        const auto seed = 0x9e3779b9U * static_cast<unsigned>(s + 11);
        levelgen::Random random(seed, static_cast<unsigned>(kind.size));
        const picross::Picture picture = Generator::make(kind.size, kind.technique, random);
        ASSERT_EQ(picture.size, kind.size);
        ASSERT_EQ(picture.paint.size(), static_cast<std::size_t>(kind.size * kind.size));
        const picross::Clues clues = picture.clues();
        EXPECT_EQ(Solver::countSolutions(clues), 1) << "seed " << seed;
        for (int t = 0; t < 3; ++t)
            finishedBy[t] += Solver::finishes(clues, techniques[t]);
        // What the technique settles is the hidden picture, cell for cell.
        const Solver::Result result = Solver::solve(clues, techniques[level]);
        for (int cell = 0; cell < kind.size * kind.size && result.solved(); ++cell)
            ASSERT_EQ(result.knowledge.at(cell) == picross::Cell::Filled, picture.filled(cell));
        // Every filled cell wears a paint of the palette.
        for (const int paint : picture.paint)
            ASSERT_TRUE(paint >= 0 && paint <= picross::Picture::paints);
    }
    // The share of boards each technique finishes alone: all from the labelled one up,
    // none below it.
    for (int t = 0; t < 3; ++t)
        EXPECT_EQ(finishedBy[t], t >= level ? kind.seeds : 0)
            << "technique " << t << " on " << kind.size << " x " << kind.size;
}

INSTANTIATE_TEST_SUITE_P(
    SizesAndDifficulties, PicrossBoards,
    ::testing::Values(Kind{5, Technique::Quick, 25}, Kind{5, Technique::Lines, 25},
                      Kind{5, Technique::Crossing, 25}, Kind{10, Technique::Quick, 20},
                      Kind{10, Technique::Lines, 20}, Kind{10, Technique::Crossing, 20},
                      Kind{15, Technique::Quick, 10}, Kind{15, Technique::Lines, 10},
                      Kind{15, Technique::Crossing, 10}, Kind{20, Technique::Quick, 6},
                      Kind{20, Technique::Lines, 6}, Kind{20, Technique::Crossing, 6}));

TEST(PicrossGenerator, ASeedMakesTheSameBoardEveryTime) {
    const auto make = [](unsigned seed) {
        levelgen::Random random(seed, 15);
        return Generator::make(15, Technique::Crossing, random);
    };
    EXPECT_EQ(make(424242U), make(424242U));
    EXPECT_NE(make(424242U), make(424243U));
}

} // namespace
