#pragma once

#include "layout/games/level/gBoardGame.h"

#include <memory>

namespace pipes {

class Grid;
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
    const Grid& playerBoard() const { return *board_; }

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
};

} // namespace pipes
