#include "layout/games/boss/board/Node.h"

namespace boss {

Node::Node(int row, int col, int number, const QString& name, const Icon& picture,
           items::MouseListener* listener)
    : items::gLabel(name, listener, picture), row_(row), col_(col), number_(number) {
    setProperty("cursorOnly", true);
    setBorder(QColor(40, 26, 14), 1);
}

void Node::show(int number, const QString& name, const Icon& picture) {
    number_ = number;
    setObjectName(name);
    setIcon(picture);
}

} // namespace boss
