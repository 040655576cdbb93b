#pragma once

namespace binary {

// What a press does to a cell value (-1 empty, 0, 1).
class BinaryRules {
public:
    // Play: empty -> 0 -> 1 -> empty.
    static int next(int value);
    // Design: a cell is either empty or shows its solution value.
    static int designToggle(int value, int solution);
};

} // namespace binary
