#include "layout/items/FocusRing.h"

#include <QPainter>

#include <algorithm>

namespace items {
namespace {

const QColor kGold{255, 196, 64};
const QColor kEdge{60, 24, 0};

} // namespace

FocusRing::FocusRing(QWidget* parent, const QRect& area) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    // Kept inside the parent, so a button at the edge keeps the whole ring.
    setGeometry(area.adjusted(-margin, -margin, margin, margin) & parent->rect());
    raise();
    show();
}

void FocusRing::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    const QRectF line = QRectF(rect()).adjusted(5, 5, -5, -5);
    // Round buttons get a round ring, the long ones a rounded plaque.
    const qreal corner = std::min<qreal>(20, std::min(line.width(), line.height()) / 2);
    // The glow fades outwards.
    for (int step = 0; step < 3; ++step) {
        QColor glow = kGold;
        glow.setAlpha(120 - 40 * step);
        painter.setPen(QPen(glow, 6 + 3 * step));
        painter.drawRoundedRect(line, corner, corner);
    }
    painter.setPen(QPen(kEdge, 6));
    painter.drawRoundedRect(line, corner, corner);
    painter.setPen(QPen(kGold, 2.5));
    painter.drawRoundedRect(line, corner, corner);
}

} // namespace items
