#pragma once

#include "layout/games/level/gBoardGame.h"

namespace pipes {

class PipesBoard;
class bButton;

// Game 2 of a level: a 10 x 10 board of pipe tiles, each turned away from its place;
// turn them back until every tile shows the stored solution.
class gPipes : public level::gBoardGame {
    Q_OBJECT
public:
    gPipes(services::AppService& service, std::shared_ptr<level::gLevel> level);
    ~gPipes() override;

    static constexpr float timeLimit = 700.0f;
    static constexpr int boardSize = 10;
    static constexpr int tileSide = 49; // a 48 pixel picture and its line

    bButton* button(int row, int col) const;
    const PipesBoard& pipesBoard() const;

protected:
    void saveDesign() override;
};

} // namespace pipes
