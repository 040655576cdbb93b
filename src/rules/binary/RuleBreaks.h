#pragma once

#include "rules/binary/Grid.h"

#include <vector>

namespace binary {

// Where the player's board breaks the puzzle's rules, read from the player's cells alone
// (never from the solution), so a mark says "this cannot be right" and nothing more: three
// or more equal digits side by side in a row or a column, a line holding more than half
// of its cells of one digit, and a full line equal to another full line of its kind.
// Empty cells break nothing.
class RuleBreaks {
public:
    // A stretch of one line: cells first..last of row `line` (inRow) or of column `line`.
    struct Stretch {
        bool inRow;
        int line;
        int first;
        int last;
        int digit; // the digit repeated, or the one there is too much of; -1 for a twin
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
    // Full lines equal to another full row (or column), spanning the whole line; every
    // line of such a pair, rows then columns, each from the top or the left.
    const std::vector<Stretch>& twins() const { return twins_; }
    // The cell lies in a run.
    bool inRun(int row, int col) const;
    bool none() const { return runs_.empty() && crowded_.empty() && twins_.empty(); }

    bool operator==(const RuleBreaks&) const = default;

private:
    void scan(const std::vector<int>& values, bool inRow, int line);
    void findTwins(const std::vector<std::vector<int>>& lines, bool inRow);

    std::vector<Stretch> runs_;
    std::vector<Stretch> crowded_;
    std::vector<Stretch> twins_;
};

} // namespace binary
