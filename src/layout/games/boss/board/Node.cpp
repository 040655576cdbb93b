/*
 * Shows one cell of a grid it only refers to, so the grid must outlive it and redraw() must follow
 * a change.
 */
#include "layout/games/boss/board/Node.h"

namespace boss {

const QColor Node::playBorder(40, 26, 14);

Node::Node(Grid::Cell cell, const Grid& grid, PieceLoader piece, Icon empty,
           gui::MouseListener* listener)
    : items::gLabel(QString(), listener, std::nullopt), cell_(cell), grid_(grid),
      piece_(std::move(piece)), empty_(std::move(empty)) {
    setProperty("cursorOnly", true);
    setBorder(playBorder, 1);
    redraw();
}

void Node::redraw() {
    const bool empty = isVoid();
    setObjectName(empty ? QStringLiteral("VOID") : QStringLiteral("PUZZ"));
    // When the grid lets the empty cell show its piece, only the picture changes; the name stays
    // VOID.
    setIcon(empty && !grid_.emptyShowsPiece() ? empty_ : piece_(number()));
}

} // namespace boss
