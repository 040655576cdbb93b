/*
 * Runs one game on three timers that move only with time passed to advance(): a countdown, a time
 * limit and an end sequence. begin() starts the countdown, whose last step calls start().
 * endGame(), reached from the clock or from a subclass, stops the timers and starts the end timer,
 * which leads to finish(). The phase guards these steps, so a second end or a late result is
 * ignored. Subclasses join in through the virtual hooks.
 */
#include "rules/play/PlaySession.h"

#include "rules/play/EndCount.h"
#include "rules/play/GameClock.h"
#include "rules/play/SessionListener.h"

#include <algorithm>

namespace play {

namespace {

SessionListener& silence() {
    static SessionListener nobody;
    return nobody;
}

} // namespace

// The countdown before play: the step shown moves on one a tick.
class PlaySession::ReadySetGo : public GameTimer {
public:
    ReadySetGo(PlaySession& s, int first) : GameTimer([&s] { s.countdownFired(); }), step(first) {}
    int step;
};

// The time limit: one tick off a tick; at 0 the game is lost.
class PlaySession::Clock : public GameTimer {
public:
    Clock(PlaySession& s, float limit) : GameTimer([&s] { s.clockFired(); }), time(limit) {}
    GameClock time;
};

// The end: a won timed game counts its time left into the score, a lost one waits.
class PlaySession::EndClock : public GameTimer {
public:
    explicit EndClock(PlaySession& s) : GameTimer([&s] { s.endFired(); }), count(0.f, false) {}
    EndCount count;
};

PlaySession::PlaySession(const SessionSetup& setup, std::mt19937 generator)
    : setup_(setup), random_(std::move(generator)), stopwatch_([this] { return now_; }),
      score_(setup.startScore), readySetGo_(std::make_unique<ReadySetGo>(*this, setup.firstStep)),
      clock_(std::make_unique<Clock>(*this, setup.timeLimit)),
      endClock_(std::make_unique<EndClock>(*this)) {
    timers_.add(*readySetGo_);
    timers_.add(*clock_);
    timers_.add(*endClock_);
    // A review begins outside the countdown phase, so begin(), pause() and endGame() return at
    // once.
    if (setup_.review)
        phase_ = Phase::Review;
}

// Defaulted here because the timer classes held by unique_ptr are incomplete in the header.
PlaySession::~PlaySession() = default;

void PlaySession::setListener(SessionListener* listener) {
    listener_ = listener;
}

SessionListener& PlaySession::listener() const {
    return listener_ ? *listener_ : silence();
}

void PlaySession::begin() {
    if (phase_ != Phase::Countdown || readySetGo_->running())
        return;
    listener().countdownShows(readySetGo_->step);
    readySetGo_->start(setup_.tickMillis);
}

void PlaySession::advance(int millis) {
    // Time handed in while paused is dropped, not saved up; now_, which the stopwatch reads,
    // stands still too.
    if (paused_)
        return;
    timers_.advance(millis, [this](int passed) { now_ += passed; });
}

int PlaySession::millisToNextEvent() const {
    return paused_ ? -1 : timers_.nextDue();
}

void PlaySession::pause() {
    if (paused_ || !inPlay())
        return;
    paused_ = true;
    listener().pauseChanged(true);
}

void PlaySession::resume() {
    if (!paused_)
        return;
    paused_ = false;
    listener().pauseChanged(false);
}

int PlaySession::countdownStep() const {
    return readySetGo_->step;
}

const GameClock& PlaySession::clock() const {
    return clock_->time;
}

bool PlaySession::clockRunning() const {
    return clock_->running();
}

void PlaySession::countdownFired() {
    // With firstStep 0 and a tick of 1000 ms, the board appears after 3 seconds and play starts
    // after 4; with firstStep 1, each comes a second sooner.
    const int step = ++readySetGo_->step;
    listener().countdownShows(step);
    if (step == 3) {
        boardShown();
        listener().boardShown();
    } else if (step >= 4) {
        readySetGo_->stop();
        start();
    }
}

void PlaySession::start() {
    if (phase_ == Phase::Countdown)
        phase_ = Phase::Playing;
    // Outside normal play neither the clock nor the subclass's events start, though the stopwatch
    // does.
    if (setup_.mode == Mode::Play) {
        if (setup_.timed)
            clock_->start(setup_.tickMillis);
        started();
    }
    stopwatch_.start();
    listener().playStarted();
}

void PlaySession::clockFired() {
    if (clock_->time.tick()) {
        clock_->stop();
        endGame(false, false);
    } else {
        listener().clockChanged(clock_->time.left());
    }
}

void PlaySession::addScore(int points) {
    score_ = std::max(0, score_ + points);
    listener().scoreChanged(score_);
}

void PlaySession::addTime() {
    if (clock_->time.addBonus())
        listener().clockChanged(clock_->time.left());
}

void PlaySession::stopAll() {
    if (stopwatch_.isRunning())
        stopwatch_.stop();
    readySetGo_->stop();
    clock_->stop();
    endClock_->stop();
    stopped();
}

void PlaySession::endGame(bool won, bool byPlayer) {
    if (phase_ != Phase::Countdown && phase_ != Phase::Playing)
        return;
    // The phase changes first so that moves and a second end are refused, and victory_ is set
    // before showOutcome(), which may read it. stopAll() also stops the end timer, so it has to
    // run before that timer is started below.
    phase_ = Phase::Ending;
    victory_ = won;
    endClock_->count = EndCount(clock_->time.left(), won && setup_.timed);
    stopAll();
    showOutcome();
    listener().ending(won, byPlayer);
    if (won)
        endClock_->start(endStepMillis);
    else
        endClock_->startOnce(lossPauseMillis);
}

void PlaySession::endFired() {
    EndCount& count = endClock_->count;
    // Each firing with time still pending adds one point; the first without any ends the sequence,
    // which is also how a loss finishes after its single 2000 ms wait.
    if (!count.pending()) {
        endClock_->stop();
        finish();
        return;
    }
    score_ += 1;
    listener().scoreChanged(score_);
    listener().clockChanged(count.left());
    count.next();
}

void PlaySession::finish() {
    // A game that was left stays left, so no result is announced for it.
    if (phase_ == Phase::Finished || phase_ == Phase::Left || phase_ == Phase::Review)
        return;
    phase_ = Phase::Finished;
    stopAll();
    listener().finished();
}

void PlaySession::leave() {
    if (phase_ != Phase::Countdown && phase_ != Phase::Playing && phase_ != Phase::Ending)
        return;
    stopAll();
    phase_ = Phase::Left;
    paused_ = false;
}

} // namespace play
