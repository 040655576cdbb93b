#pragma once

#include "layout/games/level/gBoardGame.h"

namespace items {
class gLabel;
}

namespace pipes {

class PipesBoard;
class bButton;

// Game 2 of a level: a 10 x 10 board of pipe tiles, each turned away from its place;
// turn them back until every tile shows the stored solution. A player who has mistakes
// shown sees, while playing, the tiles joined to their neighbours lit and counted.
class gPipes : public level::gBoardGame {
    Q_OBJECT
public:
    gPipes(services::AppService& service, std::shared_ptr<level::gLevel> level);
    ~gPipes() override;

    static constexpr float timeLimit = 700.0f;
    static constexpr int boardSize = 10; // a level's; free play has smaller ones
    static constexpr int tileSide = 49;  // a 48 pixel picture and its line

    bButton* button(int row, int col) const;
    const PipesBoard& pipesBoard() const;
    // "12 / 100" under its caption in the information column; null unless the joined
    // tiles are shown.
    items::gLabel* joinedCount() const { return joinedCount_; }

protected:
    void saveDesign() override;
    void boardShown() override;
    void cellChanged(int cell) override;
    // The sides the tile's pipe opens to.
    QString cellContent(int cell) const override;

private:
    void addJoinedCount();
    // Lights the joined tiles and counts them while the game is played; once it ends
    // the board shows the solution in its plain look.
    void showJoints();

    items::gLabel* joinedCaption_ = nullptr;
    items::gLabel* joinedCount_ = nullptr;
};

} // namespace pipes
