#include "util/time/StopWatch.h"

#include <chrono>

namespace timing {

// A clock that never jumps: moving the system's clock changes no play time. It starts
// above zero, as 0 means "never started".
StopWatch::StopWatch()
    : StopWatch([] {
          return std::chrono::duration_cast<std::chrono::milliseconds>(
                     std::chrono::steady_clock::now().time_since_epoch())
                     .count() +
                 1;
      }) {}

StopWatch::StopWatch(Clock clock) : clock_(std::move(clock)) {}

void StopWatch::start() {
    startTime_ = clock_();
    running_ = true;
}

void StopWatch::stop() {
    stopTime_ = clock_();
    running_ = false;
}

qint64 StopWatch::elapsedSeconds() const {
    if (startTime_ <= 0)
        return 0;
    const qint64 end = running_ ? clock_() : stopTime_;
    return (end - startTime_) / 1000;
}

} // namespace timing
