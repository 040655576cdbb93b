#pragma once

#include "layout/games/level/GameClock.h"
#include "layout/items/MouseListener.h"
#include "layout/items/gPanel.h"
#include "util/gui/KeyTarget.h"
#include "util/time/StopWatch.h"

#include <QPixmap>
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
struct gBoss;
} // namespace level

namespace boss {

class Grid;
class Node;

// The boss at the end of a world: the world's picture as a 5 x 5 sliding puzzle.
// It has its own shorter countdown and reports through the boss result. The grid is
// a member of the screen; a new game builds a new one.
class gBoss : public items::gPanel, public gui::KeyTarget, private items::MouseListener {
    Q_OBJECT
public:
    enum class Phase { Replay, Countdown, Playing, Ending, Finished, Left };

    // replay: the boss was beaten before; the finished picture is shown and nothing
    // counts. action: the game's own action, for the reset button.
    gBoss(services::AppService& service, std::shared_ptr<level::gBoss> boss, bool replay,
          const QString& action);
    ~gBoss() override;

    void addScore(int points);
    // Stops the stopwatch and every timer of the game.
    void stopAll();
    // Hands the result over to the boss result (or, after the last boss, to the end).
    void finish();

    static constexpr float timeLimit = 850.0f;
    static constexpr int startScore = 10000;
    static constexpr int pressCost = 10;
    static constexpr int lastBoss = 80;

    Phase phase() const { return phase_; }
    int score() const { return score_; }
    bool won() const { return won_; }
    int timed() const { return timed_; }
    const level::gBoss& record() const { return *boss_; }
    const Grid& grid() const { return *grid_; }
    const level::GameClock& clock() const { return clock_; }
    bool isTicking() const;
    long long playSeconds() const { return stopwatch_.elapsedSeconds(); }
    QWidget* board() const { return board_; }
    level::gEnd* endPanel() const { return end_; }
    level::gHelp* helpPanel() const { return help_; }
    items::gLabel* countdownBanner() const { return countdown_; }
    items::gLabel* resultBanner() const { return result_; }
    items::gLabel* bonusBanner() const { return bonusBanner_; }
    items::gLabel* scoreValue() const { return scoreValue_; }
    items::gLabel* clockBar() const { return clockBar_; }
    items::gLabel* backButton() const { return back_; }

    // Arrow keys slide the piece on that side of the empty cell into it; space
    // slides the piece last slid back.
    bool keyPressed(int key) override;

protected:
    void hideEvent(QHideEvent* e) override;

private:
    Node* lastSlid_ = nullptr;
    class ReadySetGo;
    class Clock;
    class EndClock;

    void addInfoColumn(const QString& action);
    void addTimeDisplay();
    void countdownStep(int n);
    void start();
    void clockStep();
    void setClockBar(float ticksLeft);
    void nodePressed(QWidget* source);
    void endGame(bool won);
    void endStep();
    void showTheEnd();
    void toggleHelp();

    void entered(const items::MouseEvent& e) override;
    void exited(const items::MouseEvent& e) override;
    void clicked(const items::MouseEvent& e) override;
    void pressed(const items::MouseEvent& e) override;

    const std::shared_ptr<level::gBoss> boss_;
    const bool replay_;
    const int tick_;
    Phase phase_ = Phase::Countdown;
    int timed_ = 0;
    int score_ = startScore;
    bool won_ = false;
    level::GameClock clock_{timeLimit};
    timing::StopWatch stopwatch_;
    std::mt19937 random_;

    std::unique_ptr<Grid> grid_;
    QWidget* board_ = nullptr;
    level::gHelp* help_ = nullptr;
    level::gEnd* end_ = nullptr;
    items::gLabel* countdown_ = nullptr;
    items::gLabel* result_ = nullptr;
    items::gLabel* bonusBanner_ = nullptr;
    items::gLabel* scoreValue_ = nullptr;
    items::gLabel* clockBar_ = nullptr;
    items::gLabel* back_ = nullptr;
    items::gLabel* helpButton_ = nullptr;
    items::gLabel* reset_ = nullptr;
    std::optional<QPixmap> panelPicture_;

    std::unique_ptr<ReadySetGo> readySetGo_;
    std::unique_ptr<Clock> gameClock_;
    std::unique_ptr<EndClock> endClock_;
};

} // namespace boss
