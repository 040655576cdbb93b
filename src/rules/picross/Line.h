#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace picross {

// What is known of one cell while a board is worked out.
enum class Cell : std::uint8_t { Unknown, Filled, Empty };

using Clue = std::vector<int>; // the lengths of a line's runs, in order; empty for a blank line
using LineCells = std::vector<Cell>;

// What one line alone tells of its cells, from its clue and what is known of it: of
// every arrangement of the clue that agrees with the known cells, a cell all of them
// fill is filled and a cell none of them fills is empty. So a line never learns
// something false, and learns all that it alone can.
class Line {
public:
    enum class Outcome { Contradiction, Unchanged, Changed };

    // Settles what it can of cells; on a contradiction cells are left as they were.
    static Outcome settle(const Clue& clue, LineCells& cells);
    // Whether some arrangement of the clue agrees with every known cell.
    static bool fits(const Clue& clue, const LineCells& cells);
    // The clue of a line of filled and empty cells (Unknown counts as empty).
    static Clue clueOf(const LineCells& cells);
};

} // namespace picross
