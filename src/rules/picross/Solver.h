#pragma once

#include "rules/picross/Clues.h"

namespace picross {

// How far a player's reasoning has to go, from the plainest to the deepest. None
// depends on the order the lines are taken in: a round works every line from what
// was known when the round began, and the others go on until nothing more follows.
enum class Technique {
    // Every line alone (Line::settle), in at most quickRounds(size) rounds over the
    // board: a line learns from its crossings only a few times.
    Quick,
    // Every line alone, round after round, as long as lines learn from their crossings.
    Lines,
    // Lines taken together: a cell is settled when supposing it the other way leads,
    // line after crossing line, to a line no arrangement fits, or when both ways lead
    // to the same value of some other cell. Never a guess: each step is proven.
    Crossing,
};

// Works a board out from its clues with one technique, as far as it goes.
class Solver {
public:
    struct Result {
        Knowledge knowledge;
        bool contradiction = false; // the clues have no solution
        bool solved() const { return !contradiction && knowledge.complete(); }
    };

    // Three rounds on the smallest board, one more for every five cells of side.
    static int quickRounds(int size) { return size / 5 + 2; }

    static Result solve(const Clues& clues, Technique technique);
    // Goes on from what is known already.
    static Result solve(const Clues& clues, Technique technique, Knowledge known);
    // The solutions of the clues, counted by search up to `limit`.
    static int countSolutions(const Clues& clues, int limit = 2);
    // Whether the technique alone settles every cell.
    static bool finishes(const Clues& clues, Technique technique);
};

} // namespace picross
