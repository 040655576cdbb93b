/*
 * Turns mouse events on the title screen's labels into looks and actions. Each handler first hands
 * the event to the shared look helper; a press then goes on to act, which chooses by the label's
 * object name. What concerns the screen itself runs through the callbacks given at construction,
 * while the other ways in are forwarded to the service's action listener.
 */
#include "layout/menu/BookListener.h"

#include "layout/gui/MouseLooks.h"
#include "layout/items/gLabel.h"
#include "services/AppService.h"
#include "services/GameWindow.h"
#include "util/console/Console.h"

#include <QCoreApplication>

#include <utility>

namespace menu {

BookListener::BookListener(services::AppService& service, Steps steps)
    : service_(service), steps_(std::move(steps)) {}

void BookListener::clicked(const gui::MouseEvent& e) {
    gui::setMouseState(service_, e, "on");
}

void BookListener::entered(const gui::MouseEvent& e) {
    gui::setMouseState(service_, e, "on");
}

void BookListener::exited(const gui::MouseEvent& e) {
    gui::setMouseState(service_, e, "off");
}

void BookListener::pressed(const gui::MouseEvent& e) {
    gui::setMouseState(service_, e, "down");
    try {
        // A std::exception thrown by a step ends here as a console line, so it does not travel on
        // to whoever delivered the press.
        act(e);
    } catch (const std::exception& ex) {
        console::err(QStringLiteral("Book action failed: ") + QString::fromUtf8(ex.what()));
    }
}

void BookListener::act(const gui::MouseEvent& e) {
    auto* label = qobject_cast<items::gLabel*>(e.source);
    if (!label)
        return;
    const QString name = label->objectName();
    if (name == QLatin1String("EXIT")) {
        steps_.showExitDialog(true);
    } else if (name == QLatin1String("YES") || name == QLatin1String("QUIT")) {
        // Without a game window the leaving is done by hand: the sounds stop, then the event loop
        // ends with code 0.
        if (service_.window) {
            service_.window->exitGame();
        } else {
            service_.sound.stopAll();
            QCoreApplication::exit(0);
        }
    } else if (name == QLatin1String("NO")) {
        steps_.showExitDialog(false);
    } else if (name == QLatin1String("CLOSENOTE")) {
        steps_.closeDamagedNote();
    } else if (name == QLatin1String("UNSAVED")) {
        steps_.playWithoutSaving();
    } else if (name == QLatin1String("MAIN") || name == QLatin1String("FULLSCREEN") ||
               name == QLatin1String("MOUSE") || name.startsWith(QLatin1String("LANGUAGE_"))) {
        // The exit question is withdrawn before the navigation hears of the press.
        steps_.showExitDialog(false);
        if (service_.actionListener)
            service_.actionListener->released(e);
    } else {
        steps_.showExitDialog(false);
    }
}

} // namespace menu
