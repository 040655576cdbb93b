/*
 * Both functions treat any non-zero paint as filled, so neither the mask nor the count depends on
 * colour.
 */
#include "rules/picross/Picture.h"

namespace picross {

std::vector<bool> Picture::mask() const {
    std::vector<bool> out;
    out.reserve(paint.size());
    for (const int p : paint)
        out.push_back(p != 0);
    return out;
}

int Picture::filledCount() const {
    int n = 0;
    for (const int p : paint)
        n += p != 0;
    return n;
}

} // namespace picross
