#pragma once

#include "layout/games/level/gPopup.h"

#include <QPixmap>

#include <optional>

namespace items {
class gLabel;
class gTextZone;
} // namespace items

namespace level {

// The gift card of the level end: a puzzle piece or a piece of avatar gear.
class gGift : public gPopup {
    Q_OBJECT
public:
    gGift(items::gPanel& end, services::AppService& service);

    // A puzzle piece: its picture at (93, 122), 100 x 100, with a thin black border.
    void showPiece(const QString& text, const std::optional<QPixmap>& picture);
    // Avatar gear: its picture at its own size, centred on (148, 180).
    void showGear(const QString& text, const std::optional<QPixmap>& picture);

    items::gLabel* picture() const { return picture_; }
    items::gTextZone* giftText() const { return text_; }

private:
    items::gLabel* picture_ = nullptr;
    items::gTextZone* text_ = nullptr;
};

} // namespace level
