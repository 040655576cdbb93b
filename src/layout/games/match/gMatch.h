#pragma once

#include "layout/games/level/gGame.h"
#include "layout/games/match/Pairs.h"

#include <memory>
#include <vector>

namespace match {

class bButton;

// Game 3 of a level: a memory board of face-down tiles, cleared by turning up two at
// a time and finding equal values. Presses are handled on mouse press.
class gMatch : public level::gGame {
    Q_OBJECT
public:
    gMatch(services::AppService& service, std::shared_ptr<level::gLevel> level);
    ~gMatch() override;

    void checkWin() override;

    static constexpr float timeLimit = 850.0f;
    static constexpr int pairPoints = 75;
    // How long a turned-up pair stays in view; presses wait for it.
    static constexpr int lookAgainMillis = 500;

    const std::vector<bButton*>& tiles() const { return tiles_; }
    int remaining() const { return pairs_.remaining(); }
    // The look-again pause is running.
    bool pausing() const;
    // Side of one tile in pixels.
    int tileSide() const { return tileSide_; }

protected:
    // A memory board has nothing to reveal: the tiles stay as they are.
    void showSolution() override {}
    void stopped() override;
    void finished() override;
    bool handlePress(const items::MouseEvent& e) override;
    void clicked(const items::MouseEvent& e) override;

private:
    class Pauze;

    QWidget* buildBoard();
    bButton* tileOf(QWidget* source) const;
    void tilePressed(bButton* tile);
    void endOfPause();

    Pairs pairs_;
    std::vector<bButton*> tiles_;
    std::unique_ptr<Pauze> pauze_;
    int tileSide_ = 0;
    // False once the game ended from the board: no later check may end it again.
    bool boardActive_ = true;
    // Test mode: the first press ends the game.
    bool testPress_ = false;
};

} // namespace match
