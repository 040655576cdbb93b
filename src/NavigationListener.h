#pragma once

#include "app/NavigationHost.h"
#include "app/Navigator.h"
#include "layout/ScreenFactory.h"
#include "layout/gui/MouseListener.h"

#include <QString>

namespace cindermoor {

class ScreenWindow;

// The one listener of the action labels: on release it has the navigator perform the
// label's action and puts the screen it asks for into the window.
class NavigationListener : public gui::MouseListener, private app::NavigationHost {
public:
    explicit NavigationListener(ScreenWindow& window);

    void clicked(const gui::MouseEvent& e) override;
    void entered(const gui::MouseEvent& e) override;
    void exited(const gui::MouseEvent& e) override;
    void pressed(const gui::MouseEvent& e) override;
    void released(const gui::MouseEvent& e) override;

    // Performs one action by name, as a release on a label of that name would.
    void perform(const QString& name);

    app::Navigator& navigator() { return navigator_; }

private:
    services::AppService& service() const;
    layout::ScreenArgs argsOf(const app::ScreenRequest& request);
    void build(const app::ScreenRequest& request);

    // What the navigator asks of the game, from the service and the window.
    bool loggedIn() const override;
    bool bossBeaten(int world) const override;
    bool allBossesBeaten() const override;
    bool logIn(int slot) override;
    void resetPlayer(int slot) override;
    std::shared_ptr<level::gLevel> level(int id) override;
    std::shared_ptr<level::gBoss> boss(int id) override;
    bool fullScreen() const override;
    void setFullScreen(bool on) override;
    void toggleCustomMouse() override;
    void saveSettings() override;
    bool chooseLanguage(const QString& code) override;
    void mainMusic() override;
    bool gameInPlay() const override;
    bool gameCovered() const override;

    ScreenWindow& window_;
    app::Navigator navigator_;
};

} // namespace cindermoor
