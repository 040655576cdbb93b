#pragma once

class QWidget;

namespace services {
class AppService;
}

namespace cindermoor {

// What the navigation does to the window: it shows one screen at a time, and may
// keep a game under a screen shown over it.
class ScreenWindow {
public:
    virtual ~ScreenWindow() = default;

    // Null before the window has built it.
    virtual services::AppService* gameService() const = 0;

    // Puts a new screen into the window; the old one is taken out and deleted later.
    virtual void setScreen(QWidget* screen) = 0;
    // Shows a screen over the current one, which is kept until uncover() or the next
    // setScreen().
    virtual void coverScreen(QWidget* screen) = 0;
    // Back to the screen kept under the current one; false when there is none.
    virtual bool uncover() = 0;
    virtual QWidget* coveredScreen() const = 0;
    virtual QWidget* screen() const = 0;

    virtual void enterFullScreen() = 0;
    virtual void leaveFullScreen() = 0;
    // The window's own cursor back to the game's usual one.
    virtual void showDefaultCursor() = 0;
};

} // namespace cindermoor
