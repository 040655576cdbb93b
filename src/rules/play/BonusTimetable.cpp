/*
 * Holds the delays of the timed events and the bonus each brings. The first delay is fixed and
 * uses no random number; the later ones vary.
 */
#include "rules/play/BonusTimetable.h"

namespace play {
namespace {

struct Timing {
    int first;
    int base; // later delays are base + a draw below base
};

Timing timingOf(Event e) {
    switch (e) {
    case Event::Coin:
        return {23, 10};
    case Event::Hint:
        return {60, 15};
    case Event::Time:
        return {120, 25};
    case Event::Multi:
        return {140, 65};
    case Event::Disturbance:
        return {80, 25};
    }
    // Reached only by a value outside the enumeration, which then gets the coin's timing.
    return {23, 10};
}

} // namespace

int BonusTimetable::firstDelay(Event e) {
    return timingOf(e).first;
}

int BonusTimetable::laterDelay(Event e, std::mt19937& random) {
    const int base = timingOf(e).base;
    // The upper end is inclusive, hence base - 1: a coin with base 10 comes back after 10 to 19
    // ticks.
    return base + std::uniform_int_distribution<int>(0, base - 1)(random);
}

Bonus BonusTimetable::bonusOf(Event e) {
    switch (e) {
    case Event::Coin:
        return Bonus::Coin;
    case Event::Hint:
        return Bonus::Hint;
    case Event::Time:
        return Bonus::Time;
    case Event::Multi:
        return Bonus::Multi;
    case Event::Disturbance:
        break;
    }
    return Bonus::None;
}

} // namespace play
