/*
 * Turns key events of the watched widget into actions on the screen that screen_() returns at that
 * moment. eventFilter() drops unwanted repeats, packs key and modifiers into one int and passes it
 * to handleKey(), which asks the screen's own KeyTarget, then the Tab focus, then escape() or
 * enter(). Those two look for a fitting label and call its click(). A true result stops the event
 * there; false lets it go on to the widget.
 */
#include "KeyboardControl.h"

#include "layout/games/level/gGame.h"
#include "layout/gui/KeyTarget.h"
#include "layout/items/gLabel.h"
#include "services/AppService.h"

#include <QKeyEvent>

namespace cindermoor {
namespace {

bool isArrow(int key) {
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

} // namespace

KeyboardControl::KeyboardControl(services::AppService& service, std::function<QWidget*()> screen)
    : service_(service), screen_(std::move(screen)) {}

// Labels without a listener are passed over. isVisibleTo() asks about visibility relative to
// screen, so it also works while the screen itself is not shown.
items::gLabel*
KeyboardControl::visibleLabel(QWidget* screen,
                              const std::function<bool(items::gLabel*)>& test) const {
    if (!screen)
        return nullptr;
    // Children added earlier lie on top, so the first match is the one a player sees.
    const auto labels = screen->findChildren<items::gLabel*>();
    for (items::gLabel* label : labels)
        if (label->isVisibleTo(screen) && label->listener() && test(label))
            return label;
    return nullptr;
}

namespace {

bool isNamed(const items::gLabel* label, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (label->objectName() == QLatin1String(n))
            return true;
    return false;
}

// Not covered by another part of the screen where a click on it would land.
bool seen(QWidget* screen, items::gLabel* label) {
    // childAt() gives the innermost widget at the label's centre, which may be a child of the
    // label; that counts as the label too. Where it finds nothing, the answer is false.
    const QWidget* hit = screen->childAt(label->mapTo(screen, label->rect().center()));
    return hit == label || label->isAncestorOf(hit);
}

} // namespace

bool KeyboardControl::escape(QWidget* screen) {
    const auto named = [screen](std::initializer_list<const char*> names) {
        return [screen, names](items::gLabel* l) { return isNamed(l, names) && seen(screen, l); };
    };
    // NO and CLOSE share one search, so if both are there the order of the children decides, not
    // the order of the names. EXIT is tried only when neither is found.
    if (items::gLabel* answer = visibleLabel(screen, named({"NO", "CLOSE"}))) {
        answer->click();
        return true;
    }
    if (items::gLabel* exit = visibleLabel(screen, named({"EXIT"}))) {
        exit->click();
        return true;
    }
    const QStringList backTexts = {service_.getText(QStringLiteral("menu.back")),
                                   service_.getText(QStringLiteral("menu.back2")),
                                   service_.getText(QStringLiteral("menu.back3")),
                                   service_.getText(QStringLiteral("menu.levels")),
                                   service_.getText(QStringLiteral("menu.close"))};
    // Back buttons are known by their text in the current language, not by name. The test for
    // empty text keeps a label without text from matching should a menu text come back empty.
    items::gLabel* back = visibleLabel(screen, [&](items::gLabel* l) {
        return !l->text().isEmpty() && backTexts.contains(l->text());
    });
    if (!back)
        return false;
    back->click();
    return true;
}

bool KeyboardControl::enter(QWidget* screen) {
    // The card in front first, then the panel's own next step.
    items::gLabel* save = visibleLabel(screen, [screen](items::gLabel* l) {
        return l->isDefaultButton() && isNamed(l, {"CLOSE"}) && seen(screen, l);
    });
    // Without a default CLOSE label, another default button will do, or a label whose name starts
    // with LOGIN.
    if (!save)
        save = visibleLabel(screen, [screen](items::gLabel* l) {
            return (l->isDefaultButton() || l->objectName().startsWith(QLatin1String("LOGIN"))) &&
                   seen(screen, l);
        });
    if (!save)
        return false;
    save->click();
    return true;
}

bool KeyboardControl::focusKey(QWidget* screen, int key) {
    // The games have a keyboard of their own.
    if (!screen || qobject_cast<level::gGame*>(screen))
        return false;
    // key carries its modifiers, so Shift+Tab is a different number from Tab and needs its own
    // cases, whether it arrives as Tab or as Backtab. Tab is used up even if the focus finds
    // nowhere to go, while Enter and Space report what press() did.
    switch (key) {
    case Qt::Key_Tab:
        focus_.move(screen, items::TabFocus::Direction::Forward);
        return true;
    case Qt::Key_Backtab:
    case QKeyCombination(Qt::ShiftModifier, Qt::Key_Backtab).toCombined():
    case QKeyCombination(Qt::ShiftModifier, Qt::Key_Tab).toCombined():
        focus_.move(screen, items::TabFocus::Direction::Backward);
        return true;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return focus_.press(screen);
    default:
        return false;
    }
}

bool KeyboardControl::handleKey(QWidget* screen, int key) {
    if (auto* target = dynamic_cast<gui::KeyTarget*>(screen); target && target->keyPressed(key))
        return true;
    // Comes before the switch so that Enter presses a focused button first; only when focusKey()
    // returns false does it reach enter().
    if (focusKey(screen, key))
        return true;
    switch (key) {
    case Qt::Key_Escape:
        return escape(screen);
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return enter(screen);
    default:
        return false;
    }
}

bool KeyboardControl::eventFilter(QObject*, QEvent* event) {
    const bool press = event->type() == QEvent::KeyPress;
    if (!press && event->type() != QEvent::KeyRelease)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // A key held down repeats its press and release; only the first and the last count,
    // but for the arrows, which go on moving as long as they are held.
    if (key->isAutoRepeat() && (!press || !isArrow(key->key())))
        return false;
    if (!press) {
        // A release passes the bare key: a target that was given Ctrl+Z on the press gets Z here.
        auto* target = dynamic_cast<gui::KeyTarget*>(screen_());
        return target && target->keyReleased(key->key());
    }
    // Shortcuts such as Ctrl+Z reach the screen with their modifiers.
    const Qt::KeyboardModifiers held =
        key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    // Ctrl+Z becomes 0x04000000 | 0x5A = 0x0400005A. The keypad modifier is not among those kept,
    // so Enter on the keypad still equals plain Qt::Key_Enter.
    return handleKey(screen_(), QKeyCombination(held, Qt::Key(key->key())).toCombined());
}

} // namespace cindermoor
