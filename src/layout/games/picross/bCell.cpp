/*
 * Picks a cell's picture by name from what the board shows. pictureNames() lists the names to
 * load, so a name added to pictureName() belongs there too.
 */
#include "layout/games/picross/bCell.h"

#include "rules/picross/PicrossBoard.h"
#include "rules/play/TileSession.h"

namespace picross {

bCell::bCell(const play::TileSession& session, int cell, const level::TilePictures& pictures,
             QWidget* parent)
    : level::bTile(session, cell, pictures, 1, parent) {}

QStringList bCell::pictureNames() {
    QStringList names{QStringLiteral("cross/open"), QStringLiteral("cross/filled"),
                      QStringLiteral("cross/crossed")};
    for (int paint = 1; paint <= Picture::paints; ++paint)
        names << QStringLiteral("cross/p%1").arg(paint);
    return names;
}

QString bCell::pictureName() const {
    // The cast is unchecked, so the session has to hold a PicrossBoard.
    const auto& board = static_cast<const PicrossBoard&>(session().board());
    // In the solution a filled cell with paint 3 gives cross/p3, and any other cell, a crossed one
    // included, gives cross/open.
    const int v = board.shown(cell());
    // The solved board is the picture itself: its figure in colour, the rest left open.
    if (board.showingSolution())
        return v == PicrossBoard::Filled
                   ? QStringLiteral("cross/p%1")
                         .arg(board.picture().paint[static_cast<std::size_t>(cell())])
                   : QStringLiteral("cross/open");
    switch (v) {
    case PicrossBoard::Filled:
        return QStringLiteral("cross/filled");
    case PicrossBoard::Crossed:
        return QStringLiteral("cross/crossed");
    default:
        return QStringLiteral("cross/open");
    }
}

} // namespace picross
