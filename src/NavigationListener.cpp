/*
 * Connects the action labels, the navigator and the window. A release on a label passes its object
 * name to perform(), the navigator answers with a ScreenRequest, and build() creates, covers or
 * uncovers a screen accordingly. While deciding, the navigator can call back through the
 * NavigationHost overrides, which answer from the service, the player store and the window. The
 * service is fetched anew from the window on each use, so it has to exist before the first mouse
 * event or action.
 */
#include "NavigationListener.h"

#include "ScreenWindow.h"
#include "app/PlayerStore.h"
#include "app/Settings.h"
#include "layout/games/level/gGame.h"
#include "layout/gui/MouseLooks.h"
#include "layout/items/gLabel.h"
#include "rules/level/gBoss.h"
#include "rules/level/gLevel.h"
#include "services/AppService.h"
#include "util/console/Console.h"

#include <QApplication>

#include <stdexcept>

namespace cindermoor {

// The navigator receives this object as its host while it is still under construction. window_ is
// declared before navigator_ and is therefore already set.
NavigationListener::NavigationListener(ScreenWindow& window) : window_(window), navigator_(*this) {}

services::AppService& NavigationListener::service() const {
    services::AppService* s = window_.gameService();
    if (!s)
        throw std::logic_error("navigation before the game's service");
    return *s;
}

void NavigationListener::clicked(const gui::MouseEvent& e) {
    gui::setMouseState(service(), e, QStringLiteral("on"));
}

void NavigationListener::entered(const gui::MouseEvent& e) {
    gui::setMouseState(service(), e, QStringLiteral("on"));
}

void NavigationListener::exited(const gui::MouseEvent& e) {
    gui::setMouseState(service(), e, QStringLiteral("off"));
}

void NavigationListener::pressed(const gui::MouseEvent& e) {
    gui::setMouseState(service(), e, QStringLiteral("down"));
}

// The wait cursor covers the whole action, including the building of a screen. perform() catches
// standard exceptions, so the cursor is restored after those as well. The label is used again
// after perform(), so it must outlive the call even when the action replaces the screen it belongs
// to.
void NavigationListener::released(const gui::MouseEvent& e) {
    services::AppService& s = service();
    auto* label = qobject_cast<items::gLabel*>(e.source);
    if (label) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        label->setTextColor(label->highlightColor());
        label->showNormalIcon();
        perform(label->objectName());
        label->setCursor(s.getDefaultCursor());
        label->setTextColor(label->normalColor());
        QApplication::restoreOverrideCursor();
    }
    window_.showDefaultCursor();
}

void NavigationListener::perform(const QString& name) {
    try {
        // If the navigator or the creation of a screen throws, the window has not yet been given a
        // new screen; the message goes to the console and the exception does not reach Qt's event
        // loop.
        build(navigator_.perform(name));
    } catch (const std::exception& e) {
        console::err(QString::fromUtf8(e.what()));
    }
}

// Called after the navigator has performed the action, so the level, chest code and action read
// here are those it left behind. The other values belong to this one request.
layout::ScreenArgs NavigationListener::argsOf(const app::ScreenRequest& request) {
    layout::ScreenArgs args;
    args.service = &service();
    args.navigator = &navigator_;
    args.level = navigator_.currentLevel;
    args.levelAction = navigator_.currentLevelAction;
    args.chestCode = navigator_.chestCode;
    args.action = navigator_.action;
    args.gameNumber = request.gameNumber;
    args.slot = request.slot;
    args.page = request.page;
    args.boss = request.boss;
    args.beaten = request.beaten;
    return args;
}

void NavigationListener::build(const app::ScreenRequest& request) {
    using Way = app::ScreenRequest::Way;
    if (request.way == Way::Stay)
        return;
    if (request.way == Way::Uncover) {
        // The game is looked up before uncover() and resumes only if uncovering succeeded. If the
        // covered screen is not a game, nothing happens.
        auto* game = qobject_cast<level::gGame*>(window_.coveredScreen());
        if (game && window_.uncover())
            game->unsuspend();
        return;
    }
    // Created before the window or a running game is touched, so an unavailable screen leaves both
    // as they were.
    QWidget* built = layout::ScreenFactory::create(request.screen, argsOf(request));
    if (!built) {
        console::err(QStringLiteral("Screen not available: ") + request.screen);
        return;
    }
    if (request.way == Way::Cover) {
        // The game is suspended while it is still the window's screen; after coverScreen() it
        // would have to be sought as the covered one. Way::Uncover undoes this with unsuspend().
        if (auto* game = qobject_cast<level::gGame*>(window_.screen()))
            game->suspend();
        window_.coverScreen(built);
        return;
    }
    window_.setScreen(built);
}

bool NavigationListener::loggedIn() const {
    // A player id of -1 means that nobody is logged in.
    return service().playerId() != -1;
}

bool NavigationListener::bossBeaten(int world) const {
    return app::PlayerStore::current(service()).progress.bossBeaten(world);
}

bool NavigationListener::allBossesBeaten() const {
    return app::PlayerStore::current(service()).progress.allBossesBeaten();
}

bool NavigationListener::logIn(int slot) {
    return app::PlayerStore::logIn(service(), slot);
}

void NavigationListener::resetPlayer(int slot) {
    app::PlayerStore::remove(service(), slot);
}

std::shared_ptr<level::gLevel> NavigationListener::level(int id) {
    return service().dao->getLevel(id);
}

std::shared_ptr<level::gBoss> NavigationListener::boss(int id) {
    return service().dao->getBoss(id);
}

bool NavigationListener::fullScreen() const {
    return service().fullScreen;
}

void NavigationListener::setFullScreen(bool on) {
    // The flag is set before the window changes mode, so code that runs during the change already
    // reads the new value.
    service().fullScreen = on;
    if (on)
        window_.enterFullScreen();
    else
        window_.leaveFullScreen();
}

void NavigationListener::toggleCustomMouse() {
    service().toggleCustomMouse();
}

void NavigationListener::saveSettings() {
    app::Settings::keepDisplay(service());
}

bool NavigationListener::chooseLanguage(const QString& code) {
    return app::Settings::chooseLanguage(service(), code);
}

void NavigationListener::mainMusic() {
    service().sound.switchMusic(QStringLiteral("S"), QStringLiteral("sounds/boss.mp3"));
}

bool NavigationListener::gameInPlay() const {
    // The cast gives null for a screen that is not a game, which answers false.
    auto* game = qobject_cast<level::gGame*>(window_.screen());
    return game && game->session().inPlay();
}

bool NavigationListener::gameCovered() const {
    return qobject_cast<level::gGame*>(window_.coveredScreen()) != nullptr;
}

} // namespace cindermoor
