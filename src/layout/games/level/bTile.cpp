#include "layout/games/level/bTile.h"

#include <QTimer>

namespace level {

bTile::bTile(const TilePictures& pictures, int tickMillis, int borderWidth, QWidget* parent)
    : items::gLabel(parent), pictures_(pictures), expiry_(new QTimer(this)),
      borderWidth_(borderWidth) {
    setHorizontalAlignment(Qt::AlignHCenter);
    // The service's looks give a tile only the cursors.
    setProperty("cursorOnly", true);
    expiry_->setSingleShot(true);
    expiry_->setInterval(expiryTicks * tickMillis);
    connect(expiry_, &QTimer::timeout, this, [this] {
        bonus_.clear();
        redraw();
    });
    setBorder(borderColour_, borderWidth_);
}

bool bTile::placeBonus(Bonus b) {
    if (!bonus_.place(b))
        return false;
    redraw();
    expiry_->start();
    return true;
}

bool bTile::expiryRunning() const { return expiry_->isActive(); }

void bTile::clearBonus() {
    expiry_->stop();
    if (bonus_.any()) {
        bonus_.clear();
        redraw();
    }
}

void bTile::setBorderColour(const QColor& c) {
    borderColour_ = c;
    setBorder(c, borderWidth_);
}

bool bTile::collectBonus() {
    const Bonus b = bonus_.take();
    if (b == Bonus::None)
        return false;
    expiry_->stop();
    if (collector_)
        collector_(b);
    return true;
}

void bTile::redraw() {
    const QString name = bonus_.any() ? TileBonus::picture(bonus_.current()) : pictureName();
    setIcon(pictures_.value(name));
}

} // namespace level
