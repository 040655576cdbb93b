#pragma once

#include "layout/items/TabFocus.h"

#include <QObject>
#include <QString>

#include <functional>

class QWidget;

namespace services {
class AppService;
}
namespace items {
class gLabel;
}

namespace cindermoor {

// The keys a player expects on a desktop: Escape answers an open dialog with "no",
// closes a card, asks before leaving the title screen and otherwise acts as the screen's
// back button; on the menus Tab and Shift+Tab move a focus between the buttons, which
// Enter and Space press; Enter with nothing focused presses the top card's own button
// (or the end panel's next step) and saves in the profile editor. Held arrows repeat. A screen
// with keys of its own (a KeyTarget) is asked first, and a game's keys are its own.
// Keys act on what the screen shows, by pressing the same label a click would press.
// Installed on the widget that holds the keyboard focus of the window.
class KeyboardControl : public QObject {
    Q_OBJECT
public:
    // screen() gives the screen currently shown.
    KeyboardControl(services::AppService& service, std::function<QWidget*()> screen);

    // What one key does on the given screen; true when it did something.
    bool handleKey(QWidget* screen, int key);

    // The widget the menus' Tab focus is on, or null.
    QWidget* focused() const { return focus_.current(); }

protected:
    bool eventFilter(QObject*, QEvent* event) override;

private:
    items::gLabel* visibleLabel(QWidget* screen,
                                const std::function<bool(items::gLabel*)>& test) const;
    bool focusKey(QWidget* screen, int key);
    bool escape(QWidget* screen);
    bool enter(QWidget* screen);

    services::AppService& service_;
    std::function<QWidget*()> screen_;
    items::TabFocus focus_;
};

} // namespace cindermoor
