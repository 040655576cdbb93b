#pragma once

#include <utility>
#include <vector>

namespace testing_support {

// Solves an n x n sliding puzzle the way a patient player does: the top row and the
// left column first, then the smaller square that is left, and the last 3 x 3 by
// search. board[r][c] is the home index (r * n + c) of the piece shown at row r,
// column c; the empty cell's home index is n * n - 1. The answer is the cells to press,
// in order (each one next to the empty cell when it is pressed). Empty when the
// arrangement cannot be solved.
std::vector<std::pair<int, int>> solveSlidingPuzzle(std::vector<std::vector<int>> board);

} // namespace testing_support
