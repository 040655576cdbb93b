#pragma once

#include <functional>
#include <vector>

namespace play {

// A timer of a play session. It runs on the session's own time, which passes only when
// the screen hands it in, so a game plays the same in a test as on screen.
class GameTimer {
public:
    using Handler = std::function<void()>;

    explicit GameTimer(Handler onFire) : onFire_(std::move(onFire)) {}
    GameTimer(const GameTimer&) = delete;
    GameTimer& operator=(const GameTimer&) = delete;

    // Fires every `millis` until stopped.
    void start(int millis);
    // Fires once, `millis` from now.
    void startOnce(int millis);
    void stop() { running_ = false; }
    bool running() const { return running_; }
    int interval() const { return interval_; }
    // The delay to the next firing and the ones after it, counted from now.
    void setInterval(int millis);
    // Milliseconds to the next firing; meaningful while running.
    int dueIn() const { return due_; }

private:
    friend class TimerSet;
    void fire();

    Handler onFire_;
    bool running_ = false;
    bool once_ = false;
    int interval_ = 0;
    int due_ = 0;
};

// The timers of one session. Time handed in fires every timer that comes due on the
// way, in time order; timers due at the same moment fire in the order they were added.
class TimerSet {
public:
    void add(GameTimer& timer) { timers_.push_back(&timer); }

    // `passed` is told of each stretch of time between firings, before they fire.
    void advance(int millis, const std::function<void(int)>& passed);
    // Milliseconds to the next firing of any timer; -1 when none runs.
    int nextDue() const;
    // A timer never fires more often than this, whatever it is given.
    static constexpr int shortest = 1;

private:
    GameTimer* earliest() const;

    std::vector<GameTimer*> timers_;
};

} // namespace play
