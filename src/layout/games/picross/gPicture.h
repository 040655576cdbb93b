#pragma once

#include "layout/games/level/bTile.h"
#include "rules/picross/Picture.h"

#include <QWidget>

namespace picross {

// A won board's picture in colour, small, on a parchment plate: what stays in sight
// beside the result once the board is gone. It takes no clicks.
class gPicture : public QWidget {
    Q_OBJECT
public:
    // pictures: the cells' pictures, by the names bCell gives them.
    gPicture(Picture picture, const level::TilePictures& pictures, QWidget* parent = nullptr);

    // The side of the plate that holds a picture of `size` cells at `cell` pixels.
    static int side(int size, int cell) { return size * cell + 2 * margin; }
    static constexpr int margin = 8;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Picture picture_;
    const level::TilePictures& pictures_;
};

} // namespace picross
