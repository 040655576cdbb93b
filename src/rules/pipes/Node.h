#pragma once

namespace pipes {

// One cell of the pipes board: a tile code 0..14.
struct Node {
    Node(int value, int row, int col) : value(value), row(row), col(col) {}
    int value;
    int row;
    int col;
};

} // namespace pipes
