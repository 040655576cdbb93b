#include "layout/items/TabFocus.h"

#include "layout/items/FocusRing.h"
#include "layout/items/gDialog.h"
#include "layout/items/gLabel.h"
#include "layout/items/gTextFld.h"

#include <QAccessible>
#include <QEvent>

#include <algorithm>
#include <vector>

namespace items {
namespace {

bool isButton(const QWidget* w) {
    const auto* label = qobject_cast<const gLabel*>(w);
    return label && label->listener();
}

bool isField(const QWidget* w) {
    return qobject_cast<const gTextFld*>(w) && w->isEnabled();
}

gDialog* openDialog(QWidget* screen) {
    for (gDialog* dialog : screen->findChildren<gDialog*>())
        if (dialog->isVisibleTo(screen))
            return dialog;
    return nullptr;
}

// A box and the caption beside it that answer with the same action.
bool sameButton(const QWidget* a, const QWidget* b) {
    const auto* first = qobject_cast<const gLabel*>(a);
    const auto* second = qobject_cast<const gLabel*>(b);
    return first && second && first->listener() == second->listener() &&
           first->objectName() == second->objectName();
}

// What a player sees of the stop and of its twins beside it, in its parent's
// coordinates.
QRect visibleArea(const QWidget* stop) {
    const auto* label = qobject_cast<const gLabel*>(stop);
    if (!label)
        return stop->geometry();
    QRect area = label->contentRect().translated(label->pos());
    for (const gLabel* twin :
         label->parentWidget()->findChildren<gLabel*>(Qt::FindDirectChildrenOnly))
        if (twin != label && sameButton(label, twin) && twin->isVisibleTo(label->parentWidget()) &&
            twin->y() < label->geometry().bottom() && label->y() < twin->geometry().bottom())
            area |= twin->contentRect().translated(twin->pos());
    return area;
}

} // namespace

TabFocus::~TabFocus() {
    delete ring_;
}

QList<QWidget*> TabFocus::stops(QWidget* screen) {
    if (!screen)
        return {};
    QWidget* scope = openDialog(screen);
    struct Stop {
        QWidget* widget;
        QRect place;
    };
    std::vector<Stop> found;
    for (QWidget* w : (scope ? scope : screen)->findChildren<QWidget*>())
        if ((isButton(w) || isField(w)) && w->isVisibleTo(screen))
            found.push_back({w, QRect(w->mapTo(screen, QPoint(0, 0)), w->size())});
    const auto middle = [](const Stop& a, const Stop& b) {
        return a.place.center().y() < b.place.center().y();
    };
    const auto left = [](const Stop& a, const Stop& b) { return a.place.x() < b.place.x(); };
    std::stable_sort(found.begin(), found.end(), middle);
    QList<QWidget*> order;
    // A row gathers whatever has its middle beside the first of the row.
    for (auto row = found.begin(); row != found.end();) {
        auto end = std::find_if(row, found.end(), [&](const Stop& s) {
            return s.place.center().y() > row->place.bottom();
        });
        std::stable_sort(row, end, left);
        for (auto it = row; it != end; ++it)
            if (it == row || !sameButton((it - 1)->widget, it->widget))
                order << it->widget;
        row = end;
    }
    return order;
}

void TabFocus::move(QWidget* screen, Direction direction) {
    const QList<QWidget*> order = stops(screen);
    if (order.isEmpty()) {
        clear();
        return;
    }
    // A field that took the keys by a click, or as its screen opened, is where Tab
    // goes on from.
    if (QWidget* typing = screen->focusWidget();
        !current_ && typing && typing->hasFocus() && order.contains(typing))
        current_ = typing;
    const qsizetype at = order.indexOf(current_.data());
    const bool forward = direction == Direction::Forward;
    qsizetype next = forward ? 0 : order.size() - 1;
    if (at >= 0)
        next = (at + (forward ? 1 : order.size() - 1)) % order.size();
    focus(order[next], screen);
}

bool TabFocus::press(QWidget* screen) {
    auto* label = qobject_cast<gLabel*>(current_.data());
    if (!label)
        return false;
    if (!stops(screen).contains(label)) {
        // Left behind on another screen, or under a dialog.
        clear();
        return false;
    }
    label->click();
    return true;
}

void TabFocus::clear() {
    // Cleared first: what the old stop does on losing the focus may bring us back here.
    const QPointer<QWidget> was = current_;
    current_ = nullptr;
    if (ring_) {
        // Perhaps in the middle of hiding its siblings: it goes once that is done.
        ring_->hide();
        ring_->deleteLater();
    }
    if (auto* label = qobject_cast<gLabel*>(was.data()))
        label->setKeyFocus(false);
    else if (was)
        was->clearFocus();
}

void TabFocus::focus(QWidget* stop, QWidget* screen) {
    clear();
    current_ = stop;
    watch(screen);
    if (auto* label = qobject_cast<gLabel*>(stop)) {
        label->setKeyFocus(true);
        QAccessibleEvent focused(label, QAccessible::Focus);
        QAccessible::updateAccessibility(&focused);
    } else {
        stop->setFocus(Qt::TabFocusReason);
    }
    ring_ = new FocusRing(stop->parentWidget(), visibleArea(stop));
}

void TabFocus::watch(QWidget* screen) {
    for (QWidget* w : screen->findChildren<QWidget*>())
        if (isButton(w) || isField(w) || qobject_cast<gDialog*>(w))
            w->installEventFilter(this);
}

bool TabFocus::eventFilter(QObject* watched, QEvent* event) {
    if (!current_)
        return false;
    // Only widgets are watched.
    auto* widget = static_cast<QWidget*>(watched);
    const bool focused = widget == current_.data();
    switch (event->type()) {
    case QEvent::Hide:
        if (focused)
            clear();
        break;
    case QEvent::Enter:
        if (!focused && isButton(widget))
            clear();
        break;
    case QEvent::FocusIn:
        // The player clicked into a text field.
        if (!focused && isField(widget))
            clear();
        break;
    case QEvent::Show:
        if (qobject_cast<gDialog*>(widget) && !widget->isAncestorOf(current_))
            clear();
        break;
    default:
        break;
    }
    return false;
}

} // namespace items
