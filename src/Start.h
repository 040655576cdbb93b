#pragma once

#include "layout/games/level/gLevel.h"

#include <QMainWindow>
#include <QString>

#include <memory>

class QCloseEvent;

namespace services {
class AppService;
}
namespace gui {
class KeyboardControl;
class ScreenManager;
class Stage;
} // namespace gui

namespace cindermoor {

class NavigationListener;

// The main window. It owns the one AppService and the state that outlives screens.
class Start : public QMainWindow {
    Q_OBJECT
public:
    // Builds the whole program up to (but not including) the splash and showing.
    Start();
    ~Start() override;

    // The program-wide service; null before a Start exists.
    static services::AppService* service();

    // The start-up steps after construction: splash, display mode, show.
    void launch(int splashMillis = 2000);

    // Puts a new screen into the window; the old one is taken out and deleted later.
    void setScreen(QWidget* screen);
    QWidget* screen() const;

    NavigationListener& listener() { return *listener_; }
    gui::ScreenManager& screenManager() { return *screenManager_; }
    gui::KeyboardControl& keyboard() { return *keyboard_; }

    // Stops all sound and ends the program with status 0.
    void exitGame();

    QString currentLevelAction;
    QString chestCode;
    std::shared_ptr<level::gLevel> currentLevel;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::unique_ptr<NavigationListener> listener_;
    std::unique_ptr<services::AppService> service_;
    gui::Stage* stage_ = nullptr;
    std::unique_ptr<gui::ScreenManager> screenManager_;
    std::unique_ptr<gui::KeyboardControl> keyboard_;
};

} // namespace cindermoor
