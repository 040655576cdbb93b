/*
 * Turns a tile by stepping its code round within its family, which works because each family's
 * codes are consecutive and in clockwise order. The shape change steps from family to family
 * instead.
 */
#include "rules/pipes/Turning.h"

namespace pipes {
namespace {

// The first code of a family and its size; a cross is a family of one.
struct Family {
    int first;
    int size;
};

// Returns false and leaves f untouched for a code outside 0..14, which step then hands back
// unchanged.
bool familyOf(int code, Family& f) {
    if (code == 0)
        f = {0, 1};
    else if (code >= 1 && code <= 2)
        f = {1, 2};
    else if (code >= 3 && code <= 6)
        f = {3, 4};
    else if (code >= 7 && code <= 10)
        f = {7, 4};
    else if (code >= 11 && code <= 14)
        f = {11, 4};
    else
        return false;
    return true;
}

int step(int code, int by) {
    Family f{};
    if (!familyOf(code, f))
        return code;
    // Adding the size keeps the remainder from going negative. Code 3 turned back gives (0 - 1 +
    // 4) % 4 = 3, so 3 + 3 = 6.
    return f.first + ((code - f.first + by + f.size) % f.size);
}

} // namespace

int Turning::clockwise(int code) {
    return step(code, 1);
}
int Turning::counterClockwise(int code) {
    return step(code, -1);
}

int Turning::turn(int code, const QString& direction) {
    if (direction == QLatin1String("LEFT"))
        return clockwise(code);
    if (direction == QLatin1String("RIGHT"))
        return counterClockwise(code);
    return code;
}

// Lands on the first code of the next family, so the orientation is lost: 4 and 6 both become 7.
// The tests are upper bounds and rely on their order.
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
