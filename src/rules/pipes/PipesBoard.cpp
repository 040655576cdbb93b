/*
 * Deals, turns and reshapes pipe tiles by rewriting their codes in the player's grid through
 * Turning. That grid starts as a copy of the solution, so the board stays solved until deal turns
 * its tiles away.
 */
#include "rules/pipes/PipesBoard.h"

#include "rules/pipes/Turning.h"

namespace pipes {

PipesBoard::PipesBoard(Grid solution, const QString& solutionText, play::Mode mode,
                       std::vector<int> start)
    : GridTileBoard(solution, solution, solutionText), playing_(mode == play::Mode::Play),
      start_(std::move(start)) {}

void PipesBoard::turnAway(int cell, std::mt19937& random) {
    // Four turns would be a full circle, so the draw stops at three. A cross still keeps its code,
    // and a straight is back at its own after two turns, so such a cell can stay right.
    const int turns = std::uniform_int_distribution<int>(1, 3)(random);
    int& code = at(player_, cell);
    for (int i = 0; i < turns; ++i)
        code = Turning::clockwise(code);
}

void PipesBoard::deal(std::mt19937& random) {
    // Start codes count only when there is exactly one for each cell; any other length, zero
    // included, means random turns.
    const bool given = static_cast<int>(start_.size()) == cellCount();
    for (int cell = 0; cell < cellCount(); ++cell) {
        if (given)
            at(player_, cell) = start_[static_cast<size_t>(cell)];
        else
            turnAway(cell, random);
    }
}

bool PipesBoard::takes(Qt::MouseButton button) const {
    return button == Qt::LeftButton || button == Qt::RightButton;
}

void PipesBoard::move(int cell, Qt::MouseButton button) {
    int& code = at(player_, cell);
    if (button == Qt::LeftButton)
        code = Turning::clockwise(code);
    else if (playing_)
        code = Turning::counterClockwise(code);
    else
        code = Turning::nextShape(code);
}

std::vector<int> PipesBoard::hintCandidates() const {
    std::vector<int> found;
    for (int cell = 0; cell < cellCount(); ++cell)
        if (!right(cell))
            found.push_back(cell);
    return found;
}

std::vector<int> PipesBoard::disturbCandidates() const {
    std::vector<int> found(static_cast<size_t>(cellCount()));
    for (int cell = 0; cell < cellCount(); ++cell)
        found[static_cast<size_t>(cell)] = cell;
    return found;
}

void PipesBoard::disturb(int cell, std::mt19937& random) {
    turnAway(cell, random);
}

} // namespace pipes
