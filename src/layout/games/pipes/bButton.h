#pragma once

#include "layout/games/level/bTile.h"

namespace pipes {

// A pipe tile: the picture of the code its cell shows, lit while the tile is joined to
// its neighbours (when the player has mistakes shown).
class bButton : public level::bTile {
public:
    bButton(const play::TileSession& session, int cell, const level::TilePictures& pictures,
            QWidget* parent = nullptr);

    // The tile code 0..14 the cell shows.
    int code() const;
    bool lit() const { return lit_; }
    // Takes the lit or the plain look; the game redraws the tile.
    void setLit(bool lit) { lit_ = lit; }

protected:
    QString pictureName() const override;

private:
    bool lit_ = false;
};

} // namespace pipes
