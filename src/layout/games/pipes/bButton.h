#pragma once

#include "layout/games/level/bTile.h"

namespace pipes {

// A pipe tile: the picture of the code its cell shows.
class bButton : public level::bTile {
public:
    bButton(const play::TileSession& session, int cell, const level::TilePictures& pictures,
            QWidget* parent = nullptr);

    // The tile code 0..14 the cell shows.
    int code() const;

protected:
    QString pictureName() const override;
};

} // namespace pipes
