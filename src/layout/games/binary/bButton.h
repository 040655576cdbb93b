#pragma once

#include "layout/games/level/bTile.h"

namespace binary {

// A cell of the binary puzzle: its value's picture, given cells in their own look.
class bButton : public level::bTile {
public:
    bButton(const play::TileSession& session, int cell, const level::TilePictures& pictures,
            QWidget* parent = nullptr);

    // What the cell shows: -1 empty, 0 or 1.
    int value() const;
    bool given() const;

protected:
    QString pictureName() const override;
};

} // namespace binary
