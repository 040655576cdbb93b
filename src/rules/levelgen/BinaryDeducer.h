#pragma once

#include "rules/levelgen/BinaryBoard.h"

namespace levelgen {

// Solves a binary puzzle the way a careful player does, never guessing, and always with
// the simplest reasoning that still gets on: pairs and sandwiches (a pair forces its two
// ends, a gap between equal digits is the other digit); then counting (a line holding
// half its cells of one digit takes the other digit everywhere else); and only when
// both are stuck, whole-line reasoning: a cell is settled when every valid pattern of
// its line that fits the filled cells, and differs from every completed parallel line,
// agrees on it.
class BinaryDeducer {
public:
    // The kinds of reasoning, simplest first.
    enum class Reasoning { None = 0, Pairs = 1, Counting = 2, WholeLine = 3 };

    struct Result {
        BinaryBoard board;
        bool solved = false;
        bool contradiction = false;
        int byQuickRules = 0;   // cells pairs, sandwiches and counting filled
        int byCounting = 0;     // of those, cells only counting filled
        int byLinePatterns = 0; // cells only whole-line reasoning filled
        // The hardest reasoning the deduction used.
        Reasoning hardest() const;
    };

    // Deduces with every kind of reasoning up to `upTo`.
    static Result deduce(const BinaryBoard& puzzle, Reasoning upTo = Reasoning::WholeLine);
};

} // namespace levelgen
