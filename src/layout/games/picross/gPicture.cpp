/*
 * Paints a solved picture cross in colour on a plate, scaled to the widget's size.
 */
#include "layout/games/picross/gPicture.h"

#include <QPainter>

namespace picross {

// The picture is kept as the widget's own, but the map only by reference, so the map must outlive
// the widget.
gPicture::gPicture(Picture picture, const level::TilePictures& pictures, QWidget* parent)
    : QWidget(parent), picture_(std::move(picture)), pictures_(pictures) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setObjectName(QStringLiteral("picture"));
}

void gPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setPen(QPen(QColor(90, 60, 20), 2));
    painter.setBrush(QColor(240, 226, 190));
    // The inset keeps the 2 pixel outline inside the widget.
    painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 8, 8);
    const int n = picture_.size;
    // The cell size may be a fraction. A side of 146 with 10 cells gives 13, starting at 8.
    const double cell = static_cast<double>(std::min(width(), height()) - 2 * margin) / n;
    const QPointF at((width() - cell * n) / 2, (height() - cell * n) / 2);
    for (int i = 0; i < n * n; ++i) {
        if (!picture_.filled(i))
            continue;
        const auto& pixmap = pictures_.value(
            QStringLiteral("cross/p%1").arg(picture_.paint[static_cast<std::size_t>(i)]));
        const QRectF target(at.x() + i % n * cell, at.y() + i / n * cell, cell, cell);
        // A picture that could not be had leaves its cell bare.
        if (pixmap)
            painter.drawPixmap(target, *pixmap, QRectF(pixmap->rect()));
    }
}

} // namespace picross
