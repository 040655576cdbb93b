#pragma once

#include "layout/items/gLabel.h"

#include <QColor>
#include <QHash>
#include <QPixmap>
#include <QString>

#include <optional>

namespace play {
class TileSession;
enum class Mark;
} // namespace play

namespace level {

// Border colours of the tiles.
namespace tileColours {
inline const QColor black{0, 0, 0};
inline const QColor green{102, 255, 51};
inline const QColor lightRed{255, 51, 51};
inline const QColor amber{255, 204, 51};
QColor of(play::Mark mark);
} // namespace tileColours

// Scaled tile pictures of a board game by name ("0", "1_", "coin", ...).
using TilePictures = QHash<QString, std::optional<QPixmap>>;

// A board tile of the binary and pipes games: it shows one cell of its session's board
// (the cell's bonus while it carries one, else the game's picture of its content) in a
// frame of the cell's colour; a cell found wrong at the end also carries a cross, so
// right and wrong differ by more than hue. Presses go to the game's listener; the tile
// changes nothing itself.
class bTile : public items::gLabel {
public:
    bTile(const play::TileSession& session, int cell, const TilePictures& pictures, int borderWidth,
          QWidget* parent = nullptr);

    int cell() const { return cell_; }
    QColor borderColour() const { return borderColour_; }
    // Shows what the cell holds now.
    void redraw();

protected:
    // The picture of the cell's content.
    virtual QString pictureName() const = 0;
    void paintEvent(QPaintEvent* event) override;
    const play::TileSession& session() const { return session_; }

private:
    const play::TileSession& session_;
    const int cell_;
    const TilePictures& pictures_;
    QColor borderColour_;
    int borderWidth_;
    bool wrong_ = false;
};

} // namespace level
