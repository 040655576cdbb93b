#pragma once

#include "layout/games/level/gBoardGame.h"

namespace binary {

class BinaryBoard;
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
    const BinaryBoard& binaryBoard() const;
    // Side of one tile in pixels.
    int tileSide() const { return tileSide_; }

protected:
    void saveDesign() override;

private:
    int tileSide_ = 0;
};

} // namespace binary
