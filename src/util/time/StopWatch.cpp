#include "util/time/StopWatch.h"

#include <QDateTime>

namespace timing {

StopWatch::StopWatch() : StopWatch([] { return QDateTime::currentMSecsSinceEpoch(); }) {}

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
