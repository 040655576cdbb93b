#pragma once

#include <QString>

#include <vector>

namespace board {

// The board lists of a level row: decimal integers separated by ",", row by row from
// the top, each row from the left.
class BoardList {
public:
    // Cells the list does not reach stay 0. Throws std::invalid_argument for a piece
    // that is not a decimal integer and for a list with more pieces than the board has
    // cells, which would mean the row was written for another board size.
    static std::vector<std::vector<int>> decode(const QString& text, int rows, int cols);
    static QString encode(const std::vector<std::vector<int>>& values);
    // Only an optional "-" and digits: no blanks, no "+", nothing out of int's range.
    static int parseDecimal(const QString& text);
};

} // namespace board
