/*
 * Lays a bird's picture and a text over a scroll image, at fixed offsets from one point, as three
 * separate parts of the given panel. They are returned in the order bird, text, scroll.
 */
#include "layout/items/GuideScroll.h"

#include "layout/items/gLabel.h"
#include "layout/items/gPanel.h"
#include "layout/items/gTextZone.h"
#include "services/AppService.h"

namespace items {

std::array<QWidget*, 3> GuideScroll::add(gPanel& panel, QPoint at, const QString& bird,
                                         const QString& text, int alignment, const QFont& font,
                                         const QColor& colour) {
    services::AppService& s = panel.service();
    // A braced list is evaluated from left to right, so the scroll is added last and lies beneath
    // the other two.
    return {
        panel.add(new gLabel(s.images.getCharIcon(bird)), at.x() + 28, at.y() + 15, 50, 50),
        panel.add(new gTextZone(alignment, kTextWidth, kTextHeight, text, font, colour),
                  at.x() + kTextX, at.y() + kTextY, kTextWidth, kTextHeight),
        panel.add(new gLabel(s.images.getIcon(QStringLiteral("info2"))), at.x(), at.y(), 600, 86)};
}

} // namespace items
