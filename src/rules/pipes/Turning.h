#pragma once

#include <QString>

namespace pipes {

// How pipe tiles turn. Codes: 0 cross; 1, 2 straights; 3..6 bends; 7..10 Ts;
// 11..14 dead ends. Each family turns among its own codes.
class Turning {
public:
    // A quarter turn: "LEFT" (the left mouse button) clockwise, "RIGHT" counter-
    // clockwise. Any other direction or code stays as it is.
    static int turn(int code, const QString& direction);
    static int clockwise(int code);
    static int counterClockwise(int code);
    // The design mode's shape change: cross, straight, bend, T, dead end, cross.
    static int nextShape(int code);
};

} // namespace pipes
