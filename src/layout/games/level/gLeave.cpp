/*
 * Asks whether to leave the game, with one button for each answer. Leaving sends the game's back
 * action to the service's action listener, so it never passes through the handlers here. Playing
 * on comes to released(), which resets the button's look and runs the callback.
 */
#include "layout/games/level/gLeave.h"

#include "layout/gui/MouseLooks.h"
#include "layout/items/gLabel.h"
#include "services/AppService.h"

namespace level {

// The base class receives `this` before playOn_ is initialised, so the callback is usable only
// once construction is over. It must not be empty, since released() calls it untested.
gLeave::gLeave(services::AppService& service, const QString& backAction,
               std::function<void()> playOn)
    : items::gDialog(service, service.getText(QStringLiteral("confirm.leaveGame")),
                     {backAction, QStringLiteral("menu.leave"), service.actionListener},
                     {QStringLiteral("PLAYON"), QStringLiteral("menu.playon"), this}),
      playOn_(std::move(playOn)) {
    // Return, like Escape, plays on: leaving is the one choice that loses the game.
    if (auto* playOnButton = findChild<items::gLabel*>(QStringLiteral("PLAYON")))
        playOnButton->setDefaultButton(true);
}

void gLeave::entered(const gui::MouseEvent& e) {
    gui::setMouseState(service(), e, QStringLiteral("on"));
}

void gLeave::exited(const gui::MouseEvent& e) {
    gui::setMouseState(service(), e, QStringLiteral("off"));
}

void gLeave::pressed(const gui::MouseEvent& e) {
    gui::setMouseState(service(), e, QStringLiteral("down"));
}

void gLeave::released(const gui::MouseEvent& e) {
    gui::setMouseState(service(), e, QStringLiteral("off"));
    playOn_();
}

} // namespace level
