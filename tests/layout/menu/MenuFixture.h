#pragma once

#include "NavigationListener.h"
#include "Start.h"
#include "layout/items/gLabel.h"
#include "services/AppService.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTest>

#include <memory>

namespace menu_test {

// The whole game on a fresh machine: a main window with its service and the real
// screens, driven through their labels.
class MenuFixture : public ::testing::Test {
protected:
    void SetUp() override {
        home = std::make_unique<testing_support::ScopedDataHome>();
        window = std::make_unique<cindermoor::Start>();
    }
    void TearDown() override {
        window.reset();
        home.reset();
    }

    services::AppService& service() { return *cindermoor::Start::service(); }
    services::DaoService& dao() { return *service().dao; }
    QWidget* screen() { return window->screen(); }
    template <class T> T* screenAs() { return qobject_cast<T*>(screen()); }

    items::gLabel* label(const QString& action) {
        return qobject_cast<items::gLabel*>(testing_support::findByAction(screen(), action));
    }

    // Performs an action as a release on its label would, and lets the old screen go.
    void go(const QString& action) {
        window->listener().perform(action);
        settle();
    }

    // Press and release on the label of that action on the current screen.
    void click(const QString& action) {
        items::gLabel* l = label(action);
        ASSERT_NE(l, nullptr) << action.toStdString();
        QTest::mouseClick(l, Qt::LeftButton);
        settle();
    }

    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // A named player in the slot, logged in as the current player.
    void createPlayer(int slot, const QString& name, int doll = 1) {
        services::ProfileMap p = dao().getProfile(slot);
        dao().saveProfile(p, name, doll);
        dao().setDefaultProfile(slot);
        service().loadProfile();
    }

    void sql(const QString& statement) { dao().database().execute(statement); }

    std::unique_ptr<testing_support::ScopedDataHome> home;
    std::unique_ptr<cindermoor::Start> window;
};

// Types text into a widget one character (code point) per key, as a keyboard would.
inline void type(QWidget* w, const QString& text) {
    for (const char32_t c : text.toUcs4()) {
        const QString ch = QString::fromUcs4(&c, 1);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, ch);
        QCoreApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, ch);
        QCoreApplication::sendEvent(w, &release);
    }
}

// Two pictures show the same image.
inline bool samePicture(const std::optional<QPixmap>& a, const std::optional<QPixmap>& b) {
    if (!a || !b)
        return !a && !b;
    return a->toImage() == b->toImage();
}

// Position in the drawing order: a higher value lies above a lower one.
inline int stackLevel(QWidget* w) {
    return static_cast<int>(w->parentWidget()->children().indexOf(w));
}

} // namespace menu_test

namespace menu_test {

// Every label of the screen that carries the action, in drawing order from the top.
inline QList<items::gLabel*> labelsOf(QWidget* screen, const QString& action) {
    QList<items::gLabel*> found;
    for (auto* l : screen->findChildren<items::gLabel*>())
        if (l->objectName() == action)
            found.push_back(l);
    return found;
}

// The label placed exactly at the rectangle, or null.
inline items::gLabel* labelAt(QWidget* screen, const QRect& place) {
    for (auto* l : screen->findChildren<items::gLabel*>())
        if (l->geometry() == place)
            return l;
    return nullptr;
}

// The label showing exactly this text, or null.
inline items::gLabel* labelWithText(QWidget* screen, const QString& text) {
    for (auto* l : screen->findChildren<items::gLabel*>())
        if (l->text() == text)
            return l;
    return nullptr;
}

} // namespace menu_test
