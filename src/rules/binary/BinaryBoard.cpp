/*
 * Keeps the player's cells beside the solution and decides what a press, a hint or a disturbance
 * may change. The constructor fixes the given cells once; presses and both candidate lists then go
 * by that table.
 */
#include "rules/binary/BinaryBoard.h"

#include "rules/binary/BinaryRules.h"

namespace binary {

BinaryBoard::BinaryBoard(const std::vector<std::vector<int>>& start, Grid solution,
                         const QString& solutionText, play::Mode mode)
    : GridTileBoard(Grid(start, solution.rows, solution.cols), std::move(solution), solutionText),
      designing_(play::designing(mode)) {
    // Read from the starting values, before any press: a cell filled later must not count as
    // given.
    given_.reserve(static_cast<size_t>(cellCount()));
    for (int cell = 0; cell < cellCount(); ++cell)
        given_.push_back(!designing_ && value(cell) != -1);
}

void BinaryBoard::move(int cell, Qt::MouseButton) {
    int& v = at(player_, cell);
    if (designing_)
        v = BinaryRules::designToggle(v, solutionValue(cell));
    else if (!given(cell))
        v = BinaryRules::next(v);
}

// Wrong cells are offered only when no cell is empty; a full, correct board gives an empty list.
std::vector<int> BinaryBoard::hintCandidates() const {
    std::vector<int> empty, wrong;
    for (int cell = 0; cell < cellCount(); ++cell) {
        if (given(cell))
            continue;
        if (value(cell) == -1)
            empty.push_back(cell);
        else if (!right(cell))
            wrong.push_back(cell);
    }
    // A full board that will not win gets one of its wrong cells put right.
    return empty.empty() ? wrong : empty;
}

std::vector<int> BinaryBoard::disturbCandidates() const {
    std::vector<int> found;
    for (int cell = 0; cell < cellCount(); ++cell)
        if (!given(cell))
            found.push_back(cell);
    return found;
}

// Draws 0 or 1, never empty, and may draw the value already there.
void BinaryBoard::disturb(int cell, std::mt19937& random) {
    at(player_, cell) = std::uniform_int_distribution<int>(0, 1)(random);
}

} // namespace binary
