/*
 * Checks the paged tutorial: its pages turn in a ring, each help action opens its own page, and
 * the way back leads to the right game. The tests open the screen by performing an action through
 * the fixture, read which page is visible, and go on by clicking labels. Page indexes start at 0
 * while the numbered help actions start at 1, so HELP2 is page 1 and HELP7 is page 6.
 */
#include "MenuFixture.h"

#include "app/Navigator.h"
#include "layout/menu/Tutorial.h"

using namespace menu_test;

namespace {

class TutorialTest : public MenuFixture {
protected:
    menu::Tutorial* open(const QString& action) {
        go(action);
        auto* t = screenAs<menu::Tutorial>();
        EXPECT_NE(t, nullptr);
        return t;
    }
    // Returns the index of the page showing, or -1 if none is. Visibility is asked relative to the
    // tutorial, so the answer doesn't depend on the window itself being shown.
    static int visiblePage(menu::Tutorial* t) {
        int shown = -1;
        for (int p = 0; p < menu::Tutorial::pages(); ++p)
            if (t->page(p)->isVisibleTo(t)) {
                EXPECT_EQ(shown, -1) << "one page at a time";
                shown = p;
            }
        return shown;
    }
};

} // namespace

TEST_F(TutorialTest, PagesWrapAroundBothWays) {
    menu::Tutorial* t = open(QStringLiteral("HELP"));
    EXPECT_EQ(visiblePage(t), 0);
    // Six pages of the book's own and the picture cross's seventh.
    click(QStringLiteral("PREVIOUS"));
    EXPECT_EQ(visiblePage(t), 6);
    click(QStringLiteral("NEXT"));
    EXPECT_EQ(visiblePage(t), 0);
    // Seven steps from page 0 give 1 to 6 and then, at p = 7, 7 % 7 = 0: the first page again.
    for (int p = 1; p <= 7; ++p) {
        click(QStringLiteral("NEXT"));
        EXPECT_EQ(visiblePage(t), p % 7);
    }
    // Turning pages happens inside one tutorial and must not replace the screen.
    EXPECT_EQ(screen(), t);
}

TEST_F(TutorialTest, AGamesHelpPageOpensItsPageAndLeadsBackToTheGame) {
    const struct {
        const char* action;
        int page;
        const char* back;
    } cases[] = {{"HELP2", 1, "CHEST_"}, {"HELP3", 2, "CHEST_"}, {"HELP4", 3, "CHEST_"},
                 {"HELP5", 4, "BOSS_"},  {"HELP7", 6, "CHEST_"}, {"HELP", 0, "LEVELS"}};
    for (const auto& c : cases) {
        menu::Tutorial* t = open(QString::fromLatin1(c.action));
        EXPECT_EQ(visiblePage(t), c.page) << c.action;
        items::gLabel* back = label(QString::fromLatin1(c.back));
        ASSERT_NE(back, nullptr) << c.action;
        EXPECT_EQ(back->geometry(), QRect(service().x0 + 320, service().y0 + 575, 190, 45));
        // Only page 0, reached by plain HELP, leads on to the levels, so its label has a different
        // text.
        const QString text = c.page > 0 ? service().getText(QStringLiteral("menu.back3"))
                                        : service().getText(QStringLiteral("menu.start"));
        EXPECT_EQ(back->text(), text) << c.action;
    }
}

// Opened from the level screen (no game waits under the tutorial), the way back builds
// the last game of that kind afresh.
TEST_F(TutorialTest, BackToGameRebuildsTheLastGameOfThatKind) {
    createPlayer(1, QStringLiteral("Kit"));
    const struct {
        const char* help;
        const char* chest; // the last chest or boss opened
        const char* back;
        const char* game;
    } cases[] = {{"HELP2", "1", "CHEST_", "gBinary"},
                 {"HELP3", "2", "CHEST_", "gPipes"},
                 {"HELP4", "3", "CHEST_", "gMatch"},
                 {"HELP5", "10", "BOSS_", "gBoss"}};
    for (const auto& c : cases) {
        go(QStringLiteral("LEVEL_1"));
        window->navigator().chestCode = QString::fromLatin1(c.chest);
        open(QString::fromLatin1(c.help));
        click(QString::fromLatin1(c.back));
        // className() includes the namespace, so only its end is compared.
        EXPECT_TRUE(QString::fromLatin1(screen()->metaObject()->className()).endsWith(c.game))
            << c.help << " gave " << screen()->metaObject()->className();
        EXPECT_EQ(window->navigator().chestCode, QString::fromLatin1(c.chest));
    }
}
