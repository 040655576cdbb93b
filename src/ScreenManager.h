#pragma once

#include "services/ImageService.h"

#include <QMargins>
#include <QSize>

class QMainWindow;

namespace services {
class AppService;
}

namespace cindermoor {

// Switches the main window between full screen (the content scaled to fit, no
// display-mode change) and a decorated 1024 x 768 window centred on the screen (smaller,
// letterboxed alike, where the screen has less room), and picks the picture set that
// stays sharp at the resulting magnification.
class ScreenManager {
public:
    ScreenManager(QMainWindow& window, services::AppService& service);

    void enterFullScreen();
    void leaveFullScreen();
    void showWindowed();
    // Everything of entering a mode but the showing: sizes, place and pictures.
    void arrangeFullScreen();
    void arrangeWindowed();

    // Chooses the pictures for the window's screen, full screen or not; screens
    // built afterwards use them.
    void adaptPictures(bool fullScreen);

    // screen is in device-independent pixels, as Qt reports it.
    static services::PixelRatios pixelRatiosFor(double devicePixelRatio, bool fullScreen,
                                                QSize screen, QSize content);

    // The window's inner size: the content's, or the largest of its shape that fits the
    // area with the window's frame around it.
    static QSize windowedSize(QSize content, QSize area, QMargins frame);

private:
    void followScreenChanges();
    // Sizes the window to its screen's free area and puts it in the middle of it.
    void fitWindow();

    QMainWindow& window_;
    services::AppService& service_;
    bool followingScreen_ = false;
};

} // namespace cindermoor
