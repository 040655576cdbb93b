#include "layout/games/level/TickTimer.h"

#include "util/console/Console.h"

#include <QTimer>

#include <exception>

namespace level {

void guarded(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& e) {
        console::err(QString::fromUtf8(e.what()));
    } catch (...) {
        console::err(QStringLiteral("A game step failed"));
    }
}

TickTimer::TickTimer(QObject& screen, Step step) : timer_(new QTimer(&screen)) {
    timer_->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer_, &QTimer::timeout, &screen, [this, step = std::move(step)] {
        const int firing = ++firings_;
        guarded([&] { step(firing); });
    });
}

TickTimer::~TickTimer() {
    // A timer replaced while its screen lives on must not fire into the old owner.
    if (timer_) {
        timer_->stop();
        timer_->deleteLater();
    }
}

// The screen deletes its timers with itself; after that every call is a no-op.

void TickTimer::start(int millis) {
    if (!timer_)
        return;
    timer_->setSingleShot(false);
    timer_->start(millis);
}

void TickTimer::startOnce(int millis) {
    if (!timer_)
        return;
    timer_->setSingleShot(true);
    timer_->start(millis);
}

void TickTimer::stop() {
    if (timer_)
        timer_->stop();
}

bool TickTimer::running() const {
    return timer_ && timer_->isActive();
}

int TickTimer::interval() const {
    return timer_ ? timer_->interval() : 0;
}

void TickTimer::setInterval(int millis) {
    if (timer_)
        timer_->setInterval(millis);
}

} // namespace level
