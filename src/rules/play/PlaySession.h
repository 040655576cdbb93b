#pragma once

#include "rules/play/GameTimer.h"
#include "rules/play/SessionSetup.h"
#include "util/time/StopWatch.h"

#include <memory>
#include <random>

namespace play {

class GameClock;
class SessionListener;

enum class Phase { Review, Countdown, Playing, Ending, Finished, Left };

// One game as it is played, without a screen: the countdown, the clock, the score, the
// end sequence and the outcome. Time passes only when it is handed in (advance), so
// the screen's one timer and a test drive it alike. The games add their boards and
// moves in subclasses.
class PlaySession {
public:
    virtual ~PlaySession();
    PlaySession(const PlaySession&) = delete;
    PlaySession& operator=(const PlaySession&) = delete;

    // May be null; the session then plays unseen.
    void setListener(SessionListener* listener);
    // The review, or the countdown. Called once the screen is ready to show it.
    void begin();
    // Time has passed: every timer due on the way fires, in order.
    void advance(int millis);
    // Milliseconds until something happens by itself; -1 when nothing will.
    int millisToNextEvent() const;
    // The screen is gone: nothing goes on and no result comes.
    void leave();
    // While paused the game's time stands still: time handed in is not the game's, so
    // the clock, the timed events and the play time go on exactly where they stopped.
    // Only a game in its countdown or in play pauses.
    void pause();
    void resume();
    bool paused() const { return paused_; }

    // Starts the clock, the timed events and the stopwatch.
    void start();
    // Stops the stopwatch and every timer of the game.
    void stopAll();
    // Hands over to the result.
    void finish();
    // Never below 0.
    void addScore(int points);
    // The time bonus: a fiftieth of the limit while the clock is well below it.
    void addTime();

    const SessionSetup& setup() const { return setup_; }
    Mode mode() const { return setup_.mode; }
    Phase phase() const { return phase_; }
    bool inPlay() const { return phase_ == Phase::Countdown || phase_ == Phase::Playing; }
    // In play and not paused: the board takes the player's moves.
    bool takesMoves() const { return inPlay() && !paused_; }
    int score() const { return score_; }
    bool victory() const { return victory_; }
    // The outcome handed to the result: test mode counts every game as won.
    bool reportedWin() const { return victory_ || setup_.mode == Mode::Test; }
    bool timed() const { return setup_.timed; }
    bool review() const { return setup_.review; }
    // 0 (the title) .. 4 while counting down.
    int countdownStep() const;
    const GameClock& clock() const;
    bool clockRunning() const;
    long long playSeconds() const { return stopwatch_.elapsedSeconds(); }
    // Milliseconds handed in so far.
    long long now() const { return now_; }

    static constexpr int endStepMillis = 10;     // the end bonus counts up 100 points a second
    static constexpr int lossPauseMillis = 2000; // a lost game shows its banner this long

protected:
    PlaySession(const SessionSetup& setup, std::mt19937 generator);

    std::mt19937& random() { return random_; }
    TimerSet& timers() { return timers_; }
    // Never null: a silent listener stands in for a missing one.
    SessionListener& listener() const;
    // The end sequence. byPlayer: ended on the board, which locks the way back until
    // the result is there.
    void endGame(bool won, bool byPlayer);

    // Steps the games fill in.
    virtual void boardShown() {}
    virtual void started() {}
    virtual void stopped() {}
    // The board as the game ended: a win shows its finished picture.
    virtual void showOutcome() {}

private:
    class ReadySetGo;
    class Clock;
    class EndClock;

    void countdownFired();
    void clockFired();
    void endFired();

    const SessionSetup setup_;
    std::mt19937 random_;
    SessionListener* listener_ = nullptr;
    TimerSet timers_;
    long long now_ = 0;
    timing::StopWatch stopwatch_;
    Phase phase_ = Phase::Countdown;
    bool paused_ = false;
    int score_;
    bool victory_ = false;

    std::unique_ptr<ReadySetGo> readySetGo_;
    std::unique_ptr<Clock> clock_;
    std::unique_ptr<EndClock> endClock_;
};

} // namespace play
