/*
 * Checks the main menu and the play button it shares with the story and help screens, for no
 * player, a new one and one who has begun. A test prepares its player in the store, by
 * createPlayer and plain SQL, then has the service load the profile again before it opens the
 * screen. That order matters, because SQL goes past the service, which would otherwise still hold
 * the old values. Labels are then found by action, by text or by their place relative to the
 * service's x0 and y0.
 */
#include "MenuFixture.h"

#include "layout/items/gTextZone.h"
#include "layout/menu/DamagedNote.h"
#include "layout/menu/Main.h"
#include "services/AppService.h"

#include <QLocale>

using namespace menu_test;

namespace {

// Nobody leaves the store without a player, New creates one and no more, and Started also sets the
// STARTED flag.
enum class Player { Nobody, New, Started };

struct FirstEntryCase {
    const char* action; // the screen that carries the play button
    Player player;
    const char* textId;
};

// Takes WithParamInterface and not TestWithParam, since MenuFixture already brings in
// ::testing::Test and a second copy of that base would be ambiguous.
class FirstEntryTest : public MenuFixture, public ::testing::WithParamInterface<FirstEntryCase> {};

} // namespace

TEST_P(FirstEntryTest, PlayButtonStartsOrContinues) {
    const FirstEntryCase c = GetParam();
    if (c.player != Player::Nobody)
        createPlayer(2, QStringLiteral("Ann"));
    if (c.player == Player::Started) {
        sql(QStringLiteral("UPDATE PROFILES SET STARTED = 'Y' WHERE PRF_ID = 2"));
        // The flag was changed behind the service's back, so the profile has to be read again
        // before the screen chooses its text.
        service().loadProfile();
    }
    go(QString::fromLatin1(c.action));
    items::gLabel* play = label(QStringLiteral("LEVELS"));
    ASSERT_NE(play, nullptr);
    const QString expected = service().getText(QString::fromLatin1(c.textId));
    // If the text were missing, an empty button would equal an empty expectation and the test
    // would prove nothing.
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(play->text(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    MainStoryTutorial, FirstEntryTest,
    ::testing::Values(FirstEntryCase{"MAIN", Player::Nobody, "menu.start"},
                      FirstEntryCase{"MAIN", Player::New, "menu.start"},
                      FirstEntryCase{"MAIN", Player::Started, "menu.continiue"},
                      FirstEntryCase{"STORY", Player::Nobody, "menu.start"},
                      FirstEntryCase{"STORY", Player::Started, "menu.continiue"},
                      FirstEntryCase{"HELP", Player::New, "menu.start"},
                      FirstEntryCase{"HELP", Player::Started, "menu.continiue"}));

TEST_F(MenuFixture, MainWelcomesNobodyAndOffersANewPlayer) {
    go(QStringLiteral("MAIN"));
    auto* main = screenAs<menu::Main>();
    ASSERT_NE(main, nullptr);
    // The doll belongs to a player, so there is none here. The next test, with a player, expects
    // one.
    EXPECT_EQ(main->doll(), nullptr);
    // The menu entry and the welcome panel's "new player" both lead to the list.
    const auto toList = labelsOf(main, QStringLiteral("PROFILES"));
    ASSERT_EQ(toList.size(), 2);
    EXPECT_NE(labelWithText(main, service().getText(QStringLiteral("menu.new"))), nullptr);
    EXPECT_NE(labelWithText(main, service().getText(QStringLiteral("menu.welcome"))), nullptr);

    click(QStringLiteral("PROFILES"));
    EXPECT_STREQ(screen()->metaObject()->className(), "menu::Profiles");
}

TEST_F(MenuFixture, MainShowsThePlayersTotals) {
    // The score's thousands separators follow the default locale, so it is fixed here. It applies
    // to the whole process and is put back at the end of the test.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    createPlayer(4, QStringLiteral("Bea"));
    // 3725 seconds are 1 hour (3600), 2 minutes (120) and 5 seconds, shown as 1:02:05.
    sql(QStringLiteral("UPDATE PROFILES SET SCORE = 1234567, PLAYTIME = 3725 WHERE PRF_ID = 4"));
    service().loadProfile();
    go(QStringLiteral("MAIN"));
    auto* main = screenAs<menu::Main>();
    ASSERT_NE(main, nullptr);
    EXPECT_NE(main->doll(), nullptr);
    // With a player the welcome panel's "new player" is gone and only the menu entry still leads
    // to the list.
    EXPECT_EQ(labelsOf(main, QStringLiteral("PROFILES")).size(), 1);

    const int x0 = service().x0, y0 = service().y0;
    const auto textAt = [&](int x, int y, int w, int h) {
        items::gLabel* l = labelAt(main, QRect(x0 + x, y0 + y, w, h));
        // A missing label gives a text of its own, so that it cannot pass for an empty one and the
        // failure message names the cause.
        return l ? l->text() : QStringLiteral("<none>");
    };
    EXPECT_EQ(textAt(266, 100, 250, 50), QStringLiteral("Bea"));
    EXPECT_EQ(textAt(545, 468, 150, 20), QStringLiteral("1,234,567"));
    EXPECT_EQ(textAt(665, 468, 150, 20), QStringLiteral("1:02:05"));
    EXPECT_EQ(textAt(560, 410, 250, 30),
              service().getText(QStringLiteral("menu.completed")) + QStringLiteral(" 0%"));
    QLocale::setDefault(QLocale::c());
}

TEST_F(MenuFixture, MenuEntriesLeadToTheirScreens) {
    createPlayer(1, QStringLiteral("Cy"));
    const struct {
        const char* action;
        const char* screen;
    } cases[] = {{"ACHIEVEMENTS", "menu::Achievements"},
                 {"PROFILES", "menu::Profiles"},
                 {"SCORES", "menu::HighScores"},
                 {"HELP", "menu::Tutorial"},
                 {"STORY", "menu::Story"},
                 {"CREDITS", "menu::Credits"},
                 {"BOOK", "menu::Book"}};
    for (const auto& c : cases) {
        // Every round starts again from the main menu, because the click before it has led away.
        go(QStringLiteral("MAIN"));
        click(QString::fromLatin1(c.action));
        // The class name is compared exactly and shows in the message which screen came up
        // instead.
        EXPECT_STREQ(screen()->metaObject()->className(), c.screen) << c.action;
    }
}

// A player with a damaged figure is greeted as ever, with that figure at nothing, and is
// told once which part could not be read; the other players keep their scores.
TEST_F(MenuFixture, MainTellsOnceWhichPartOfThePlayerWasDamaged) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    createPlayer(3, QStringLiteral("Cy"));
    sql(QStringLiteral("UPDATE PROFILES SET SCORE = 800 WHERE PRF_ID = 3"));
    createPlayer(4, QStringLiteral("Bea"));
    // The score is 2^63 - 1, the largest number an SQLite integer can hold, and is expected to be
    // treated as unreadable. The playing time beside it is sound and must still show as 1:02:05.
    sql(QStringLiteral(
        "UPDATE PROFILES SET SCORE = 9223372036854775807, PLAYTIME = 3725 WHERE PRF_ID = 4"));
    service().loadProfile();
    go(QStringLiteral("MAIN"));
    auto* main = screenAs<menu::Main>();
    ASSERT_NE(main, nullptr);
    const int x0 = service().x0, y0 = service().y0;
    const auto textAt = [&](int x, int y, int w, int h) {
        items::gLabel* l = labelAt(main, QRect(x0 + x, y0 + y, w, h));
        return l ? l->text() : QStringLiteral("<none>");
    };
    EXPECT_EQ(textAt(266, 100, 250, 50), QStringLiteral("Bea"));
    EXPECT_EQ(textAt(545, 468, 150, 20), QStringLiteral("0"));
    EXPECT_EQ(textAt(665, 468, 150, 20), QStringLiteral("1:02:05"));
    menu::DamagedNote* note = main->damagedNote();
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isVisibleTo(main));
    // Here the note's place names the damaged part of the player, where the title screen's note
    // gives a file path.
    EXPECT_EQ(note->place()->text(), service().getText(QStringLiteral("damaged.field.score")));
    click(QStringLiteral("CLOSENOTE"));
    EXPECT_FALSE(note->isVisibleTo(main));

    // Leaving and returning builds a new main menu, which must not bring the note back.
    go(QStringLiteral("SCORES"));
    go(QStringLiteral("MAIN"));
    ASSERT_NE(screenAs<menu::Main>(), nullptr);
    EXPECT_EQ(screenAs<menu::Main>()->damagedNote(), nullptr) << "told once";
    const db::RowSet scores = service().dao->getHighScores();
    ASSERT_EQ(scores.size(), 2);
    // Cy leads with 800 although the number stored for Bea is far larger, so a damaged score must
    // not win the list. Bea still keeps her row, hence the two entries.
    EXPECT_EQ(scores.get(0).get("NAME"), QStringLiteral("Cy"));
    EXPECT_EQ(scores.get(0).get("SCORE"), QStringLiteral("800"));
    QLocale::setDefault(QLocale::c());
}
