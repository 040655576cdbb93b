#pragma once

#include "layout/games/level/gBoardGame.h"

#include <memory>

namespace binary {

class Grid;
class bButton;

// Game 1 of a level: fill the square board with 0s and 1s until it is the stored
// solution. Some cells are given and cannot be changed.
class gBinary : public level::gBoardGame {
    Q_OBJECT
public:
    gBinary(services::AppService& service, std::shared_ptr<level::gLevel> level);
    ~gBinary() override;

    static constexpr float timeLimit = 660.0f;

    bButton* button(int row, int col) const;
    // The board the player fills in; it stays readable after the game ended.
    const Grid& playerBoard() const { return *board_; }
    // Side of one tile in pixels.
    int tileSide() const { return tileSide_; }

protected:
    void showSolution() override;
    QString boardCsv() const override;
    QString solutionCsv() const override;
    std::vector<level::bTile*> hintCandidates() const override;
    void reveal(level::bTile* tile) override;
    std::vector<level::bTile*> disturbCandidates() const override;
    void disturbTile(level::bTile* tile) override;
    void tileReleased(level::bTile* tile, int button) override;
    void saveDesign() override;

private:
    QWidget* buildBoard();

    std::unique_ptr<Grid> board_;
    std::unique_ptr<Grid> solution_;
    int tileSide_ = 0;
};

} // namespace binary
