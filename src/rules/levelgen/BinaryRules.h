#pragma once

#include "rules/levelgen/BinaryBoard.h"

#include <string>
#include <vector>

namespace levelgen {

// The four rules of a solved binary board: balanced lines, no three equal digits side by
// side, no two equal rows, no two equal columns.
class BinaryRules {
public:
    // One readable line per broken rule; empty when the board is a valid solution.
    static std::vector<std::string> violations(const BinaryBoard& board);
    static bool solved(const BinaryBoard& board) { return violations(board).empty(); }
};

} // namespace levelgen
