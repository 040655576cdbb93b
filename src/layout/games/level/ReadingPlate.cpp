/*
 * Fills a rounded cream rectangle, then restores the painter so the caller's own pen and brush
 * survive the call.
 */
#include "layout/games/level/ReadingPlate.h"

#include "services/AppService.h"

#include <QPainter>

namespace level {

void ReadingPlate::paint(QPainter& painter, const QRect& area) {
    painter.save();
    services::AppService::setQualityHints(painter);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 246, 220, 205));
    painter.drawRoundedRect(area, 18, 18);
    painter.restore();
}

} // namespace level
