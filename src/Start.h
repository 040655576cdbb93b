#pragma once

#include "ScreenWindow.h"
#include "services/GameWindow.h"

#include <QMainWindow>
#include <QString>

#include <memory>

class QCloseEvent;

namespace gui {
class Stage;
}
namespace services {
class AppService;
}
namespace app {
class Navigator;
}

namespace cindermoor {

class KeyboardControl;
class NavigationListener;
class ScreenManager;

// The main window. It owns the one AppService and the state that outlives screens.
class Start : public QMainWindow, public services::GameWindow, public ScreenWindow {
    Q_OBJECT
public:
    // Builds the whole program up to (but not including) the splash and showing.
    Start();
    ~Start() override;

    // The program-wide service; null before a Start exists.
    static services::AppService* service();

    // The game as a player starts it: the splash first, the window built behind it,
    // shown the moment the splash has been up for splashMillis.
    static std::unique_ptr<Start> launchBehindSplash(int splashMillis = 2000);
    // The start-up steps after construction: splash, display mode, show.
    void launch(int splashMillis = 2000);

    services::AppService* gameService() const override { return service(); }
    void setScreen(QWidget* screen) override;
    void coverScreen(QWidget* screen) override;
    bool uncover() override;
    QWidget* coveredScreen() const override;
    QWidget* screen() const override;
    void enterFullScreen() override;
    void leaveFullScreen() override;
    void showDefaultCursor() override;

    NavigationListener& listener() { return *listener_; }
    // The state that outlives a screen: the level, chest and free board in hand.
    app::Navigator& navigator();
    ScreenManager& screenManager() { return *screenManager_; }
    KeyboardControl& keyboard() { return *keyboard_; }

    // Shown, out of the minimised state, over the other windows.
    void bringForward();

    // Stops all sound and ends the program with status 0.
    void exitGame() override;
    // What must happen before the process ends: the sound stopped, its lines closed,
    // the store closed. Nothing is drawn or stored afterwards.
    void leave();

protected:
    void closeEvent(QCloseEvent* event) override;
    // Minimised, or left for another window: the screen is told.
    void changeEvent(QEvent* event) override;

private:
    // Full screen or a window, as the player last chose.
    void showInMode();
    // What showInMode does before the window appears, done while the splash stands.
    void prepareFirstShow();

    std::unique_ptr<NavigationListener> listener_;
    std::unique_ptr<services::AppService> service_;
    gui::Stage* stage_ = nullptr;
    std::unique_ptr<ScreenManager> screenManager_;
    std::unique_ptr<KeyboardControl> keyboard_;
};

} // namespace cindermoor
