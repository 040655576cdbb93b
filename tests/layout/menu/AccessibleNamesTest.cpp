/*
 * Checks what a screen reader is told about the labels that act as buttons. The tests walk through
 * the menus with go(), pick labels off the current screen and read their name and role through
 * Qt's accessibility interface. Since go() replaces the screen, labels and interfaces are looked
 * up again after every move.
 */
#include "MenuFixture.h"

#include <QAccessible>

using namespace menu_test;

namespace {

class AccessibleNamesTest : public MenuFixture {
protected:
    // The picture of an action: of a box and its caption, the box.
    items::gLabel* picture(const QString& action) {
        // A setting has two labels with the same action, and the box is the one without text. If
        // they all have text the first is returned, and null if there are none.
        const QList<items::gLabel*> labels = labelsOf(screen(), action);
        for (items::gLabel* l : labels)
            if (l->text().isEmpty())
                return l;
        return labels.value(0);
    }
};

} // namespace

TEST_F(AccessibleNamesTest, PictureButtonsAreNamedInThePlayersLanguage) {
    const struct {
        const char* screenAction; // how to get there; empty: the title screen
        const char* button;
        QString en, fr, nl;
    } cases[] = {
        {"", "FULLSCREEN", "Full screen", "Plein écran", "Volledig scherm"},
        {"PLAYER1", "GEN_1", "Boy", "Garçon", "Jongen"},
        {"PLAYER1", "SOUND", "Music", "Musique", "Muziek"},
        {"HELP", "NEXT", "Next page", "Page suivante", "Volgende pagina"},
        {"LEVELS", "LEVEL_1", "Level 1", "Niveau 1", "Level 1"},
        {"LEVEL_1", "PUZZLEBAG", "Puzzle bag 0/24", "Sac à puzzle 0/24", "Puzzelzak 0/24"},
    };
    createPlayer(2, QStringLiteral("Ann"));
    for (const auto& c : cases) {
        // An empty action stays on the title screen, which is where the test starts and where each
        // round ends.
        if (*c.screenAction)
            go(QString::fromLatin1(c.screenAction));
        items::gLabel* button = picture(QString::fromLatin1(c.button));
        ASSERT_NE(button, nullptr) << c.button;
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(button);
        ASSERT_NE(spoken, nullptr) << c.button;
        EXPECT_EQ(spoken->role(), QAccessible::Button) << c.button;
        // The same interface answers in whatever language the player has now.
        for (const auto& [language, name] : {std::pair{"EN", c.en}, {"FR", c.fr}, {"NL", c.nl}}) {
            // Only the language changes; the screen is not rebuilt and the interface is not
            // fetched again, so the name has to be worked out when it is asked for.
            service().language = QString::fromLatin1(language);
            EXPECT_EQ(spoken->text(QAccessible::Name), name) << c.button << " " << language;
        }
        // Back to English before moving on, so that the next screen is not built in Dutch.
        service().language = QStringLiteral("EN");
        go(QStringLiteral("BOOK"));
    }
}

TEST_F(AccessibleNamesTest, TheChestsAreNumberedAndTheTextButtonsNamedByTheirText) {
    createPlayer(2, QStringLiteral("Ann"));
    go(QStringLiteral("LEVEL_1"));
    QStringList chests;
    for (items::gLabel* l : screen()->findChildren<items::gLabel*>())
        if (l->objectName().startsWith(QLatin1String("CHEST_")))
            chests << QAccessible::queryAccessibleInterface(l)->text(QAccessible::Name);
    // Sorted because the order of the children is not the order of the numbers.
    chests.sort();
    EXPECT_EQ(chests, (QStringList{"Chest 1", "Chest 2", "Chest 3"}));

    QAccessibleInterface* back = QAccessible::queryAccessibleInterface(label("LEVELS"));
    EXPECT_EQ(back->text(QAccessible::Name), service().getText(QStringLiteral("menu.levels")));
    EXPECT_EQ(back->role(), QAccessible::Button);
}

TEST_F(AccessibleNamesTest, EveryButtonOfTheMenusHasAName) {
    createPlayer(2, QStringLiteral("Ann"));
    // Gives the achievements page an earned entry to name as well.
    dao().addAchievement(2, QStringLiteral("1"));
    for (const char* action :
         {"BOOK", "MAIN", "PROFILES", "PLAYER2", "PLAYER3", "SCORES", "ACHIEVEMENTS", "HELP",
          "STORY", "CREDITS", "LEVELS", "LEVEL_1", "PUZZLEBAG"}) {
        go(QString::fromLatin1(action));
        for (items::gLabel* l : screen()->findChildren<items::gLabel*>()) {
            // A label without a listener does nothing when clicked, so it needs no name as a
            // button.
            if (!l->listener())
                continue;
            const QString name = QAccessible::queryAccessibleInterface(l)->text(QAccessible::Name);
            EXPECT_FALSE(name.isEmpty()) << action << ": " << l->objectName().toStdString();
        }
    }
}
