/*
 * Checks what Escape, Enter, Tab and Space do on the game's screens, by handing keys straight to
 * the window's keyboard control and looking at which screen, dialog or focused widget results.
 * Screens are reached through the navigation listener's actions, as "MAIN" or "PLAYER2", and
 * recognised by their Qt class name. Each test gets its own window and data home, so a profile
 * saved in one is not met in another. A small panel that records its keys stands in where a test
 * needs a screen with a choice about Tab.
 */
#include "KeyboardControl.h"
#include "NavigationListener.h"
#include "Start.h"
#include "layout/gui/KeyTarget.h"
#include "layout/items/gDialog.h"
#include "layout/items/gLabel.h"
#include "layout/items/gPanel.h"
#include "layout/items/gTextFld.h"
#include "services/AppService.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QMetaObject>
#include <QTest>

namespace {

class KeyboardTest : public ::testing::Test {
protected:
    void SetUp() override { window = std::make_unique<cindermoor::Start>(); }

    QString screenClass() {
        return QString::fromLatin1(window->screen()->metaObject()->className());
    }
    // Reads the current screen anew at each call, because a key may have replaced it. The result
    // tells whether the key was used.
    bool key(int k) { return window->keyboard().handleKey(window->screen(), k); }

    // Declared before the window, so the data home is in place when SetUp builds the window and is
    // still there when the window is destroyed.
    testing_support::ScopedDataHome home;
    std::unique_ptr<cindermoor::Start> window;
};

} // namespace

TEST_F(KeyboardTest, EscapeOnTheTitleAsksFirstAndAnswersNo) {
    ASSERT_EQ(screenClass(), QStringLiteral("menu::Book"));
    // The dialog is already a child of the title screen, only hidden. The same pointer therefore
    // serves for both presses: the first Escape shows it, the second hides it and leaves the title
    // in place.
    auto* dialog = window->screen()->findChild<items::gDialog*>();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->isHidden());
    EXPECT_TRUE(key(Qt::Key_Escape));
    EXPECT_FALSE(dialog->isHidden());
    EXPECT_TRUE(key(Qt::Key_Escape));
    EXPECT_TRUE(dialog->isHidden());
    EXPECT_EQ(screenClass(), QStringLiteral("menu::Book"));
}

TEST_F(KeyboardTest, EscapeActsAsTheBackButton) {
    const struct {
        const char* action;
        const char* from;
        const char* to;
    } cases[] = {
        {"MAIN", "menu::Main", "menu::Book"},
        {"SCORES", "menu::HighScores", "menu::Main"},
        {"CREDITS", "menu::Credits", "menu::Main"},
        {"PROFILES", "menu::Profiles", "menu::Main"},
        {"PLAYER3", "menu::Profile", "menu::Profiles"},
    };
    // The rows run in one window, so each action is performed from the screen that the row before
    // went back to: "SCORES" starts from the title, "CREDITS" from the main menu.
    for (const auto& c : cases) {
        window->listener().perform(QString::fromLatin1(c.action));
        ASSERT_EQ(screenClass(), QString::fromLatin1(c.from)) << c.action;
        EXPECT_TRUE(key(Qt::Key_Escape)) << c.action;
        EXPECT_EQ(screenClass(), QString::fromLatin1(c.to)) << c.action;
    }
    // Other keys do nothing.
    EXPECT_FALSE(key(Qt::Key_A));
}

TEST_F(KeyboardTest, EnterSavesInTheProfileEditor) {
    window->listener().perform(QStringLiteral("PLAYER2"));
    auto* field = window->screen()->findChild<items::gTextFld*>();
    ASSERT_TRUE(field);
    field->setText(QStringLiteral("Robin"));
    EXPECT_TRUE(key(Qt::Key_Return));
    EXPECT_EQ(screenClass(), QStringLiteral("menu::Story"));
    auto& service = *cindermoor::Start::service();
    EXPECT_EQ(service.profile.value("name"), QStringLiteral("Robin"));
    // The id is the number at the end of the action, "2" for "PLAYER2", and is kept as text. Enter
    // has by now moved on to the story screen, so the next press finds no editor and is refused.
    EXPECT_EQ(service.profile.value("id"), QStringLiteral("2"));
    // Enter elsewhere does nothing.
    EXPECT_FALSE(key(Qt::Key_Return));
}

namespace {

// A screen with keys of its own and two buttons.
class KeyScreen : public items::gPanel, public gui::KeyTarget {
public:
    // The buttons lie one below the other, at y 10 and 60, so that B0 is the first one in reach of
    // Tab.
    KeyScreen(services::AppService& service, bool takesTab) : gPanel(service), takesTab_(takesTab) {
        for (int i = 0; i < 2; ++i)
            add(new items::gLabel(Qt::AlignLeft, &listener_, QStringLiteral("B%1").arg(i),
                                  QStringLiteral("button"), QFont(), Qt::red, Qt::black),
                10, 10 + 50 * i, 100, 30);
    }
    // The key is noted even when it is refused, so a test can see that the screen was asked before
    // the menu's focus moved.
    bool keyPressed(int key) override {
        heard << key;
        return takesTab_ && key == Qt::Key_Tab;
    }
    QList<int> heard;

private:
    gui::MouseListener listener_;
    bool takesTab_;
};

} // namespace

TEST_F(KeyboardTest, AScreenThatTakesTabItselfKeepsIt) {
    auto& service = *cindermoor::Start::service();
    for (const bool takes : {true, false}) {
        // A fresh screen for each round starts with an empty list, so exactly one Tab must be in
        // it. The key counts as used both times, either by the screen or by the move of the focus.
        KeyScreen screen(service, takes);
        EXPECT_TRUE(window->keyboard().handleKey(&screen, Qt::Key_Tab));
        EXPECT_EQ(screen.heard, QList<int>{Qt::Key_Tab});
        // Otherwise the screen's buttons take the focus, as on any menu.
        QWidget* focused = window->keyboard().focused();
        // With no widget focused the name is empty, which is what is expected when the screen kept
        // Tab.
        EXPECT_EQ(focused ? focused->objectName() : QString(), takes ? QString() : "B0");
    }
}

TEST_F(KeyboardTest, AGameKeepsItsKeysFromTheMenusFocus) {
    window->listener().perform(QStringLiteral("PLAYER1"));
    auto* field = window->screen()->findChild<items::gTextFld*>();
    ASSERT_TRUE(field);
    field->setText(QStringLiteral("Robin"));
    // Saving a profile comes first, then the level and the chest are opened in that order to
    // arrive in the game.
    ASSERT_TRUE(key(Qt::Key_Return));
    window->listener().perform(QStringLiteral("LEVEL_1"));
    window->listener().perform(QStringLiteral("CHEST_1"));
    ASSERT_EQ(screenClass(), QStringLiteral("binary::gBinary"));
    // What each call returns is left aside, since the game may use these keys or not. What counts
    // is that no widget has the menu's focus afterwards.
    for (const int k : {int(Qt::Key_Tab), int(Qt::Key_Backtab), int(Qt::Key_Space)})
        key(k);
    EXPECT_EQ(window->keyboard().focused(), nullptr);
}
