#pragma once

#include "rules/play/TileBonus.h"

#include <random>

namespace play {

// The five timed events of a board game and when they come, in ticks.
enum class Event { Coin, Hint, Time, Multi, Disturbance };

class BonusTimetable {
public:
    static int firstDelay(Event e);
    // A fresh draw after every firing: base + r, r uniform in 0..base-1.
    static int laterDelay(Event e, std::mt19937& random);
    // The bonus an event puts on a tile (None for the disturbance).
    static Bonus bonusOf(Event e);
};

} // namespace play
