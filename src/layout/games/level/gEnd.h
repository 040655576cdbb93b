#pragma once

#include "layout/games/level/StoreAttempt.h"
#include "layout/items/gPanel.h"
#include "rules/level/LevelResult.h"
#include "rules/level/NextStep.h"

#include <random>

namespace db {
class RowSet;
}
namespace items {
class gLabel;
}

namespace level {

class gAch;
class gLevel;
struct gBoss;

// The panel a game puts on its screen when it ends. In one transaction it reads the
// player as stored, works out the result (LevelResult) and stores it; only then does
// it reload the player and show what was stored: the score, the time, the medal, the
// gift and the achievements. When the store refuses, it shows nothing the store does
// not hold but a card that says so, with a button that tries the same result again.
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
    const LevelResult& result() const { return result_; }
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

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Labels;
    // Stores the game's result, then shows it or the card that says it was refused.
    void finish();
    // Reads the player, works the result out and stores it, all in one transaction.
    void store();
    StoredPlayer storedPlayer() const;
    void storeGift(int id, int doll);
    // What the store holds after the result: the cards, the result and the way on.
    void showStored();
    Labels addResultLabels(bool won, bool boss);
    void showLevelResult();
    void showLoss();
    void showBoss();
    void showStoredTotals();
    void showMedalOnGame(const QString& medal);
    QString completedText() const;
    QString bonusText(int bonus) const;
    // played: the game (1..3) or the boss id the panel shows the end of.
    void addNextStep(const NextStep& step, const db::RowSet& levels, int played);

    std::mt19937 random_; // moves on only with a stored result: a retry draws the same
    LevelResult result_;
    // What the game handed over, kept for a retry.
    GameLabels game_{};
    PlayedGame played_;
    QString skin_;
    StoreAttempt attempt_;
    items::gLabel* next_ = nullptr;
    int plateHeight_ = 0; // no plate until a result is shown
};

} // namespace level
