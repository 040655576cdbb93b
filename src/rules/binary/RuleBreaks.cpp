/*
 * Copies each row and then each column into a plain list and scans it the same way, collecting
 * long runs and overfull lines. Both lists are filled once, in the constructor, and inRun only
 * looks up the runs.
 */
#include "rules/binary/RuleBreaks.h"

#include <algorithm>

namespace binary {

namespace {

// Shorter stretches of one digit are allowed.
constexpr int kLongestRun = 2;

bool isDigit(int value) {
    return value == 0 || value == 1;
}

} // namespace

RuleBreaks::RuleBreaks(const Grid& grid) {
    std::vector<int> line;
    for (int r = 0; r < grid.rows; ++r) {
        line.clear();
        for (int c = 0; c < grid.cols; ++c)
            line.push_back(grid.nodes[static_cast<size_t>(r)][static_cast<size_t>(c)].value);
        scan(line, true, r);
    }
    for (int c = 0; c < grid.cols; ++c) {
        line.clear();
        for (int r = 0; r < grid.rows; ++r)
            line.push_back(grid.nodes[static_cast<size_t>(r)][static_cast<size_t>(c)].value);
        scan(line, false, c);
    }
}

void RuleBreaks::scan(const std::vector<int>& values, bool inRow, int line) {
    const int size = static_cast<int>(values.size());
    // Each pass takes one whole stretch of equal values: in 0 1 1 1 -1 the second pass finds first
    // 1 and last 3, a run of three. Empty cells form stretches too, which isDigit drops.
    for (int first = 0; first < size;) {
        const int digit = values[static_cast<size_t>(first)];
        int last = first;
        while (last + 1 < size && values[static_cast<size_t>(last + 1)] == digit)
            ++last;
        if (isDigit(digit) && last - first + 1 > kLongestRun)
            runs_.push_back({inRow, line, first, last, digit});
        first = last + 1;
    }
    for (const int digit : {0, 1})
        if (2 * std::count(values.begin(), values.end(), digit) > size)
            crowded_.push_back({inRow, line, 0, size - 1, digit});
}

bool RuleBreaks::inRun(int row, int col) const {
    return std::any_of(runs_.begin(), runs_.end(), [&](const Stretch& s) {
        const int line = s.inRow ? row : col;
        const int along = s.inRow ? col : row;
        return s.line == line && along >= s.first && along <= s.last;
    });
}

} // namespace binary
