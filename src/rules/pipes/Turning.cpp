/*
 * Works out the code a tile gets from a quarter turn or a shape change, keeping no state.
 */
#include "rules/pipes/Turning.h"

#include "rules/levelgen/PipeTiles.h"

namespace pipes {
int Turning::clockwise(int code) {
    return levelgen::PipeTiles::validCode(code) ? levelgen::PipeTiles::turned(code) : code;
}

int Turning::counterClockwise(int code) {
    // Three quarter turns one way are one the other way.
    return clockwise(clockwise(clockwise(code)));
}

int Turning::turn(int code, const QString& direction) {
    if (direction == QLatin1String("LEFT"))
        return clockwise(code);
    if (direction == QLatin1String("RIGHT"))
        return counterClockwise(code);
    return code;
}

// The tests build on each other: 5 fails the first two, passes code <= 6 and gives 7. Codes above
// 14 come back unchanged.
int Turning::nextShape(int code) {
    if (code == 0)
        return 1;
    if (code <= 2)
        return 3;
    if (code <= 6)
        return 7;
    if (code <= 10)
        return 11;
    if (code <= 14)
        return 0;
    return code;
}

} // namespace pipes
