#pragma once

#include "layout/items/gPanel.h"
#include "services/ProfileProgress.h"

#include <random>

namespace items {
class gLabel;
}

namespace level {

class gLevel;
struct gBoss;

// The panel a game puts on its screen when it ends: it shows the result and does the
// bookkeeping of the finished game (bonus, totals, medal, gift, progress lists,
// achievements, save, profile reload). The game places it at
// (x0 + GRID_X - 2, y0 + GRID_Y - 2), 512 x 700.
class gEnd : public items::gPanel {
    Q_OBJECT
public:
    explicit gEnd(services::AppService& service, QWidget* parent = nullptr);

    // The end of one of the three level games. The three labels belong to the game
    // screen (score caption, score value, medal picture); any may be null, and so may
    // the two total labels, which this game's screens do not have.
    void showGameResult(items::gLabel* scoreCaption, items::gLabel* scoreLabel,
                        items::gLabel* medalLabel, int gameNumber, const gLevel& level, bool won,
                        long long seconds, items::gLabel* totalTimeLabel,
                        items::gLabel* totalScoreLabel, int score);

    // The end of a boss game.
    void showBossResult(const gBoss& boss, bool won, long long seconds,
                        items::gLabel* totalTimeLabel, items::gLabel* totalScoreLabel, int score);

    static constexpr int bossBonus = 1000;

    // The game screen's labels the result takes over; any may be null.
    struct GameLabels {
        items::gLabel* scoreCaption;
        items::gLabel* score;
        items::gLabel* medal;
        items::gLabel* totalTime;
        items::gLabel* totalScore;
    };

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Labels;
    Labels addResultLabels(bool won, bool boss);
    int drawWinBonus();
    void recordWin(const GameLabels& game, int gameNumber, const gLevel& level, long long seconds,
                   int score);
    void recordLoss(const GameLabels& game, long long seconds, int score);
    void storeGift(int id, int doll, const gLevel& level,
                   const services::ProfileProgress::Gift& gift);
    QString completedText() const;
    static QString bonusText(int bonus);

    std::mt19937 random_;
    int plateHeight_ = 0; // no plate until a result is shown
};

} // namespace level
