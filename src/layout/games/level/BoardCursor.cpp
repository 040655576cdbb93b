#include "layout/games/level/BoardCursor.h"

#include "services/AppService.h"

#include <QAccessible>
#include <QPainter>

#include <algorithm>

namespace level {

BoardCursor::BoardCursor(std::vector<QWidget*> cells, QWidget* board)
    : QWidget(board), cells_(std::move(cells)) {
    setObjectName(QStringLiteral("cursor"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    // A row is as long as the cells that share the first cell's top.
    const int top = cells_.front()->y();
    columns_ = static_cast<int>(
        std::count_if(cells_.begin(), cells_.end(), [top](QWidget* c) { return c->y() == top; }));
    setGeometry(board->rect());
    hide();
}

void BoardCursor::step(int rows, int columns) {
    const int count = static_cast<int>(cells_.size());
    const int rowCount = (count + columns_ - 1) / columns_;
    const int row = std::clamp(cell_ / columns_ + rows, 0, rowCount - 1);
    const int column = std::clamp(cell_ % columns_ + columns, 0, columns_ - 1);
    cell_ = std::min(row * columns_ + column, count - 1);
    reveal();
}

void BoardCursor::reveal() {
    setGeometry(parentWidget()->rect());
    show();
    raise();
    update();
    // A screen reader follows the cursor from tile to tile.
    QAccessibleEvent focus(cellWidget(), QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

void BoardCursor::follow(const QWidget* pressed) {
    const auto it = std::find(cells_.begin(), cells_.end(), pressed);
    if (it == cells_.end())
        return;
    cell_ = static_cast<int>(it - cells_.begin());
    hide();
}

void BoardCursor::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    services::AppService::setQualityHints(painter);
    const QRectF around = QRectF(cellWidget()->geometry()).adjusted(-2, -2, 2, 2);
    // A bright line between two dark ones: it reads on light tiles and dark ones alike,
    // and its width alone tells it from the tiles' own frames.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(30, 12, 0, 230), 8));
    painter.drawRoundedRect(around, 6, 6);
    painter.setPen(QPen(QColor(255, 222, 100), 4));
    painter.drawRoundedRect(around, 6, 6);
    painter.setPen(QPen(QColor(255, 250, 225), 1.2));
    painter.drawRoundedRect(around, 6, 6);
}

} // namespace level
