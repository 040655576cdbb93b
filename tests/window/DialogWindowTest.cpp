#include "Start.h"
#include "layout/menu/PlayerFileDialog.h"
#include "services/AppService.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QGraphicsProxyWidget>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <initializer_list>

namespace {

bool onX11() {
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// The share of the picture's pixels that have one of the colours.
double shareOf(const QImage& shot, std::initializer_list<QColor> colours) {
    int same = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            for (const QColor& c : colours)
                if (shot.pixel(x, y) == c.rgb()) {
                    ++same;
                    break;
                }
    return double(same) / (double(shot.width()) * shot.height());
}

struct SeenDialog {
    bool found = false;
    bool inScene = true;
    bool ownWindow = false;
    QRect frame;
    QRect game;
    double faceShare = 0;  // the dialog's own colours, as the display shows them
    double blackShare = 0; // what an undrawn window shows
};

// The file dialog opened from a screen is a window of its own, over the game and centred
// on it, drawn by the display: opened from inside the stage's scene it was taken into the
// scene, where it stayed black. The pixels come from the X server where there is one.
TEST(DialogWindow, TheFileDialogIsARealWindowCentredOnTheGame) {
    if (!onX11()) {
        ASSERT_FALSE(qEnvironmentVariableIsSet("CM_EXPECT_X11")) << "no X11 platform";
    }
    for (const bool full : {false, true}) {
        SCOPED_TRACE(full ? "full screen" : "windowed");
        testing_support::ScopedDataHome home;
        cindermoor::Start window;
        services::AppService& s = *cindermoor::Start::service();
        s.fullScreen = full;
        window.launch(0);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QWidget* screen = window.screen();
        ASSERT_NE(screen, nullptr);
        ASSERT_NE(screen->graphicsProxyWidget(), nullptr) << "the screen sits in the stage";

        SeenDialog seen;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            seen.found = true;
            if (!QTest::qWaitForWindowExposed(dialog))
                return;
            // The X server draws the window a moment after it is mapped.
            QTest::qWait(300);
            seen.inScene = dialog->graphicsProxyWidget() != nullptr;
            seen.ownWindow =
                dialog->isWindow() && dialog->windowHandle() && dialog->windowHandle()->isExposed();
            seen.frame = dialog->frameGeometry();
            seen.game = window.frameGeometry();
            if (onX11()) {
                const QRect inside = dialog->geometry();
                const QImage shot =
                    QGuiApplication::primaryScreen()
                        ->grabWindow(0, inside.x(), inside.y(), inside.width(), inside.height())
                        .toImage();
                const QPalette& p = dialog->palette();
                seen.faceShare =
                    shareOf(shot, {p.color(QPalette::Window), p.color(QPalette::Base)});
                seen.blackShare = shareOf(shot, {Qt::black});
            }
            dialog->reject();
        });
        const QString chosen =
            menu::PlayerFileDialog::choose(s, screen, menu::PlayerFileDialog::Purpose::Open, {});
        EXPECT_TRUE(chosen.isEmpty());
        ASSERT_TRUE(seen.found) << "no dialog opened";
        EXPECT_FALSE(seen.inScene);
        EXPECT_TRUE(seen.ownWindow);
        // Over the game and about its middle.
        EXPECT_TRUE(seen.game.contains(seen.frame));
        EXPECT_LE((seen.frame.center() - seen.game.center()).manhattanLength(), 64)
            << "dialog at " << seen.frame.x() << "," << seen.frame.y() << " game at "
            << seen.game.x() << "," << seen.game.y();
        if (onX11()) {
            // The dialog's own face, where an undrawn one is black.
            EXPECT_GT(seen.faceShare, 0.5);
            EXPECT_LT(seen.blackShare, 0.05);
        }
    }
}

} // namespace
