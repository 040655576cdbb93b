/*
 * Moves a widget with the mouse by filtering the events of the attached components. A press picks
 * the destination and records where it and the pointer started; each move places the destination
 * from those two points, and the release ends the drag and puts the cursor back. The source and
 * destination are held in guarded pointers, so a widget deleted during a drag reads as null.
 */
#include "layout/gui/ComponentMover.h"

#include <QMouseEvent>

namespace gui {

ComponentMover::ComponentMover() = default;

ComponentMover::ComponentMover(DestinationTest destinationClass,
                               const std::vector<QWidget*>& components)
    : destinationClass_(std::move(destinationClass)) {
    attachComponents(components);
}

ComponentMover::ComponentMover(QWidget* destination, const std::vector<QWidget*>& components)
    : fixedDestination_(destination) {
    attachComponents(components);
}

void ComponentMover::attachComponents(const std::vector<QWidget*>& components) {
    for (QWidget* c : components) {
        c->installEventFilter(this);
        // A widget transparent to the mouse gets no mouse events, so the filter would never see a
        // press on it.
        c->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    }
}

void ComponentMover::detachComponents(const std::vector<QWidget*>& components) {
    for (QWidget* c : components)
        c->removeEventFilter(this);
}

void ComponentMover::setSnapSize(const QSize& snap) {
    // A step below 1 is refused and the old one kept, since snapped() divides by it.
    if (snap.width() < 1 || snap.height() < 1)
        return;
    snap_ = snap;
}

// Rounds to the nearest multiple of snap, halves away from zero. The half step takes the sign of d
// because integer division cuts towards zero: with snap 10, 5 gives 10, -4 gives 0 and -7 gives
// (-7 - 5) / 10 * 10 = -10.
int ComponentMover::snapped(int d, int snap) {
    const int half = d < 0 ? -snap / 2 : snap / 2;
    return ((d + half) / snap) * snap;
}

// A fixed destination wins over the test, and with neither the source moves itself. The search
// starts at the source, so it may be its own destination; null means that no ancestor passed, and
// press() then starts no drag.
QWidget* ComponentMover::findDestination(QWidget* source) const {
    if (fixedDestination_)
        return fixedDestination_;
    if (!destinationClass_)
        return source;
    for (QWidget* w = source; w; w = w->parentWidget())
        if (destinationClass_(w))
            return w;
    return nullptr;
}

// The insets narrow the area that can be grabbed. Only the difference between global here and in
// drag() counts, so both must use the same coordinate system.
bool ComponentMover::press(QWidget* source, const QPoint& local, const QPoint& global) {
    const QRect area = source->rect().marginsRemoved(insets_);
    if (area.isEmpty() || !area.contains(local))
        return false;
    QWidget* destination = findDestination(source);
    if (!destination)
        return false;
    source_ = source;
    destination_ = destination;
    pressed_ = global;
    location_ = destination->pos();
    if (changeCursor_) {
        // Remembers whether the cursor was the widget's own, so that release() can let one without
        // its own inherit from its parent again.
        hadCursor_ = source->testAttribute(Qt::WA_SetCursor);
        originalCursor_ = source->cursor();
        source->setCursor(Qt::SizeAllCursor);
    }
    dragging_ = true;
    return true;
}

void ComponentMover::drag(const QPoint& global) {
    if (!dragging_ || !destination_)
        return;
    // Measured from the press and not from the last move, so rounding doesn't build up over a long
    // drag.
    const int dx = snapped(global.x() - pressed_.x(), snap_.width());
    const int dy = snapped(global.y() - pressed_.y(), snap_.height());
    destination_->move(location_ + QPoint(dx, dy));
}

void ComponentMover::release() {
    if (!dragging_)
        return;
    dragging_ = false;
    if (changeCursor_ && source_) {
        if (hadCursor_)
            source_->setCursor(originalCursor_);
        else
            source_->unsetCursor();
    }
    source_.clear();
    destination_.clear();
}

bool ComponentMover::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget)
        return false;
    // Positions in the top-level widget's coordinates, so a scaled window drags true.
    QWidget* top = widget->window();
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* e = static_cast<QMouseEvent*>(event);
        const QPoint local = e->position().toPoint();
        press(widget, local, widget->mapTo(top, local));
        break;
    }
    case QEvent::MouseMove: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (dragging_ && widget == source_)
            drag(widget->mapTo(top, e->position().toPoint()));
        break;
    }
    case QEvent::MouseButtonRelease:
        if (widget == source_)
            release();
        break;
    default:
        break;
    }
    // The event is passed on in every case, so the component still handles its own clicks.
    return false;
}

} // namespace gui
