/*
 * Names each tile's picture from the session's board, asked afresh on every call, so the tile
 * keeps no copy.
 */
#include "layout/games/binary/bButton.h"

#include "rules/binary/BinaryBoard.h"
#include "rules/play/TileSession.h"

namespace binary {

namespace {

const BinaryBoard& boardOf(const play::TileSession& s) {
    // Unchecked cast: the session must hold a BinaryBoard.
    return static_cast<const BinaryBoard&>(s.board());
}

} // namespace

bButton::bButton(const play::TileSession& session, int cell, const level::TilePictures& pictures,
                 QWidget* parent)
    : level::bTile(session, cell, pictures, 2, parent) {}

int bButton::value() const {
    return boardOf(session()).shown(cell());
}

bool bButton::given() const {
    return boardOf(session()).given(cell());
}

QString bButton::pictureName() const {
    const QString v = QString::number(value());
    // A given 1 becomes "1_", a player's 1 stays "1".
    return given() ? v + QStringLiteral("_") : v;
}

} // namespace binary
