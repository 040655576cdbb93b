#include "KeyboardControl.h"

#include "layout/games/level/gGame.h"
#include "layout/gui/KeyTarget.h"
#include "layout/items/gLabel.h"
#include "services/AppService.h"

#include <QKeyEvent>

namespace cindermoor {

KeyboardControl::KeyboardControl(services::AppService& service, std::function<QWidget*()> screen)
    : service_(service), screen_(std::move(screen)) {}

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

bool KeyboardControl::escape(QWidget* screen) {
    const auto named = [](std::initializer_list<const char*> names) {
        return [names](items::gLabel* l) {
            for (const char* n : names)
                if (l->objectName() == QLatin1String(n))
                    return true;
            return false;
        };
    };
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
    items::gLabel* back = visibleLabel(screen, [&](items::gLabel* l) {
        return !l->text().isEmpty() && backTexts.contains(l->text());
    });
    if (!back)
        return false;
    back->click();
    return true;
}

bool KeyboardControl::enter(QWidget* screen) {
    items::gLabel* save = visibleLabel(screen, [](items::gLabel* l) {
        return l->objectName().startsWith(QLatin1String("LOGIN"));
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
    // A key held down repeats its press and release; only the first and the last count.
    if (key->isAutoRepeat())
        return false;
    if (!press) {
        auto* target = dynamic_cast<gui::KeyTarget*>(screen_());
        return target && target->keyReleased(key->key());
    }
    // Shortcuts such as Ctrl+Z reach the screen with their modifiers.
    const Qt::KeyboardModifiers held =
        key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    return handleKey(screen_(), QKeyCombination(held, Qt::Key(key->key())).toCombined());
}

} // namespace cindermoor
