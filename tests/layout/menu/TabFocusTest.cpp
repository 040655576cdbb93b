#include "KeyboardControl.h"
#include "MenuFixture.h"
#include "layout/items/FocusRing.h"
#include "layout/items/gDialog.h"
#include "layout/items/gTextFld.h"
#include "layout/items/gTextZone.h"
#include "layout/menu/Achievements.h"
#include "layout/menu/Book.h"
#include "layout/menu/Profile.h"

#include <QEnterEvent>

using namespace menu_test;

namespace {

const int kShiftTab = QKeyCombination(Qt::ShiftModifier, Qt::Key_Tab).toCombined();
const int kBacktab = QKeyCombination(Qt::ShiftModifier, Qt::Key_Backtab).toCombined();

// The menus driven by the keyboard, in a shown window: the focus follows what the
// player can see, so the widgets must really show and hide.
class TabFocusTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    bool key(int k) {
        const bool done = window->keyboard().handleKey(screen(), k);
        settle();
        return done;
    }
    QWidget* focused() { return window->keyboard().focused(); }

    // What the focus is on: the action of a button, or "field" for the nickname.
    QString focusName() {
        QWidget* w = focused();
        if (!w)
            return QStringLiteral("nothing");
        return qobject_cast<items::gTextFld*>(w) ? QStringLiteral("field") : w->objectName();
    }

    // The actions the focus visits from nothing on, one Tab at a time.
    QStringList tabs(int count, int k = Qt::Key_Tab) {
        QStringList visited;
        for (int i = 0; i < count; ++i) {
            EXPECT_TRUE(key(k));
            visited << focusName();
        }
        return visited;
    }

    items::FocusRing* shownRing() {
        for (auto* ring : screen()->findChildren<items::FocusRing*>())
            if (!ring->isHidden())
                return ring;
        return nullptr;
    }
};

} // namespace

TEST_F(TabFocusTest, TheTitleMenuInReadingOrderWrappingRoundBothWays) {
    EXPECT_EQ(focused(), nullptr) << "nothing has the focus before the first Tab";
    // A setting's box and its caption are one stop; the languages follow the game cursor
    // along its row.
    EXPECT_EQ(tabs(8), (QStringList{"MAIN", "FULLSCREEN", "MOUSE", "LANGUAGE_EN", "LANGUAGE_FR",
                                    "LANGUAGE_NL", "EXIT", "MAIN"}));
    for (const int back : {int(Qt::Key_Backtab), kBacktab, kShiftTab}) {
        EXPECT_EQ(tabs(2, back), (QStringList{"EXIT", "LANGUAGE_NL"})) << back;
        tabs(2); // back to MAIN
    }

    // From nothing, Shift+Tab starts at the end.
    go(QStringLiteral("BOOK"));
    EXPECT_EQ(tabs(1, kBacktab), QStringList{"EXIT"});
}

TEST_F(TabFocusTest, EnterAndSpacePressTheFocusedButtonAsAClickWould) {
    for (const int press : {int(Qt::Key_Return), int(Qt::Key_Enter), int(Qt::Key_Space)}) {
        go(QStringLiteral("BOOK"));
        EXPECT_FALSE(key(press)) << "nothing focused, nothing pressed: " << press;
        ASSERT_STREQ(screen()->metaObject()->className(), "menu::Book");
        key(Qt::Key_Tab);
        EXPECT_TRUE(key(press)) << press;
        EXPECT_STREQ(screen()->metaObject()->className(), "menu::Main") << press;
        EXPECT_EQ(focused(), nullptr) << "the focus stays behind with its screen";
        EXPECT_EQ(shownRing(), nullptr);
    }

    // A page that acts on the click, not the press: the achievement's card opens, and
    // the focus shows what the pointer would, the achievement's description.
    createPlayer(1, QStringLiteral("Ann"));
    dao().addAchievement(1, QStringLiteral("3"));
    go(QStringLiteral("ACHIEVEMENTS"));
    auto* page = screenAs<menu::Achievements>();
    ASSERT_NE(page, nullptr);
    for (int i = 0; i < 20 && focusName() != QLatin1String("ACHIEVEMENT3"); ++i)
        key(Qt::Key_Tab);
    ASSERT_EQ(focusName(), QStringLiteral("ACHIEVEMENT3"));
    EXPECT_EQ(page->description()->text(), service().getText(QStringLiteral("achievement3")));
    EXPECT_FALSE(page->bossName()->isVisibleTo(page));
    key(Qt::Key_Space);
    EXPECT_TRUE(page->bossName()->isVisibleTo(page));
}

TEST_F(TabFocusTest, TheProfileEditorReachesTheFieldTheAvatarButtonsTheSwitchesAndSave) {
    go(QStringLiteral("PLAYER1"));
    auto* editor = screenAs<menu::Profile>();
    ASSERT_NE(editor, nullptr);
    // The field has the keys as the editor opens, its caret showing where to type; the
    // free slot's "?" went as it took them, and Space is a letter of the name.
    EXPECT_TRUE(editor->nameField()->hasFocus());
    EXPECT_EQ(editor->nameField()->text(), QString());
    EXPECT_FALSE(key(Qt::Key_Space));
    type(editor->nameField(), QStringLiteral("Ann"));
    // Tab goes on from the field.
    EXPECT_EQ(tabs(10), (QStringList{"TIMED", "SOUND", "EFFECT", "MISTAKES", "GEN_1", "GEN_2",
                                     "LOGIN1", "IMPORT", "PROFILES", "field"}));
    EXPECT_EQ(editor->nameField()->text(), QStringLiteral("Ann"));

    // On a switch, Space turns it.
    key(Qt::Key_Tab);
    items::gLabel* timed = label(QStringLiteral("TIMED"));
    const auto on = timed->icon();
    EXPECT_TRUE(key(Qt::Key_Space));
    EXPECT_FALSE(samePicture(timed->icon(), on));
    EXPECT_EQ(focused(), timed) << "the switch keeps the focus";

    // Back in the field, Enter saves as it does with nothing focused.
    key(kShiftTab);
    ASSERT_EQ(focusName(), QStringLiteral("field"));
    EXPECT_TRUE(key(Qt::Key_Return));
    EXPECT_STREQ(screen()->metaObject()->className(), "menu::Story");
    EXPECT_EQ(dao().getProfile(1).value(QStringLiteral("name")), QStringLiteral("Ann"));
    EXPECT_EQ(dao().getProfile(1).value(QStringLiteral("timed")), QStringLiteral("0"));
}

TEST_F(TabFocusTest, TheRingShowsWithTheHoverLooksAndGoesWithThePointer) {
    items::gLabel* enter = label(QStringLiteral("MAIN"));
    key(Qt::Key_Tab);
    items::FocusRing* ring = shownRing();
    ASSERT_NE(ring, nullptr);
    const QRect seen = enter->contentRect().translated(enter->pos());
    EXPECT_TRUE(ring->geometry().contains(seen.adjusted(-3, -3, 3, 3)))
        << "the ring lies round the button, not on it";
    EXPECT_EQ(enter->textColor(), enter->highlightColor());
    EXPECT_TRUE(samePicture(enter->icon(), enter->hoverIcon()));
    EXPECT_TRUE(enter->hasKeyFocus());

    // The pointer over the focused button itself leaves the focus where it is.
    QEnterEvent over(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QCoreApplication::sendEvent(enter, &over);
    QEvent left(QEvent::Leave);
    QCoreApplication::sendEvent(enter, &left);
    EXPECT_EQ(focused(), enter);
    EXPECT_EQ(enter->textColor(), enter->highlightColor()) << "the focus keeps the looks lit";

    // Over another button it takes the focus away.
    QCoreApplication::sendEvent(label(QStringLiteral("EXIT")), &over);
    settle();
    EXPECT_EQ(focused(), nullptr);
    EXPECT_EQ(shownRing(), nullptr);
    EXPECT_FALSE(enter->hasKeyFocus());
    EXPECT_EQ(enter->textColor(), enter->normalColor());
    EXPECT_TRUE(samePicture(enter->icon(), enter->normalIcon()));
}

TEST_F(TabFocusTest, AnOpenDialogKeepsTheFocusAmongItsAnswers) {
    auto* book = screenAs<menu::Book>();
    ASSERT_NE(book, nullptr);
    // Opening the dialog takes the focus off the button beneath it.
    key(Qt::Key_Tab);
    ASSERT_TRUE(key(Qt::Key_Escape));
    ASSERT_TRUE(book->exitDialog()->isVisible());
    EXPECT_EQ(focused(), nullptr);
    EXPECT_EQ(shownRing(), nullptr);
    EXPECT_FALSE(label(QStringLiteral("MAIN"))->hasKeyFocus());

    EXPECT_EQ(tabs(3), (QStringList{"YES", "NO", "YES"}));
    EXPECT_EQ(tabs(1, kShiftTab), QStringList{"NO"});
    EXPECT_TRUE(book->exitDialog()->isAncestorOf(shownRing()));

    // Answering closes the dialog, and the focus goes with it.
    EXPECT_TRUE(key(Qt::Key_Return));
    EXPECT_FALSE(book->exitDialog()->isVisible());
    EXPECT_EQ(focused(), nullptr);
    EXPECT_EQ(screen(), book);
    EXPECT_EQ(tabs(1), QStringList{"MAIN"});
}
