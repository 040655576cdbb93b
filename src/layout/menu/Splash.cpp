/*
 * Shows a picture in a window of its own while the caller is still starting up. The calls go in
 * order: show() loads the picture and creates the window, waitUntilPainted() runs the event loop
 * until it has been drawn, dispose() destroys it. If the picture cannot be loaded no window
 * exists, and the later calls do nothing.
 */
#include "layout/menu/Splash.h"

#include "services/ImageService.h"
#include "util/console/Console.h"
#include "util/files/ProgramFiles.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include <stdexcept>

namespace menu {
namespace {

class SplashWindow : public QWidget {
public:
    explicit SplashWindow(const QPixmap& picture)
        : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint), picture_(picture) {
        resize(picture.deviceIndependentSize().toSize());
    }

    bool painted() const { return painted_; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawPixmap(0, 0, picture_);
        // Read by waitUntilPainted() to learn that a paint event has really arrived.
        painted_ = true;
    }

private:
    QPixmap picture_;
    bool painted_ = false;
};

} // namespace

Splash::Splash(const QString& picturePath) : path_(picturePath) {
    if (picturePath.trimmed().isEmpty())
        throw std::invalid_argument("Image Id does not have content.");
}

Splash::~Splash() = default;

void Splash::show() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Only 1 or 2 is asked for: a screen at 1.5 gets 2.
    const int ratio = screen && screen->devicePixelRatio() > 1 ? 2 : 1;
    if (!services::loadAtRatio(picture_, files::beside(path_), ratio)) {
        // Nothing to show; start-up goes on regardless.
        console::err(QStringLiteral("Couldn't find file: ") + path_);
        return;
    }
    window_ = std::make_unique<SplashWindow>(picture_);
    // The screen's own origin is added, since it need not be 0, 0. A 600 wide picture on a 1920
    // wide screen starts 660 from its left edge.
    if (screen) {
        const QRect area = screen->geometry();
        window_->move(area.x() + (area.width() - window_->width()) / 2,
                      area.y() + (area.height() - window_->height()) / 2);
    }
    window_->show();
}

void Splash::waitUntilPainted() {
    // The cast holds because show() puts nothing but a SplashWindow into window_.
    auto* shown = static_cast<SplashWindow*>(window_.get());
    if (!shown)
        return;
    QElapsedTimer waited;
    waited.start();
    // A paint event may never come, so the wait gives up after about half a second.
    while (!shown->painted() && waited.elapsed() < 500)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
    // The painted frame leaves for the screen with the next pass of events.
    QCoreApplication::processEvents();
}

void Splash::dispose() {
    window_.reset();
}

} // namespace menu
