#include "layout/games/level/bTile.h"

#include "rules/play/TileSession.h"

namespace level {

QColor tileColours::of(play::Mark mark) {
    switch (mark) {
    case play::Mark::Disturbed:
        return amber;
    case play::Mark::Right:
        return green;
    case play::Mark::Wrong:
        return lightRed;
    case play::Mark::Plain:
        break;
    }
    return black;
}

bTile::bTile(const play::TileSession& session, int cell, const TilePictures& pictures,
             int borderWidth, QWidget* parent)
    : items::gLabel(parent), session_(session), cell_(cell), pictures_(pictures),
      borderWidth_(borderWidth) {
    setHorizontalAlignment(Qt::AlignHCenter);
    // The service's looks give a tile only the cursors.
    setProperty("cursorOnly", true);
}

void bTile::redraw() {
    const play::Bonus bonus = session_.bonus(cell_);
    setIcon(pictures_.value(bonus != play::Bonus::None ? play::TileBonus::picture(bonus)
                                                       : pictureName()));
    const QColor colour = tileColours::of(session_.mark(cell_));
    if (colour != borderColour_ || !borderColour_.isValid()) {
        borderColour_ = colour;
        setBorder(colour, borderWidth_);
    }
}

} // namespace level
