#pragma once

#include "layout/items/gPanel.h"
#include "rules/level/LevelResult.h"

#include <random>

namespace items {
class gLabel;
}

namespace level {

class gAch;
class gLevel;
struct gBoss;

// The panel a game puts on its screen when it ends. The result is worked out beneath
// it (LevelResult) from what the store holds; the panel stores it in one transaction,
// reloads the player and shows what was stored: the score, the time, the medal, the
// gift and the achievements. The game places it at (x0 + GRID_X - 2, y0 + GRID_Y - 2),
// 512 x 700.
class gEnd : public items::gPanel {
    Q_OBJECT
public:
    explicit gEnd(services::AppService& service, QWidget* parent = nullptr);

    // The end of one of the three level games. The three labels belong to the game
    // screen (score caption, score value, medal picture) and the two total labels to
    // its totals column; any may be null.
    void showGameResult(items::gLabel* scoreCaption, items::gLabel* scoreLabel,
                        items::gLabel* medalLabel, int gameNumber, const gLevel& level, bool won,
                        long long seconds, items::gLabel* totalTimeLabel,
                        items::gLabel* totalScoreLabel, int score);

    // The end of a boss game.
    void showBossResult(const gBoss& boss, bool won, long long seconds,
                        items::gLabel* totalTimeLabel, items::gLabel* totalScoreLabel, int score);

    static constexpr int bossBonus = LevelResult::bossBonus;

    // The result the panel shows (after one of the two calls above).
    const LevelResult& result() const { return result_; }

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
    StoredPlayer storedPlayer() const;
    Labels addResultLabels(bool won, bool boss);
    void storeLevelResult(const gLevel& level, const gAch& achievements);
    void storeGift(int id, int doll, const gLevel& level);
    void showLevelResult(const GameLabels& game, const gLevel& level);
    void showStoredTotals(const GameLabels& game);
    void showMedalOnGame(const GameLabels& game, const QString& medal);
    QString completedText(const QString& pct) const;
    static QString bonusText(int bonus);

    std::mt19937 random_;
    LevelResult result_;
    int plateHeight_ = 0; // no plate until a result is shown
};

} // namespace level
