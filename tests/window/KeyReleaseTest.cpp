// A screen hears a held key let go of, once, after the press; the key's repeats while
// it is held do not reach it, but for the arrows, which move on as long as they are held.

#include "KeyboardControl.h"
#include "Start.h"
#include "layout/gui/KeyTarget.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QTest>

namespace {

// Writes down what reaches it, in order, as text with the key's decimal number, so Tab gives
// "press 16777217". Comparing the whole list then checks the kind, the number and the order of the
// calls at once. Both methods return true, which reports the key as taken.
struct HoldingScreen : QWidget, gui::KeyTarget {
    bool keyPressed(int key) override {
        heard << QStringLiteral("press %1").arg(key);
        return true;
    }
    bool keyReleased(int key) override {
        heard << QStringLiteral("release %1").arg(key);
        return true;
    }
    QStringList heard;
};

TEST(KeyRelease, AHeldKeyReachesTheScreenPressedAndLetGoOfOnce) {
    testing_support::ScopedDataHome home;
    cindermoor::Start window;
    HoldingScreen screen;
    cindermoor::KeyboardControl control(*cindermoor::Start::service(), [&] { return &screen; });
    QWidget focus;
    // Events sent to this bare widget pass through the control first, which asks the lambda for
    // the screen. The lambda holds a reference, so the screen is declared before the control and
    // outlives it.
    focus.installEventFilter(&control);

    QTest::keyPress(&focus, Qt::Key_Tab);
    // One repeat is a release followed by a press, both marked as automatic. The events are built
    // by hand to set that mark, the one thing that tells them from the real release below.
    for (QEvent::Type repeat : {QEvent::KeyRelease, QEvent::KeyPress}) {
        QKeyEvent held(repeat, Qt::Key_Tab, Qt::NoModifier, QString(), /*autorep*/ true);
        QCoreApplication::sendEvent(&focus, &held);
    }
    QTest::keyRelease(&focus, Qt::Key_Tab);
    const QString tab = QString::number(Qt::Key_Tab);
    EXPECT_EQ(screen.heard, QStringList({"press " + tab, "release " + tab}));
}

TEST(KeyRelease, AHeldArrowRepeatsItsPress) {
    testing_support::ScopedDataHome home;
    cindermoor::Start window;
    HoldingScreen screen;
    cindermoor::KeyboardControl control(*cindermoor::Start::service(), [&] { return &screen; });
    QWidget focus;
    focus.installEventFilter(&control);

    QTest::keyPress(&focus, Qt::Key_Right);
    // Two repeats after the first press make three presses in the list, while the two releases
    // inside the repeats must leave no entry.
    for (int i = 0; i < 2; ++i)
        for (QEvent::Type repeat : {QEvent::KeyRelease, QEvent::KeyPress}) {
            QKeyEvent held(repeat, Qt::Key_Right, Qt::NoModifier, QString(), /*autorep*/ true);
            QCoreApplication::sendEvent(&focus, &held);
        }
    QTest::keyRelease(&focus, Qt::Key_Right);
    const QString right = QString::number(Qt::Key_Right);
    EXPECT_EQ(screen.heard, QStringList({"press " + right, "press " + right, "press " + right,
                                         "release " + right}));
}

} // namespace
