#pragma once

#include "layout/games/level/GameClock.h"
#include "layout/items/MouseListener.h"
#include "layout/items/gPanel.h"
#include "util/time/StopWatch.h"

#include <QPixmap>
#include <QRect>
#include <QString>

#include <memory>
#include <optional>
#include <random>

namespace items {
class gLabel;
}

namespace level {

class gEnd;
class gHelp;
class gLevel;

// What tells one level game from another inside the shared frame.
struct GameSetup {
    int gameNumber = 1;
    float timeLimit = 660.0f; // ticks
    QString titleId;
    QString music;
    int helpMode = 2;
    // The first-time overlay about hints (binary and pipes; the match game shows only
    // the beginner one) and whether showing it counts as having read it.
    bool hintOverlay = true;
    bool recordsHintManual = false;
    // Whether the listener gives the HELP and hint buttons hover looks.
    bool hoverLooks = true;
    // Top of the HELP button in full screen.
    int helpButtonFullScreenY = 678;
};

// The frame every level game is built on: the information column, the countdown,
// the clock, the end sequence and the hand-over to the level-end panel. A game builds
// its board between the constructor of this class and completeScreen().
//
// Time is counted in ticks of the SPEED setting. All timers are children of the
// screen; leaving the screen stops them, so a game nobody sees never ends by itself.
class gGame : public items::gPanel, protected items::MouseListener {
    Q_OBJECT
public:
    enum class Phase { Review, Countdown, Playing, Ending, Finished, Left };

    ~gGame() override;

    // Starts the clock, the game's timed events and the stopwatch.
    void start();
    void addScore(int points);
    // Stops the stopwatch and every timer of the game.
    void stopAll();
    // Hands the result over to the level-end panel.
    void finish();
    // The game's own test of the board; on a solved board it ends the game.
    virtual void checkWin() = 0;
    // Tests make the random choices repeatable.
    void seed(unsigned value) { random_.seed(value); }

    Phase phase() const { return phase_; }
    int score() const { return score_; }
    bool victory() const { return victory_; }
    bool reviewMode() const { return reviewMode_; }
    int timed() const { return timed_; }
    int gameNumber() const { return setup_.gameNumber; }
    const GameClock& clock() const { return clock_; }
    int tickMillis() const { return tick_; }
    const gLevel& level() const { return *level_; }
    gEnd* endPanel() const { return end_; }
    gHelp* helpPanel() const { return help_; }
    QWidget* board() const { return board_; }
    items::gLabel* countdownBanner() const { return countdown_; }
    items::gLabel* resultBanner() const { return result_; }
    items::gLabel* bonusBanner() const { return bonusBanner_; }
    items::gLabel* scoreValue() const { return scoreValue_; }
    items::gLabel* clockBar() const { return clockBar_; }
    items::gLabel* backButton() const { return back_; }
    bool isTicking() const; // the game clock runs
    long long playSeconds() const { return stopwatch_.elapsedSeconds(); }

protected:
    gGame(services::AppService& service, std::shared_ptr<gLevel> level, const GameSetup& setup);

    // Adds the board (hidden until the countdown shows it) and the rest of the frame,
    // then shows the review or starts the countdown.
    void completeScreen(QWidget* board, const QRect& bounds);

    // The end sequence. byPlayer: the game ended on the board, which locks the back
    // button until the end panel is there.
    void endGame(bool won, bool byPlayer);
    // The effect of the time bonus.
    void addTime();
    // The world's playfield behind the board, and the back of a board of square tiles
    // around its bounds; painted until the game finishes.
    void addPlayfield(const QString& skin);
    void addBoardBack(const QString& skin, const QRect& board);

    services::AppService& app() const { return service(); }
    std::mt19937& random() { return random_; }

    // Steps of the frame the games fill in.
    virtual void showSolution() = 0;
    virtual void boardShown() {}
    virtual void started() {}
    virtual void stopped() {}
    virtual void finished() {}
    // A press on one of the screen's own buttons or the board; true when handled.
    virtual bool handlePress(const items::MouseEvent& e);
    virtual void handleRelease(const items::MouseEvent&) {}

    // Profile switches read when the screen is built.
    bool hintsOn = false;
    bool hintsManualPending = false;
    bool clocksOn = false;
    bool multiOn = false;
    bool disturbOn = false;

    void entered(const items::MouseEvent& e) override;
    void exited(const items::MouseEvent& e) override;
    void pressed(const items::MouseEvent& e) override;
    void released(const items::MouseEvent& e) override;

    void hideEvent(QHideEvent* e) override;

private:
    class ReadySetGo;
    class Clock;
    class EndClock;

    void addFirstTimeOverlay();
    void addOverlayBase(const QString& textId);
    void addInfoColumn();
    void addTimeDisplay();
    void toggleHelp();
    void showBoard();
    void setClockBar(float ticksLeft);
    void countdownStep(int n);
    void clockStep();
    void endStep();
    void showLooks(const items::MouseEvent& e, const QString& state);

    const std::shared_ptr<gLevel> level_;
    const GameSetup setup_;
    const int tick_;
    std::mt19937 random_;
    Phase phase_ = Phase::Countdown;
    bool reviewMode_ = false;
    int timed_ = 0;
    int score_ = 0;
    bool victory_ = false;
    GameClock clock_;
    timing::StopWatch stopwatch_;
    bool stopwatchRunning_ = false;

    gHelp* help_ = nullptr;
    QWidget* board_ = nullptr;
    gEnd* end_ = nullptr;
    items::gLabel* countdown_ = nullptr;
    items::gLabel* result_ = nullptr;
    items::gLabel* bonusBanner_ = nullptr;
    items::gLabel* award_ = nullptr;
    items::gLabel* scoreCaption_ = nullptr;
    items::gLabel* scoreValue_ = nullptr;
    items::gLabel* back_ = nullptr;
    items::gLabel* helpButton_ = nullptr;
    items::gLabel* reset_ = nullptr;
    items::gLabel* clockBar_ = nullptr;
    std::optional<QPixmap> panelPicture_;

    std::unique_ptr<ReadySetGo> readySetGo_;
    std::unique_ptr<Clock> gameClock_;
    std::unique_ptr<EndClock> endClock_;
};

} // namespace level
