#pragma once

class QMainWindow;

namespace services {
class AppService;
}

namespace gui {

// Switches the main window between full screen (the content scaled to fit, no
// display-mode change) and a decorated 1024 x 768 window centred on the screen.
class ScreenManager {
public:
    ScreenManager(QMainWindow& window, services::AppService& service);

    void enterFullScreen();
    void leaveFullScreen();
    // The window at start-up: titled with one blank before the title text.
    void showWindowed(bool startUp);

private:
    QMainWindow& window_;
    services::AppService& service_;
};

} // namespace gui
