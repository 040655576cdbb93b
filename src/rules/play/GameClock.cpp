/*
 * Counts a game's ticks down, tops them up by the time bonus and turns what is left into a bar
 * width.
 */
#include "rules/play/GameClock.h"

#include <algorithm>
#include <cmath>

namespace play {

bool GameClock::tick() {
    left_ -= 1.0f;
    return left_ <= 0.0f;
}

bool GameClock::addBonus() {
    // With a total of 660 the bonus needs left below about 653.4, a hundredth short of full.
    if (!(total_ > left_ + total_ / 100.0f))
        return false;
    left_ += total_ / 50.0f;
    return true;
}

int GameClock::barWidth(float left, float total) {
    if (total <= 0.0f)
        return 0;
    const float share = left * 100.0f / total;
    // Rounds to the nearest unit: 330 of 660 gives 245.
    const float width = std::floor(share / 100.0f * static_cast<float>(barLength) + 0.5f);
    return std::max(0, static_cast<int>(width));
}

} // namespace play
