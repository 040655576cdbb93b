#include "Start.h"

#include "KeyboardControl.h"
#include "NavigationListener.h"
#include "ScreenManager.h"
#include "layout/ScreenFactory.h"
#include "layout/gui/Stage.h"
#include "layout/gui/WindowAware.h"
#include "layout/items/LabelAccessible.h"
#include "layout/menu/Splash.h"
#include "net/jsoundsystem/JSoundSystem.h"
#include "services/AppService.h"
#include "util/console/Console.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <functional>

namespace cindermoor {
namespace {
services::AppService* g_service = nullptr;

// The splash from the moment its pixels are out until `millis` later: what happens
// meanwhile on this thread (building the game) is hidden behind it.
class SplashTime {
public:
    explicit SplashTime(int millis) : millis_(millis) {
        if (millis_ <= 0)
            return;
        try {
            splash_ = std::make_unique<menu::Splash>(QStringLiteral("res/img/splash.jpg"));
            splash_->show();
            splash_->waitUntilPainted();
        } catch (const std::exception& e) {
            console::err(QString::fromUtf8(e.what()));
        }
        shown_.start();
    }

    // Calls showNext shortly before the splash's time is up and takes the splash down
    // when it is. A window mapped over the splash keeps the splash's pixels until it
    // draws its own: mapping and drawing it take about that lead, so the next screen
    // replaces the splash in one frame when its time is up.
    void waitOut(const std::function<void()>& showNext) {
        if (millis_ <= 0) {
            showNext();
            return;
        }
        waitUntil(millis_ - kLeadMillis);
        showNext();
        waitUntil(millis_);
        if (splash_)
            splash_->dispose();
    }

private:
    static constexpr int kLeadMillis = 12;

    // Waiting without freezing the painting of either window.
    void waitUntil(qint64 millis) const {
        const qint64 left = millis - shown_.elapsed();
        if (left <= 0)
            return;
        QEventLoop wait;
        QTimer::singleShot(std::chrono::milliseconds(left), Qt::PreciseTimer, &wait,
                           &QEventLoop::quit);
        wait.exec();
    }

    const int millis_;
    std::unique_ptr<menu::Splash> splash_;
    QElapsedTimer shown_;
};

} // namespace

Start::Start() {
    items::LabelAccessible::install();
    listener_ = std::make_unique<NavigationListener>(*this);
    service_ = std::make_unique<services::AppService>(1024, 768, this);
    g_service = service_.get();
    service_->setActionListener(listener_.get());

    // What the desktop calls the program (task switcher, window class, launcher), in
    // every display mode alike. The players' data folder is named on its own and stays.
    QGuiApplication::setApplicationName(QStringLiteral("Cindermoor"));
    QGuiApplication::setDesktopFileName(QStringLiteral("cindermoor"));
    setWindowTitle(service_->title);

    if (const auto icon = service_->images.getIcon(QStringLiteral("app_")))
        setWindowIcon(QIcon(*icon));

    stage_ = new gui::Stage(service_->width, service_->height, this);
    setCentralWidget(stage_);
    connect(stage_, &gui::Stage::screenDeleted, this,
            [] { services::ImageService::letGoOfUnused(); });
    screenManager_ = std::make_unique<cindermoor::ScreenManager>(*this, *service_);
    // The first screen already takes the pictures of the mode the window opens in.
    screenManager_->adaptPictures(service_->fullScreen);
    setCursor(service_->getDefaultCursor());
    layout::ScreenArgs args;
    args.service = service_.get();
    if (QWidget* book = layout::ScreenFactory::create(QStringLiteral("Book"), args))
        setScreen(book);
    else
        console::err(QStringLiteral("Screen not available: Book"));

    keyboard_ =
        std::make_unique<cindermoor::KeyboardControl>(*service_, [this] { return screen(); });
    stage_->installEventFilter(keyboard_.get());
    stage_->setFocusPolicy(Qt::StrongFocus);
    stage_->setFocus();
}

Start::~Start() {
    // Screens refer to the service: let them go first.
    stage_->removeEventFilter(keyboard_.get());
    delete stage_;
    stage_ = nullptr;
    if (g_service == service_.get())
        g_service = nullptr;
}

services::AppService* Start::service() {
    return g_service;
}

std::unique_ptr<Start> Start::launchBehindSplash(int splashMillis) {
    SplashTime splash(splashMillis);
    auto window = std::make_unique<Start>();
    window->prepareFirstShow();
    splash.waitOut([&window] { window->showInMode(); });
    return window;
}

void Start::launch(int splashMillis) {
    SplashTime splash(splashMillis);
    splash.waitOut([this] { showInMode(); });
}

void Start::prepareFirstShow() {
    if (service_->fullScreen)
        screenManager_->arrangeFullScreen();
    else
        screenManager_->arrangeWindowed();
    // The native window and one paint off screen, so that showing the title only has
    // to map it and put out pixels already drawn once.
    winId();
    grab();
}

void Start::showInMode() {
    if (service_->fullScreen) {
        screenManager_->enterFullScreen();
    } else {
        screenManager_->showWindowed();
    }
}

void Start::setScreen(QWidget* screen) {
    stage_->setScreen(screen);
}

void Start::coverScreen(QWidget* screen) {
    stage_->cover(screen);
}

void Start::enterFullScreen() {
    screenManager_->enterFullScreen();
}

void Start::leaveFullScreen() {
    screenManager_->leaveFullScreen();
}

void Start::showDefaultCursor() {
    setCursor(service_->getDefaultCursor());
}

app::Navigator& Start::navigator() {
    return listener_->navigator();
}

bool Start::uncover() {
    return stage_->uncover();
}

QWidget* Start::coveredScreen() const {
    return stage_ ? stage_->covered() : nullptr;
}

QWidget* Start::screen() const {
    return stage_ ? stage_->screen() : nullptr;
}

void Start::bringForward() {
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void Start::leave() {
    service_->sound.stopAll();
    // A stopped sound lets go of its line within a buffer; a bounded wait for that.
    QElapsedTimer waited;
    waited.start();
    while (jsoundsystem::JSoundSystem::active() > 0 && waited.elapsed() < 200)
        QThread::msleep(1);
    service_->dao.reset();
}

void Start::exitGame() {
    service_->sound.stopAll();
    QCoreApplication::exit(0);
}

void Start::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    const bool left = (event->type() == QEvent::ActivationChange && !isActiveWindow()) ||
                      (event->type() == QEvent::WindowStateChange && isMinimized());
    if (auto* aware = dynamic_cast<gui::WindowAware*>(screen()); aware && left)
        aware->windowLeft();
}

void Start::closeEvent(QCloseEvent* event) {
    service_->sound.stopAll();
    event->accept();
    QCoreApplication::exit(0);
}

} // namespace cindermoor
