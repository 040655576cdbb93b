#pragma once

#include "layout/games/level/bTile.h"

namespace picross {

// A cell of the picture cross: open, filled or crossed out, and once the picture is
// solved the paint of its figure.
class bCell : public level::bTile {
public:
    bCell(const play::TileSession& session, int cell, const level::TilePictures& pictures,
          QWidget* parent = nullptr);

    // The names of every picture a cell may show, in the skin's "cross" folder.
    static QStringList pictureNames();

protected:
    QString pictureName() const override;
};

} // namespace picross
