#include "KeyboardControl.h"
#include "NavigationListener.h"
#include "Start.h"
#include "layout/items/gDialog.h"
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
    bool key(int k) { return window->keyboard().handleKey(window->screen(), k); }

    testing_support::ScopedDataHome home;
    std::unique_ptr<cindermoor::Start> window;
};

} // namespace

TEST_F(KeyboardTest, EscapeOnTheTitleAsksFirstAndAnswersNo) {
    ASSERT_EQ(screenClass(), QStringLiteral("menu::Book"));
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
    EXPECT_EQ(service.profile.value("id"), QStringLiteral("2"));
    // Enter elsewhere does nothing.
    EXPECT_FALSE(key(Qt::Key_Return));
}
