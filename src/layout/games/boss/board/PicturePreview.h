#pragma once

#include "layout/games/boss/board/Node.h"

#include <QPixmap>
#include <QWidget>

namespace boss {

// The finished picture, faint over the sliding board while the player holds the key or
// the button that asks for it. Clicks go through to the pieces below.
class PicturePreview : public QWidget {
public:
    // piece: the picture of a content number; cells: the board's cells a side; side:
    // one cell's side in pixels.
    PicturePreview(const Node::PieceLoader& piece, int cells, int side, QWidget* board);

    static constexpr double opacity = 0.55;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
};

} // namespace boss
