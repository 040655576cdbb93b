/*
 * Paints a square picture frame with a grid of empty slots, sized once from the cell and border
 * widths.
 */
#include "layout/menu/PieceFrame.h"

#include "services/AppService.h"

#include <QLinearGradient>
#include <QPainter>

namespace menu {

PieceFrame::PieceFrame(int cell, int border) : cell_(cell), border_(border) {
    // Mouse events go through to the widgets beneath, so the frame does not block them.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Cells of 60 and a border of 20 give 5 * 60 + 2 * 20 = 340.
    const int side = kCells * cell + 2 * border;
    resize(side, side);
}

void PieceFrame::paintEvent(QPaintEvent*) {
    QPainter p(this);
    services::AppService::setQualityHints(p);
    const QRectF outer = QRectF(rect()).adjusted(1, 1, -1, -1);
    QLinearGradient gilt(outer.topLeft(), outer.bottomRight());
    gilt.setColorAt(0, QColor(236, 196, 110));
    gilt.setColorAt(0.5, QColor(170, 112, 40));
    gilt.setColorAt(1, QColor(226, 180, 90));
    p.setPen(QPen(QColor(90, 50, 16), 1.5));
    p.setBrush(gilt);
    // The gilt covers the whole square; the backing drawn over it next leaves only the border
    // showing.
    p.drawRoundedRect(outer, border_ * 0.6, border_ * 0.6);
    // the empty picture: a dark backing with each piece's place pressed into it
    const QRectF inner(border_, border_, kCells * cell_, kCells * cell_);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(52, 34, 22, 215));
    p.drawRect(inner);
    p.setPen(QPen(QColor(255, 226, 170, 60), 1));
    p.setBrush(Qt::NoBrush);
    // A cell of 60 gets an outline of 53, with 7 between neighbours.
    for (int r = 0; r < kCells; ++r)
        for (int c = 0; c < kCells; ++c)
            p.drawRect(QRectF(inner.left() + c * cell_ + 3.5, inner.top() + r * cell_ + 3.5,
                              cell_ - 7, cell_ - 7));
}

} // namespace menu
