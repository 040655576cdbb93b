/*
 * Moves the window between its two modes in a fixed order: pictures first, then size and place,
 * then showing, and last the link to screen changes, which needs the native window. The arrange
 * methods stop before showing, so they can run ahead of time and again when the mode is really
 * entered. The picture choice is passed to the service.
 */
#include "ScreenManager.h"

#include "services/AppService.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace cindermoor {

namespace {

// The primary screen can be null as well, so callers check the result.
const QScreen* screenOf(const QMainWindow& window) {
    return window.screen() ? window.screen() : QGuiApplication::primaryScreen();
}

} // namespace

ScreenManager::ScreenManager(QMainWindow& window, services::AppService& service)
    : window_(window), service_(service) {}

// The smaller of the two ratios fits the whole content on the screen. With 1024 x 768 content on a
// 1920 x 1080 screen at ratio 1, the ratios are 1.875 and 1.406, so the result is {2, 1, 1.406}.
// An empty size leaves the device ratio alone.
services::PixelRatios ScreenManager::pixelRatiosFor(double devicePixelRatio, bool fullScreen,
                                                    QSize screen, QSize content) {
    double magnification = devicePixelRatio;
    if (fullScreen && !screen.isEmpty() && !content.isEmpty())
        magnification *= std::min(double(screen.width()) / content.width(),
                                  double(screen.height()) / content.height());
    // Anything enlarged looks better drawn down from the sharper set than blown up.
    constexpr double exact = 1.0 + 1e-6;
    return {magnification > exact ? 2 : 1, devicePixelRatio > exact ? 2 : 1, magnification};
}

void ScreenManager::adaptPictures(bool fullScreen) {
    const QScreen* screen = screenOf(window_);
    if (!screen)
        return;
    service_.usePixelRatios(pixelRatiosFor(screen->devicePixelRatio(), fullScreen,
                                           screen->geometry().size(),
                                           QSize(service_.width, service_.height)));
    window_.setCursor(service_.getDefaultCursor());
}

void ScreenManager::followScreenChanges() {
    QWindow* handle = window_.windowHandle();
    // The handle is null until the native window exists, and the flag keeps repeated mode changes
    // from connecting twice.
    if (followingScreen_ || !handle)
        return;
    followingScreen_ = true;
    // A window dragged to a display of another density takes its pictures from the
    // next screen on.
    QObject::connect(handle, &QWindow::screenChanged, &window_,
                     [this] { adaptPictures(window_.isFullScreen()); });
}

void ScreenManager::arrangeFullScreen() {
    adaptPictures(true);
    // showWindowed pins minimum and maximum to one size; without lifting both, the window could
    // not grow to the screen.
    window_.setMinimumSize(0, 0);
    window_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // Without a window manager nobody else sizes a full-screen window.
    if (const QScreen* screen = screenOf(window_))
        window_.setGeometry(screen->geometry());
}

void ScreenManager::enterFullScreen() {
    arrangeFullScreen();
    window_.showFullScreen();
    followScreenChanges();
}

void ScreenManager::leaveFullScreen() {
    showWindowed();
}

void ScreenManager::arrangeWindowed() {
    adaptPictures(false);
    // Full screen has to end before the fixed size and the position are set for the normal window.
    if (window_.isFullScreen())
        window_.showNormal();
    window_.setFixedSize(service_.width, service_.height);
    if (const QScreen* screen = screenOf(window_)) {
        const QRect area = screen->availableGeometry();
        // In an available area of 1920 x 1040 from the origin, the centre (959, 519) less (512,
        // 384) gives (447, 135).
        window_.move(area.center() - QPoint(service_.width / 2, service_.height / 2));
    }
}

void ScreenManager::showWindowed() {
    arrangeWindowed();
    window_.show();
    followScreenChanges();
}

} // namespace cindermoor
