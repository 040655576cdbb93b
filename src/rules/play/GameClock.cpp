/*
 * Counts a game's remaining ticks down and adds the time bonus.
 */
#include "rules/play/GameClock.h"

namespace play {

bool GameClock::tick() {
    left_ -= 1.0f;
    return left_ <= 0.0f;
}

bool GameClock::addBonus() {
    // With a total of 660, fewer than about 653.4 ticks must be left.
    if (!(total_ > left_ + total_ / 100.0f))
        return false;
    left_ += total_ / 50.0f;
    return true;
}

} // namespace play
