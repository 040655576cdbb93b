/*
 * Paints a name centred on a rounded, outlined plate, and reports as its preferred width what that
 * name needs in the widget's font. An empty name paints nothing.
 */
#include "layout/games/boss/NamePlate.h"

#include "services/AppService.h"

#include <QFontMetrics>
#include <QPainter>

namespace boss {

namespace {
constexpr int kPadding = 14;
constexpr int kHeight = 34;
} // namespace

NamePlate::NamePlate(const QString& name, const QFont& font, const QColor& colour, QWidget* parent)
    : QWidget(parent), name_(name), colour_(colour) {
    setFont(font);
    setAccessibleName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QSize NamePlate::sizeHint() const {
    return {QFontMetrics(font()).horizontalAdvance(name_) + 2 * kPadding, kHeight};
}

void NamePlate::paintEvent(QPaintEvent*) {
    if (name_.isEmpty())
        return;
    QPainter painter(this);
    services::AppService::setQualityHints(painter);
    // One pixel of inset leaves room for the 1.5 pixel outline, which straddles the rectangle's
    // edge and would otherwise be cut off by the widget.
    const QRectF plate = QRectF(rect()).adjusted(1, 1, -1, -1);
    painter.setPen(QPen(colour_.darker(150), 1.5));
    painter.setBrush(QColor(250, 238, 208, 240));
    painter.drawRoundedRect(plate, 9, 9);
    painter.setPen(colour_);
    painter.drawText(rect(), Qt::AlignCenter, name_);
}

} // namespace boss
