/*
 * Draws one cell of a tile session as a picture, a coloured border and, for a wrong cell, a cross.
 * The tile keeps no game state of its own: redraw reads the session again and remembers just the
 * last border colour and the wrong flag, which paintEvent uses.
 */
#include "layout/games/level/bTile.h"

#include "layout/games/level/BonusLooks.h"
#include "rules/play/TileSession.h"
#include "services/AppService.h"

#include <QPainter>

#include <algorithm>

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
    setIcon(
        pictures_.value(bonus != play::Bonus::None ? BonusLooks::picture(bonus) : pictureName()));
    const play::Mark mark = session_.mark(cell_);
    const QColor colour = tileColours::of(mark);
    // The border is set only when its colour changes. The remembered colour starts out invalid, so
    // the first redraw sets a border even when it is black.
    if (colour != borderColour_ || !borderColour_.isValid()) {
        borderColour_ = colour;
        setBorder(colour, borderWidth_);
    }
    if (wrong_ != (mark == play::Mark::Wrong)) {
        wrong_ = !wrong_;
        update();
    }
}

void bTile::paintEvent(QPaintEvent* event) {
    // The label paints first, or its picture would cover the cross.
    items::gLabel::paintEvent(event);
    if (!wrong_)
        return;
    // A small cross in the top right corner, light on a dark ring so it reads on any tile.
    QPainter painter(this);
    services::AppService::setQualityHints(painter);
    // A tile 50 wide with a border of 2 gives r = 7 and a centre at (40, 10), which keeps the ring
    // just inside the frame.
    const qreal r = std::max(5.0, width() * 0.14);
    const QPointF centre(width() - r - borderWidth_ - 1, r + borderWidth_ + 1);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(60, 10, 10, 220));
    painter.drawEllipse(centre, r, r);
    painter.setPen(
        QPen(tileColours::lightRed, std::max(1.5, r * 0.32), Qt::SolidLine, Qt::RoundCap));
    const qreal a = r * 0.45;
    painter.drawLine(centre + QPointF(-a, -a), centre + QPointF(a, a));
    painter.drawLine(centre + QPointF(-a, a), centre + QPointF(a, -a));
}

} // namespace level
