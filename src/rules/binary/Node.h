#pragma once

namespace binary {

// One cell of the binary board: -1 empty, 0 or 1.
struct Node {
    Node(int value, int row, int col) : value(value), row(row), col(col) {}
    int value;
    int row;
    int col;
};

} // namespace binary
