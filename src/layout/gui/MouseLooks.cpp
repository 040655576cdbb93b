/*
 * Sets the cursor for a pointer state and, on widgets that implement PointerLooks, switches the
 * hover looks to match.
 */
#include "layout/gui/MouseLooks.h"

#include "layout/gui/MouseListener.h"
#include "services/AppService.h"

#include <QWidget>

namespace gui {

void setMouseState(const services::AppService& service, const MouseEvent& event,
                   const QString& state) {
    QWidget* source = event.source;
    if (!source)
        return;
    auto* looks = dynamic_cast<PointerLooks*>(source);
    // A widget without this property reads as false.
    const bool tile = source->property("cursorOnly").toBool();
    if (!looks && !tile)
        return;
    // The property wins even where the widget has hover looks of its own.
    if (tile)
        looks = nullptr;
    if (state == QLatin1String("on")) {
        source->setCursor(service.getHoverCursor());
        if (looks)
            looks->showPointerOver(true);
    } else if (state == QLatin1String("off")) {
        source->setCursor(service.getDefaultCursor());
        if (looks)
            looks->showPointerOver(false);
    } else if (state == QLatin1String("down")) {
        // Shows the hover looks too, so a press looks right without an "on" before it.
        source->setCursor(service.getDownCursor());
        if (looks)
            looks->showPointerOver(true);
    }
}

} // namespace gui
