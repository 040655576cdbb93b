#include "layout/games/boss/board/PicturePreview.h"

#include "services/AppService.h"

#include <QPainter>

namespace boss {

PicturePreview::PicturePreview(const Node::PieceLoader& piece, int cells, int side, QWidget* board)
    : QWidget(board) {
    setObjectName(QStringLiteral("preview"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, side * cells, side * cells);
    // Drawn at the board's device pixel ratio, so it is as sharp as the pieces.
    const qreal ratio = board->devicePixelRatioF();
    picture_ = QPixmap(size() * ratio);
    picture_.setDevicePixelRatio(ratio);
    picture_.fill(Qt::transparent);
    QPainter painter(&picture_);
    services::AppService::setQualityHints(painter);
    // Array cell [a][b] stands at screen column a, row b; every piece at home, the
    // corner's included.
    for (int a = 0; a < cells; ++a)
        for (int b = 0; b < cells; ++b)
            if (const auto icon = piece(Grid::homeNumber(a, b)))
                painter.drawPixmap(QRect(a * side, b * side, side, side), *icon);
    hide();
}

void PicturePreview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setOpacity(opacity);
    painter.drawPixmap(0, 0, picture_);
}

} // namespace boss
