#pragma once

#include "rules/levelgen/BinaryBoard.h"

namespace levelgen {

// Solves a binary puzzle the way a careful player does, never guessing: first the
// quick rules (a pair forces its two ends, a gap between equal digits is the other
// digit, a line holding half its cells of one digit takes the other digit everywhere
// else), and only when they are stuck, whole-line reasoning: a cell is settled when
// every valid pattern of its line that fits the filled cells, and differs from every
// completed parallel line, agrees on it.
class BinaryDeducer {
public:
    struct Result {
        BinaryBoard board;
        bool solved = false;
        bool contradiction = false;
        int byQuickRules = 0;   // cells the quick rules filled
        int byLinePatterns = 0; // cells only whole-line reasoning filled
    };

    static Result deduce(const BinaryBoard& puzzle);
};

} // namespace levelgen
