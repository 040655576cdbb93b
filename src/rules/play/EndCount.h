#pragma once

namespace play {

// The end bonus of a won timed game: one point for every started 5 ticks that were
// left on the clock.
class EndCount {
public:
    // counts: whether this game earns the bonus at all (won and timed).
    EndCount(float ticksLeft, bool counts) : left_(ticksLeft), counts_(counts) {}

    // Whether another point is due.
    bool pending() const { return counts_ && left_ > 0.0f; }
    // The point is given: 5 ticks fewer to count.
    void next() { left_ -= 5.0f; }

    float left() const { return left_; }

private:
    float left_;
    bool counts_;
};

} // namespace play
