#pragma once

#include "layout/games/level/TileBonus.h"
#include "layout/items/gLabel.h"

#include <QColor>
#include <QHash>
#include <QPixmap>
#include <QString>

#include <functional>
#include <optional>

class QTimer;

namespace level {

// Border colours of the tiles.
namespace tileColours {
inline const QColor black{0, 0, 0};
inline const QColor green{102, 255, 51};
inline const QColor lightRed{255, 51, 51};
inline const QColor amber{255, 204, 51};
} // namespace tileColours

// Scaled tile pictures of a board game by name ("0", "1_", "coin", ...).
using TilePictures = QHash<QString, std::optional<QPixmap>>;

// A board tile of the binary and pipes games: a picture with a line border that can
// carry one bonus for a few ticks. The games add what a press does.
class bTile : public items::gLabel {
public:
    // The collector receives a bonus the player picked up from this tile.
    using Collector = std::function<void(Bonus)>;

    bTile(const TilePictures& pictures, int tickMillis, int borderWidth, QWidget* parent = nullptr);

    static constexpr int expiryTicks = 3;

    // Shows the bonus and (re)starts its expiry; false when the tile carries another.
    bool placeBonus(Bonus b);
    Bonus bonus() const { return bonus_.current(); }
    bool expiryRunning() const;
    // Drops any bonus without giving it to the player.
    void clearBonus();

    QColor borderColour() const { return borderColour_; }
    void setBorderColour(const QColor& c);

    void setCollector(Collector collector) { collector_ = std::move(collector); }

    // Shows the bonus picture while a bonus is on, else the tile's own picture.
    void redraw();

protected:
    // The picture of the tile's content.
    virtual QString pictureName() const = 0;
    // Hands a carried bonus to the collector; true when there was one.
    bool collectBonus();

private:
    const TilePictures& pictures_;
    TileBonus bonus_;
    QTimer* expiry_;
    QColor borderColour_ = tileColours::black;
    int borderWidth_;
    Collector collector_;
};

} // namespace level
