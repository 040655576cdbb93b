#include "ScreenManager.h"
#include "Start.h"
#include "services/AppService.h"
#include "support/TestSupport.h"
#include "util/db/Database.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

// Which picture set a display gets: anything the player sees enlarged (a dense display,
// or full screen on a monitor larger than the game) draws from the sharper set, and
// cursors follow the display alone since full screen does not enlarge them.
TEST(PixelRatio, FollowsTheMagnificationOfTheContent) {
    const QSize game(1024, 768);
    const struct {
        double devicePixelRatio;
        bool fullScreen;
        QSize screen;
        int pictures;
        int cursors;
        double drawn; // device pixels per layout pixel
    } cases[] = {
        {1.0, false, {1920, 1080}, 1, 1, 1.0},         // a window on an ordinary display
        {2.0, false, {1440, 900}, 2, 2, 2.0},          // a window on a dense display
        {1.25, false, {1536, 864}, 2, 2, 1.25},        // fractional scaling draws down from 2x
        {1.0, true, {1024, 768}, 1, 1, 1.0},           // full screen at the game's own size
        {1.0, true, {1920, 1080}, 2, 1, 1080.0 / 768}, // full screen enlarged 1.4 times
        {1.0, true, {800, 600}, 1, 1, 600.0 / 768},    // full screen shrunk
        {2.0, true, {1280, 800}, 2, 2, 2 * 800.0 / 768},
        {1.0, true, {1024, 700}, 1, 1, 700.0 / 768}, // the shorter side decides
        {1.0, true, {}, 1, 1, 1.0},                  // no screen size known: as in a window
    };
    for (const auto& c : cases) {
        const auto ratios = cindermoor::ScreenManager::pixelRatiosFor(c.devicePixelRatio,
                                                                      c.fullScreen, c.screen, game);
        EXPECT_EQ(ratios.pictures, c.pictures)
            << c.devicePixelRatio << " " << c.fullScreen << " " << c.screen.width();
        EXPECT_EQ(ratios.cursors, c.cursors)
            << c.devicePixelRatio << " " << c.fullScreen << " " << c.screen.width();
        EXPECT_DOUBLE_EQ(ratios.drawn, c.drawn)
            << c.devicePixelRatio << " " << c.fullScreen << " " << c.screen.width();
    }
}

// The task switcher and the window class read "Cindermoor" in a window and in full
// screen, from the start and after every switch; the players' data folder keeps its name.
TEST(ProgramName, IsCindermoorInEveryDisplayMode) {
    for (const bool full : {false, true}) {
        SCOPED_TRACE(full ? "full screen" : "windowed");
        testing_support::ScopedDataHome home;
        cindermoor::Start window;
        services::AppService& s = *cindermoor::Start::service();
        s.fullScreen = full;
        window.launch(0);
        EXPECT_EQ(window.isFullScreen(), full);
        EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("Cindermoor"));
        EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("cindermoor"));
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Cindermoor"));
        ASSERT_NE(window.windowHandle(), nullptr);
        EXPECT_EQ(window.windowHandle()->title(), QStringLiteral("Cindermoor"));
        if (full)
            window.screenManager().leaveFullScreen();
        else
            window.screenManager().enterFullScreen();
        EXPECT_EQ(window.windowHandle()->title(), QStringLiteral("Cindermoor"));
        EXPECT_EQ(s.dao->database().databaseFolder(), home.databaseFolder());
    }
}

// A window never needs more room than its screen has free: the content keeps its shape
// and shrinks, frame included, to the free area; where there is room it keeps its size.
TEST(WindowFit, TheWindowFitsTheFreeAreaOfItsScreen) {
    const QSize game(1024, 768);
    const struct {
        QSize area;
        QMargins frame;
        QSize inner;
    } cases[] = {
        {{1920, 1050}, {1, 30, 1, 1}, {1024, 768}}, // room to spare
        {{1026, 799}, {1, 30, 1, 1}, {1024, 768}},  // just room
        {{1366, 738}, {1, 30, 1, 1}, {942, 707}},   // a laptop's panel and title bar
        {{800, 570}, {1, 30, 1, 1}, {718, 539}},    // the height decides
        {{800, 600}, {}, {800, 600}},               // no frame: the width decides
        {{640, 900}, {}, {640, 480}},
        {{}, {}, {1024, 768}}, // no screen known
    };
    for (const auto& c : cases) {
        const QSize inner = cindermoor::ScreenManager::windowedSize(game, c.area, c.frame);
        EXPECT_EQ(inner, c.inner) << c.area.width() << "x" << c.area.height() << " gives "
                                  << inner.width() << "x" << inner.height();
        if (!c.area.isEmpty()) {
            EXPECT_LE(inner.width() + c.frame.left() + c.frame.right(), c.area.width());
            EXPECT_LE(inner.height() + c.frame.top() + c.frame.bottom(), c.area.height());
        }
    }
}

// On a display smaller than the game the window and the screen in it shrink to fit, in
// the middle of the display, wherever the window was left.
TEST(WindowFit, AWindowOnASmallDisplayIsWhollyOnIt) {
    testing_support::ScopedDataHome home;
    cindermoor::Start window;
    cindermoor::Start::service()->fullScreen = false;
    window.launch(0);
    ASSERT_FALSE(window.isFullScreen());
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    window.move(area.right() - 20, area.bottom() - 20);
    window.screenManager().showWindowed();
    QCoreApplication::processEvents();
    const QRect frame = window.frameGeometry();
    EXPECT_TRUE(area.contains(frame))
        << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height() << " on "
        << area.width() << "x" << area.height();
    // The game's shape is kept.
    EXPECT_NEAR(double(window.width()) / window.height(), 1024.0 / 768, 0.01);
}
