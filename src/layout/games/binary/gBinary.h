#pragma once

#include "layout/games/level/gBoardGame.h"

namespace binary {

class BinaryBoard;
class bButton;
class gRuleBreaks;

// Game 1 of a level: fill the square board with 0s and 1s until it is the stored
// solution. Some cells are given and cannot be changed. A player who has mistakes shown
// sees, while playing, where the board breaks the puzzle's rules.
class gBinary : public level::gBoardGame {
    Q_OBJECT
public:
    gBinary(services::AppService& service, std::shared_ptr<level::gLevel> level);
    ~gBinary() override;

    static constexpr float timeLimit = 660.0f;

    bButton* button(int row, int col) const;
    const BinaryBoard& binaryBoard() const;
    // Side of one tile in pixels.
    int tileSide() const { return tileSide_; }
    // The marks over the board; null unless the rule breaks are shown.
    gRuleBreaks* ruleBreaks() const { return breaks_; }

protected:
    void saveDesign() override;
    void cellChanged(int cell) override;
    QString cellContent(int cell) const override;

private:
    // Marks what the player's board breaks while the game is played; once it ends the
    // board shows the solution unmarked.
    void showBreaks();

    int tileSide_ = 0;
    gRuleBreaks* breaks_ = nullptr;
};

} // namespace binary
