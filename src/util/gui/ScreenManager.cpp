/*
 * Moves the main window between full screen and a fixed-size, centred window. Size and title come
 * from AppService, and the size limits set for one state are lifted before the other.
 */
#include "util/gui/ScreenManager.h"

#include "services/AppService.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>

namespace gui {

ScreenManager::ScreenManager(QMainWindow& window, services::AppService& service)
    : window_(window), service_(service) {}

void ScreenManager::enterFullScreen() {
    // The fixed size set by showWindowed() is a minimum and a maximum in one; both must go before
    // the window can grow.
    window_.setMinimumSize(0, 0);
    window_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // Without a window manager nobody else sizes a full-screen window.
    if (const QScreen* screen = window_.screen() ? window_.screen() : QGuiApplication::primaryScreen())
        window_.setGeometry(screen->geometry());
    window_.showFullScreen();
}

void ScreenManager::leaveFullScreen() { showWindowed(false); }

void ScreenManager::showWindowed(bool startUp) {
    const QString title = service_.getText(QStringLiteral("title"));
    window_.setWindowTitle(startUp ? QStringLiteral(" ") + title : title);
    if (window_.isFullScreen())
        window_.showNormal();
    window_.setFixedSize(service_.width, service_.height);
    if (const QScreen* screen = window_.screen() ? window_.screen() : QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // On a free area of 1920 x 1080, a 1024 x 768 window goes to (959 - 512, 539 - 384), which
        // is (447, 155).
        window_.move(area.center() - QPoint(service_.width / 2, service_.height / 2));
    }
    window_.show();
}

} // namespace gui
