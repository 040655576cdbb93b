#pragma once

#include "rules/freeplay/Puzzle.h"
#include "rules/levelgen/BinaryBoard.h"
#include "rules/levelgen/PipeBoard.h"
#include "rules/levelgen/PipeGenerator.h"
#include "rules/picross/Picture.h"
#include "rules/picross/Solver.h"

#include <optional>
#include <vector>

namespace freeplay {

// A fresh board of free play, made from its puzzle alone and fair like the campaign's:
// a binary puzzle with one solution that a player deduces with the means its
// difficulty allows, a leak-free pipes board with one way to turn it, a match layout
// of pairs, a sliding picture that slides can solve and that is not solved yet.
// Each version of the puzzle keeps its own way of dealing: the first one's boards stay
// what they were, however long some took to find; later ones are made within a fixed
// budget and graded by the hardest reasoning they need.
struct FreshBoard {
    Puzzle puzzle;
    // The game's board; the others stay empty.
    std::optional<levelgen::BinaryBoard> binaryGivens; // -1 for a cell the player fills
    std::optional<levelgen::BinaryBoard> binarySolution;
    std::optional<levelgen::PipeBoard> pipes; // solved
    // The turns the pipes tiles start in; empty when each play turns them afresh.
    std::optional<levelgen::PipeBoard> pipesStart;
    std::vector<int> cards;
    // Row by row, the content each cell shows: content c belongs at cell c, and the
    // last content is the empty cell's.
    std::vector<int> sliding;
    std::optional<picross::Picture> picture; // the picture cross's figure

    static FreshBoard make(const Puzzle& puzzle);

    // The share of givens a binary puzzle keeps at each difficulty.
    static double binaryGivensShare(Difficulty difficulty);
    // The crosses and dead ends a pipes board may have at each difficulty.
    struct PipeShape {
        int minCrosses;
        int maxCrosses;
        int maxDeadEnds;
    };
    static PipeShape pipeShape(int size, Difficulty difficulty);
    // The limits a graded pipes board of a later version is made within.
    static levelgen::PipeGenerator::Limits gradedPipeLimits(int size, Difficulty difficulty);
    // Whether slides can bring the arrangement home.
    static bool slidable(const std::vector<int>& contents, int size);
    // Fewer slides than this never bring the arrangement home (each piece's steps from
    // its place, summed); a sliding board of a later version starts at least
    // leastSlides away.
    static int slidesAtLeast(const std::vector<int>& contents, int size);
    static int leastSlides(int size);
    // The solutions a graded binary board may try before it keeps what it found.
    static constexpr int gradingTries = 12;
    // What a picture cross of each difficulty asks of the player.
    static picross::Technique picrossTechnique(Difficulty difficulty);
};

} // namespace freeplay
