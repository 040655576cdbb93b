#pragma once

#include <QPointer>

#include <functional>

class QObject;
class QTimer;

namespace level {

// Runs one step of a game from the event loop: a failure is reported on the console
// and never reaches Qt.
void guarded(const std::function<void()>& step);

// A timer of a game screen. It is a child of the screen, so it never outlives it, and
// it hands each firing, counted from 1, to the screen's step, guarded. Precise: game
// time is counted in its firings.
class TickTimer {
public:
    using Step = std::function<void(int firing)>;

    TickTimer(QObject& screen, Step step);
    ~TickTimer();
    TickTimer(const TickTimer&) = delete;
    TickTimer& operator=(const TickTimer&) = delete;

    // Fires every `millis` milliseconds until stopped.
    void start(int millis);
    // Fires once, `millis` milliseconds from now.
    void startOnce(int millis);
    void stop();
    bool running() const;
    int interval() const;
    // The delay to the next firing and the ones after it.
    void setInterval(int millis);

private:
    QPointer<QTimer> timer_;
    int firings_ = 0;
};

} // namespace level
