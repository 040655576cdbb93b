#pragma once

namespace play {

// The time limit of a game, counted in ticks. Single precision on purpose: the time
// bonus adds fractions of a tick (13.2 on a 660 tick game).
class GameClock {
public:
    explicit GameClock(float total) : total_(total), left_(total) {}

    float total() const { return total_; }
    float left() const { return left_; }

    // One tick has passed; true once the time is up.
    bool tick();

    // The time bonus: a fiftieth of the total, but only while the clock is not nearly
    // full. Returns whether time was added.
    bool addBonus();

private:
    float total_;
    float left_;
};

} // namespace play
