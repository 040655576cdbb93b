/*
 * Lists in words what is wrong with a board, line by line, and returns an empty list when no
 * problem is found.
 */
#include "rules/levelgen/BinaryRules.h"

#include "rules/levelgen/LinePatterns.h"

namespace levelgen {

std::vector<std::string> BinaryRules::violations(const BinaryBoard& board) {
    std::vector<std::string> problems;
    // An empty cell would look like a 0 in the ones mask, so the line checks need a full board.
    if (!board.complete()) {
        problems.push_back("board has empty cells");
        return problems;
    }
    const int n = board.size();
    if (n % 2 != 0) {
        problems.push_back("board size is odd");
        return problems;
    }
    for (const bool column : {false, true}) {
        const char* kind = column ? "column " : "row ";
        for (int line = 0; line < n; ++line) {
            const std::uint32_t ones = board.onesMask(line, column);
            if (!LinePatterns::valid(ones, n)) {
                problems.push_back(kind + std::to_string(line) +
                                   " is unbalanced or has three equal digits in a row");
            }
            // Only earlier lines are compared, so each equal pair is reported once, with the lower
            // index first.
            for (int other = 0; other < line; ++other) {
                if (board.onesMask(other, column) == ones) {
                    problems.push_back(kind + std::to_string(other) + " equals " + kind +
                                       std::to_string(line));
                }
            }
        }
    }
    return problems;
}

} // namespace levelgen
