#pragma once

#include <QtGlobal>

#include <functional>

namespace timing {

// Whole seconds of play, measured on a clock that never jumps (milliseconds).
class StopWatch {
public:
    using Clock = std::function<qint64()>;

    StopWatch();
    // Tests hand in their own clock.
    explicit StopWatch(Clock clock);

    void start();
    void stop();
    // 0 before the first start; while running the seconds so far; after stop the
    // seconds between start and stop. Partial seconds are dropped.
    qint64 elapsedSeconds() const;
    bool isRunning() const { return running_; }

private:
    Clock clock_;
    bool running_ = false;
    qint64 startTime_ = 0;
    qint64 stopTime_ = 0;
};

} // namespace timing
