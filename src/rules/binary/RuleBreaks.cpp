/*
 * Copies the grid into one list per row and one per column, so the same checks serve both
 * directions. scan judges a line by itself, while findTwins compares whole lines with each other.
 * Rows go through before columns, which gives the result lists their order.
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
    const auto value = [&](int r, int c) {
        return grid.nodes[static_cast<size_t>(r)][static_cast<size_t>(c)].value;
    };
    std::vector<std::vector<int>> rows(static_cast<size_t>(grid.rows));
    std::vector<std::vector<int>> cols(static_cast<size_t>(grid.cols));
    for (int r = 0; r < grid.rows; ++r)
        for (int c = 0; c < grid.cols; ++c) {
            rows[static_cast<size_t>(r)].push_back(value(r, c));
            cols[static_cast<size_t>(c)].push_back(value(r, c));
        }
    for (int r = 0; r < grid.rows; ++r)
        scan(rows[static_cast<size_t>(r)], true, r);
    for (int c = 0; c < grid.cols; ++c)
        scan(cols[static_cast<size_t>(c)], false, c);
    findTwins(rows, true);
    findTwins(cols, false);
}

void RuleBreaks::findTwins(const std::vector<std::vector<int>>& lines, bool inRow) {
    const auto full = [](const std::vector<int>& line) {
        return std::all_of(line.begin(), line.end(), isDigit);
    };
    const int count = static_cast<int>(lines.size());
    for (int i = 0; i < count; ++i) {
        const std::vector<int>& line = lines[static_cast<size_t>(i)];
        if (!full(line))
            continue;
        // Starts at 0, not i + 1, so both lines of an equal pair get an entry; the break keeps a
        // line with several twins to one.
        for (int j = 0; j < count; ++j)
            if (j != i && lines[static_cast<size_t>(j)] == line) {
                twins_.push_back({inRow, i, 0, static_cast<int>(line.size()) - 1, -1});
                break;
            }
    }
}

void RuleBreaks::scan(const std::vector<int>& values, bool inRow, int line) {
    const int size = static_cast<int>(values.size());
    // Jumps from stretch to stretch: 0 0 0 0 1 gives one run, cells 0 to 3, not two overlapping
    // ones. Empty cells form stretches too, which isDigit drops.
    for (int first = 0; first < size;) {
        const int digit = values[static_cast<size_t>(first)];
        int last = first;
        while (last + 1 < size && values[static_cast<size_t>(last + 1)] == digit)
            ++last;
        if (isDigit(digit) && last - first + 1 > kLongestRun)
            runs_.push_back({inRow, line, first, last, digit});
        first = last + 1;
    }
    // Doubling the count avoids rounding half of an odd size: three 0s are too many among 5 cells
    // (6 > 5) but allowed among 6.
    for (const int digit : {0, 1})
        if (2 * std::count(values.begin(), values.end(), digit) > size)
            crowded_.push_back({inRow, line, 0, size - 1, digit});
}

bool RuleBreaks::inRun(int row, int col) const {
    return std::any_of(runs_.begin(), runs_.end(), [&](const Stretch& s) {
        // A column's stretch holds the column in line and rows in first and last, so the
        // coordinates swap roles.
        const int line = s.inRow ? row : col;
        const int along = s.inRow ? col : row;
        return s.line == line && along >= s.first && along <= s.last;
    });
}

} // namespace binary
