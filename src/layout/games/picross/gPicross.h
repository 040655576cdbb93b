#pragma once

#include "layout/games/level/gBoardGame.h"

namespace picross {

class PicrossBoard;
class gClues;
class gPicture;

// The picture cross of free play: fill the cells the numbers beside each row and above
// each column ask for, cross out with the other button the cells that stay empty. A
// solved board shows its picture in colour. A player who has mistakes shown sees the
// numbers of a line the board can no longer meet in red.
class gPicross : public level::gBoardGame {
    Q_OBJECT
public:
    gPicross(services::AppService& service, std::shared_ptr<level::gLevel> level);
    ~gPicross() override;

    static constexpr float timeLimit = 900.0f;

    const PicrossBoard& picrossBoard() const;
    gClues* clues() const { return clues_; }
    // The won picture beside the result; null before a win.
    gPicture* picture() const { return picture_; }
    int cellSide() const { return cellSide_; }

protected:
    void saveDesign() override;
    void cellChanged(int cell) override;
    QString cellContent(int cell) const override;
    // A won board leaves its picture in colour below the result.
    void finishedLooks() override;

private:
    void showLines();

    int cellSide_ = 0;
    gClues* clues_ = nullptr;
    gPicture* picture_ = nullptr;
};

} // namespace picross
