#pragma once

namespace items {

// The bar under a game's clock: full at the start, shrinking with the time left.
struct ClockBar {
    static constexpr int length = 490;

    // Width for `left` ticks out of `total`, in single precision as the clock counts.
    static int width(float left, float total);
};

} // namespace items
