#include "KeyboardControl.h"

#include "layout/items/gLabel.h"
#include "services/AppService.h"
#include "util/gui/KeyTarget.h"

#include <QKeyEvent>

namespace cindermoor {

KeyboardControl::KeyboardControl(services::AppService& service, std::function<QWidget*()> screen)
    : service_(service), screen_(std::move(screen)) {}

void KeyboardControl::click(items::gLabel* label) {
    gui::MouseListener* listener = label->listener();
    if (!listener)
        return;
    const QPoint centre = label->rect().center();
    const gui::MouseEvent event{label, centre.x(), centre.y(), Qt::LeftButton};
    listener->pressed(event);
    // A press may already have replaced the screen; the release goes where a real
    // mouse's would, to the label the press began on.
    if (label->listener() == listener)
        listener->released(event);
}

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
        click(answer);
        return true;
    }
    if (items::gLabel* exit = visibleLabel(screen, named({"EXIT"}))) {
        click(exit);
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
    click(back);
    return true;
}

bool KeyboardControl::enter(QWidget* screen) {
    items::gLabel* save = visibleLabel(screen, [](items::gLabel* l) {
        return l->objectName().startsWith(QLatin1String("LOGIN"));
    });
    if (!save)
        return false;
    click(save);
    return true;
}

bool KeyboardControl::handleKey(QWidget* screen, int key) {
    if (auto* target = dynamic_cast<gui::KeyTarget*>(screen); target && target->keyPressed(key))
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
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->isAutoRepeat())
        return false;
    // Shortcuts such as Ctrl+Z reach the screen with their modifiers.
    const Qt::KeyboardModifiers held =
        key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    return handleKey(screen_(), QKeyCombination(held, Qt::Key(key->key())).toCombined());
}

} // namespace cindermoor
