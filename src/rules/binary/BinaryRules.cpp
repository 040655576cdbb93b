/*
 * Pure functions from a cell's old value to its new one; the caller stores the result.
 */
#include "rules/binary/BinaryRules.h"

namespace binary {

int BinaryRules::next(int value) {
    switch (value) {
    case -1:
        return 0;
    case 0:
        return 1;
    default:
        return -1;
    }
}

int BinaryRules::designToggle(int value, int solution) {
    return value != -1 ? -1 : solution;
}

} // namespace binary
