/*
 * Reads the code for its cell from the session's board, which must be a PipesBoard for the cast to
 * hold, and picks the picture by that code.
 */
#include "layout/games/pipes/bButton.h"

#include "rules/pipes/PipesBoard.h"
#include "rules/play/TileSession.h"

namespace pipes {

bButton::bButton(const play::TileSession& session, int cell, const level::TilePictures& pictures,
                 QWidget* parent)
    : level::bTile(session, cell, pictures, 1, parent) {}

int bButton::code() const {
    return static_cast<const PipesBoard&>(session().board()).shown(cell());
}

// Code 7 gives "7" when plain and "7_" when lit.
QString bButton::pictureName() const {
    const QString name = QString::number(code());
    return lit_ ? name + QStringLiteral("_") : name;
}

} // namespace pipes
