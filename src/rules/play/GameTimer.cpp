/*
 * Moves a session's timers forward by the time handed in, from one firing to the next. advance
 * takes the earliest due timer, lowers every running timer by that step, reports the step and
 * fires; what remains at the end is only subtracted.
 */
#include "rules/play/GameTimer.h"

#include <algorithm>

namespace play {

void GameTimer::start(int millis) {
    // At least 1, because a repeating timer with no delay would keep the loop in advance from
    // ending.
    interval_ = std::max(TimerSet::shortest, millis);
    due_ = interval_;
    once_ = false;
    running_ = true;
}

void GameTimer::startOnce(int millis) {
    start(millis);
    // Set after start(), which clears it.
    once_ = true;
}

void GameTimer::setInterval(int millis) {
    interval_ = std::max(TimerSet::shortest, millis);
    due_ = interval_;
}

void GameTimer::fire() {
    // Settled before the handler runs, so the handler may stop, restart or retime it.
    if (once_)
        running_ = false;
    else
        due_ = interval_;
    onFire_();
}

GameTimer* TimerSet::earliest() const {
    GameTimer* next = nullptr;
    for (GameTimer* t : timers_)
        if (t->running_ && (!next || t->due_ < next->due_))
            next = t;
    return next;
}

void TimerSet::advance(int millis, const std::function<void(int)>& passed) {
    int left = std::max(0, millis);
    // Looked up afresh after each firing, since a handler may start, stop or retime any timer.
    // With one timer repeating every 4, advance(10) steps 4, 4, then passes 2 and leaves it due in
    // 2.
    for (GameTimer* next = earliest(); next && next->due_ <= left; next = earliest()) {
        const int step = next->due_;
        for (GameTimer* t : timers_)
            if (t->running_)
                t->due_ -= step;
        left -= step;
        // A second timer due at the same moment has a step of 0, which is not reported.
        if (step > 0)
            passed(step);
        next->fire();
    }
    for (GameTimer* t : timers_)
        if (t->running_)
            t->due_ -= left;
    if (left > 0)
        passed(left);
}

int TimerSet::nextDue() const {
    const GameTimer* next = earliest();
    return next ? std::max(0, next->due_) : -1;
}

} // namespace play
