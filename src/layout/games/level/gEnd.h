#pragma once

#include "layout/games/level/StoreAttempt.h"
#include "layout/items/gPanel.h"
#include "rules/level/LevelResult.h"

namespace items {
class gLabel;
}

namespace level {

class gAch;
class gLevel;
struct gBoss;

// The panel a game puts on its screen when it ends. It hands the game to the recorder
// and shows what was stored: the score, the time, the medal, the gift and the
// achievements. When the store refuses, it shows nothing the store does not hold but a
// card that says so, with a button that tries the same result again.
// The game places it at (x0 + GRID_X - 2, y0 + GRID_Y - 2), 512 x 700.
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
    const LevelResult& result() const { return stored_.result; }
    // The card of a refused save, null once the result is stored.
    gUnsaved* unsavedCard() const { return attempt_.card(); }
    // The way on beside the game's Back: a chest, the next level, the boss or the map.
    // Null until a stored result is shown.
    items::gLabel* nextStepButton() const { return next_; }

    // The game screen's labels the result takes over; any may be null.
    struct GameLabels {
        items::gLabel* scoreCaption;
        items::gLabel* score;
        items::gLabel* medal;
        items::gLabel* totalTime;
        items::gLabel* totalScore;
    };

signals:
    // The result is stored and shown (after a refusal, once a retry stores it).
    void resultStored();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Labels;
    // What the store holds after the result: the cards, the result and the way on.
    void showStored(const app::StoredOutcome& outcome);
    Labels addResultLabels(bool won, bool boss);
    void showLevelResult();
    void showLoss();
    void showBoss();
    void showStoredTotals();
    void showMedalOnGame(const QString& medal);
    QString completedText() const;
    QString bonusText(int bonus) const;
    void addNextStep();

    const unsigned draws_; // the win bonus's: a retry draws the same
    GameLabels game_{};
    app::PlayedGame played_;
    app::StoredOutcome stored_;
    StoreAttempt attempt_;
    items::gLabel* next_ = nullptr;
    int plateHeight_ = 0; // no plate until a result is shown
};

} // namespace level
