#include "layout/menu/Splash.h"

#include "util/console/Console.h"
#include "util/files/ProgramFiles.h"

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

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawPixmap(0, 0, picture_);
    }

private:
    QPixmap picture_;
};

} // namespace

Splash::Splash(const QString& picturePath) : path_(picturePath) {
    if (picturePath.trimmed().isEmpty())
        throw std::invalid_argument("Image Id does not have content.");
}

Splash::~Splash() = default;

void Splash::show() {
    if (!picture_.load(files::beside(path_))) {
        // Nothing to show; start-up goes on regardless.
        console::err(QStringLiteral("Couldn't find file: ") + path_);
        return;
    }
    window_ = std::make_unique<SplashWindow>(picture_);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        window_->move(area.x() + (area.width() - window_->width()) / 2,
                      area.y() + (area.height() - window_->height()) / 2);
    }
    window_->show();
}

void Splash::dispose() { window_.reset(); }

} // namespace menu
