#pragma once

#include "rules/binary/Grid.h"

#include <vector>

namespace binary {

// Where the player's board breaks the puzzle's rules, read from the player's cells alone
// (never from the solution), so a mark says "this cannot be right" and nothing more: three
// or more equal digits side by side in a row or a column, and a line holding more than
// half of its cells of one digit. Empty cells break nothing.
class RuleBreaks {
public:
    // A stretch of one line: cells first..last of row `line` (inRow) or of column `line`.
    struct Stretch {
        bool inRow;
        int line;
        int first;
        int last;
        int digit; // the digit repeated, or the one there is too much of
        bool operator==(const Stretch&) const = default;
    };

    // Nothing broken.
    RuleBreaks() = default;
    explicit RuleBreaks(const Grid& grid);

    // Runs of three or more equal digits: the rows' from the top, then the columns' from
    // the left.
    const std::vector<Stretch>& runs() const { return runs_; }
    // Lines with too many of one digit, spanning the whole line; rows, then columns.
    const std::vector<Stretch>& crowded() const { return crowded_; }
    // The cell lies in a run.
    bool inRun(int row, int col) const;
    bool none() const { return runs_.empty() && crowded_.empty(); }

    bool operator==(const RuleBreaks&) const = default;

private:
    void scan(const std::vector<int>& values, bool inRow, int line);

    std::vector<Stretch> runs_;
    std::vector<Stretch> crowded_;
};

} // namespace binary
