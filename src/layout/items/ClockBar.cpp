/*
 * Turns the time left into a bar width in whole pixels.
 */
#include "layout/items/ClockBar.h"

#include <algorithm>
#include <cmath>

namespace items {

int ClockBar::width(float left, float total) {
    if (total <= 0.0f)
        return 0;
    const float share = left * 100.0f / total;
    // Rounds to nearest: a quarter left gives 122.5, so 123.
    const float width = std::floor(share / 100.0f * static_cast<float>(length) + 0.5f);
    // Negative time gives an empty bar.
    return std::max(0, static_cast<int>(width));
}

} // namespace items
