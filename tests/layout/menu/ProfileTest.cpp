/*
 * Walks the player list and the profile editor through their labels, and checks after each step
 * what the widgets show, what the database holds and whom the service has logged in. Most tests
 * open an editor for a slot, change its field or switches, press that slot's LOGIN label and then
 * read the row again. Pressing LOGIN either opens a dialog and stays on the editor, or stores the
 * row and moves on to another screen. Changing screen lets the old one go, so editor and label
 * pointers have to be fetched again afterwards.
 */
#include "MenuFixture.h"

#include "layout/items/gDialog.h"
#include "layout/items/gTextFld.h"
#include "layout/menu/Profile.h"
#include "layout/menu/Profiles.h"

#include <QAction>
#include <QFocusEvent>
#include <QMenu>

#include <memory>

using namespace menu_test;

namespace {

// Adds the steps that the editor tests share. The slot number given to them is also the number in
// the PLAYER, LOGIN and DELETE actions.
class ProfileTest : public MenuFixture {
protected:
    // Performs the action on the listener instead of clicking a label, so it works from whichever
    // screen is current and also for slots without a label. A failed lookup is reported here, but
    // null is still returned. The pointer is good only until the next change of screen.
    menu::Profile* openEditor(int slot) {
        go(QStringLiteral("PLAYER%1").arg(slot));
        auto* editor = screenAs<menu::Profile>();
        EXPECT_NE(editor, nullptr);
        return editor;
    }

    // Sends the event straight to the widget. The fixture does not show its window, so real focus
    // cannot be relied on, yet the field's reaction to gaining focus must run.
    static void focus(QWidget* w) {
        QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
        QCoreApplication::sendEvent(w, &in);
    }

    // Types a new nickname into the editor's field, replacing what it holds.
    static void enterName(menu::Profile* editor, const QString& name) {
        // The focus comes first, as it would for a player, and takes away the "?" of a free slot.
        // A name that was already stored stays on focus, so clear() is what makes the typed text
        // replace it and not join it.
        focus(editor->nameField());
        editor->nameField()->clear();
        type(editor->nameField(), name);
    }

    // Reads the row from the database each time, not the profile the service holds, so it shows
    // what was really saved. A free slot reads as "?".
    QString storedName(int slot) { return dao().getProfile(slot).value(QStringLiteral("name")); }
};

} // namespace

// With no player yet, asking for the levels leads to the player list.
TEST_F(ProfileTest, AFreshListShowsNineFreeSlotsAndTheGuide) {
    go(QStringLiteral("LEVELS"));
    auto* list = screenAs<menu::Profiles>();
    ASSERT_NE(list, nullptr);
    for (int slot = 1; slot <= 9; ++slot) {
        items::gLabel* entry = label(QStringLiteral("PLAYER%1").arg(slot));
        ASSERT_NE(entry, nullptr) << slot;
        EXPECT_EQ(entry->text(), QStringLiteral("?"));
        // The rows are 40 apart and 35 high, which leaves gaps of 5: slot 1 starts at y0 + 135 and
        // slot 9 at y0 + 135 + 320 = y0 + 455.
        EXPECT_EQ(entry->geometry(),
                  QRect(service().x0 + 550, service().y0 + 135 + 40 * (slot - 1), 250, 35));
    }
    EXPECT_NE(labelAt(list, QRect(service().x0 + 656, service().y0 + 105, 36, 35)), nullptr)
        << "the guide points at the list";

    // This writes past the screen, so the list has to be opened anew before it can show the name.
    // One named player is enough for the guide to disappear.
    createPlayer(1, QStringLiteral("Ann"));
    go(QStringLiteral("PROFILES"));
    EXPECT_EQ(label(QStringLiteral("PLAYER1"))->text(), QStringLiteral("Ann"));
    EXPECT_EQ(labelAt(screen(), QRect(service().x0 + 656, service().y0 + 105, 36, 35)), nullptr);
}

// Follows one slot through two logins: the first save of a new player leads to the story, the next
// one to the main menu.
TEST_F(ProfileTest, CreatingAPlayerShowsTheStoryOnceThenTheMainMenu) {
    go(QStringLiteral("LEVELS"));
    click(QStringLiteral("PLAYER1"));
    auto* editor = screenAs<menu::Profile>();
    ASSERT_NE(editor, nullptr);
    EXPECT_NE(label(QStringLiteral("GEN_1")), nullptr);
    EXPECT_NE(label(QStringLiteral("GEN_2")), nullptr);
    // The delete label exists for a free slot too, but hidden. isVisibleTo() asks whether it would
    // show if the editor did; isVisible() would be false for everything here, as the window is not
    // shown.
    EXPECT_FALSE(label(QStringLiteral("DELETE1"))->isVisibleTo(editor));
    EXPECT_EQ(editor->nameField()->text(), QStringLiteral("?"));

    focus(editor->nameField());
    EXPECT_EQ(editor->nameField()->text(), QString()) << "a free slot's '?' goes on focus";
    // Typed in two parts to prove that the label follows the field while typing, not only on save.
    type(editor->nameField(), QStringLiteral("An"));
    EXPECT_EQ(editor->nameLabel()->text(), QStringLiteral("An"));
    type(editor->nameField(), QStringLiteral("n"));
    EXPECT_EQ(editor->nameLabel()->text(), QStringLiteral("Ann"));

    click(QStringLiteral("LOGIN1"));
    // The class name is compared as text, so the test needs no header for the story screen.
    EXPECT_STREQ(screen()->metaObject()->className(), "menu::Story");
    const services::ProfileMap stored = dao().getProfile(1);
    EXPECT_EQ(stored.value("name"), QStringLiteral("Ann"));
    EXPECT_EQ(stored.value("default"), QStringLiteral("Y"));
    // Splitting even an empty string gives one part, so 240 parts mean that a full sequence was
    // stored with the new player.
    EXPECT_EQ(stored.value("seq").split(',').size(), 240);
    EXPECT_EQ(service().profile.value("id"), QStringLiteral("1"));

    go(QStringLiteral("PROFILES"));
    click(QStringLiteral("PLAYER1"));
    editor = screenAs<menu::Profile>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->nameField()->text(), QStringLiteral("Ann"));
    EXPECT_TRUE(label(QStringLiteral("DELETE1"))->isVisibleTo(editor));
    EXPECT_EQ(label(QStringLiteral("GEN_1")), nullptr) << "the doll is chosen once";
    click(QStringLiteral("LOGIN1"));
    EXPECT_STREQ(screen()->metaObject()->className(), "menu::Main");
}

// The quoted samples belong here because apostrophes are dropped from a nickname: '?' in quotes
// comes down to a bare "?", and two apostrophes come down to nothing.
TEST_F(ProfileTest, SaveRefusesAnEmptyNickname) {
    // Also what only looks empty or free: blanks, a zero-width space, a joiner alone.
    for (const char* name :
         {"", "?", "          ", " \t ", "'?'", "''", " ?", "?\u200B", "\u200D", "\u3164"}) {
        // Opened again in each round, so that no text or dialog is left over from the name before.
        menu::Profile* editor = openEditor(2);
        ASSERT_NE(editor, nullptr);
        enterName(editor, QString::fromUtf8(name));
        click(QStringLiteral("LOGIN2"));
        ASSERT_EQ(screen(), editor) << "stays on the editor for [" << name << "]";
        EXPECT_TRUE(editor->profileDialog()->isVisibleTo(editor)) << name;
        EXPECT_EQ(storedName(2), QStringLiteral("?")) << name;
        click(QStringLiteral("CLOSE"));
        EXPECT_FALSE(editor->profileDialog()->isVisibleTo(editor));
    }
    // An id of -1 means that nobody is logged in: none of the refused saves made slot 2 the
    // current player.
    EXPECT_EQ(service().profile.value("id"), QStringLiteral("-1"));
}

// Characters that are no part of a name: controls, NUL, line breaks and the marks that
// turn the direction of the text, wherever they stand. Emoji joined by their joiner stay.
TEST_F(ProfileTest, SaveRefusesNicknamesWithControlCharacters) {
    // The sample with a NUL needs its length of 4 (A, NUL, n, n); without it the conversion would
    // stop after the A and the name would be a harmless one.
    const QString refused[] = {
        QStringLiteral("Ann\x01"),        QString::fromUtf16(u"A\0nn", 4),
        QStringLiteral("Ann\n"),          QStringLiteral("\tAnn"),
        QString::fromUtf16(u"Ann\u202E"), QString::fromUtf16(u"\u2066Ann\u2069"),
        QString::fromUtf16(u"An\u200Fn"), QString::fromUtf16(u"Ann\u2028"),
        QString::fromUtf16(u"Ann\u0085"), QString::fromUtf16(u"\u202AAnn"),
    };
    for (const QString& name : refused) {
        // Most of these characters are invisible in a test log, so the trace gives the bytes: the
        // name ending in a line break reads 416e6e0a.
        SCOPED_TRACE(name.toUtf8().toHex().toStdString());
        menu::Profile* editor = openEditor(2);
        ASSERT_NE(editor, nullptr);
        // As a paste or a drop would leave it: typing cannot enter most of these.
        editor->nameField()->setText(name);
        click(QStringLiteral("LOGIN2"));
        ASSERT_EQ(screen(), editor);
        EXPECT_TRUE(editor->profileDialog()->isVisibleTo(editor));
        EXPECT_EQ(storedName(2), QStringLiteral("?"));
        click(QStringLiteral("CLOSE"));
    }
    // The same joiner that is refused when it stands alone must survive between two emoji, since
    // removing it would split the one picture into two.
    const QString family = QString::fromUtf16(u"Bo\U0001F468\u200D\U0001F469");
    openEditor(2)->nameField()->setText(family);
    click(QStringLiteral("LOGIN2"));
    EXPECT_EQ(storedName(2), family);
}

// Names are compared in a reduced form. O'Neil loses its apostrophe and so meets ONeil, and the
// zero-width and full-width variants meet it as well.
TEST_F(ProfileTest, SaveRefusesAnotherPlayersNicknameButKeepsOnesOwn) {
    createPlayer(1, QStringLiteral("ONeil"));
    // With the story marked as seen, the save at the end of this test leads to the main menu and
    // not to the story.
    dao().setStorySeen(1);
    // Also as it looks: with an invisible character, in full-width letters.
    for (const char* name : {"ONeil", "O'Neil", "ONeil\u200B", "\uFEFFONeil", "ＯＮｅｉｌ"}) {
        menu::Profile* editor = openEditor(2);
        enterName(editor, QString::fromUtf8(name));
        click(QStringLiteral("LOGIN2"));
        ASSERT_EQ(screen(), editor) << name;
        EXPECT_TRUE(editor->nicknameDialog()->isVisibleTo(editor)) << name;
        // A taken name and an unusable name have separate dialogs, and only the one that fits may
        // open.
        EXPECT_FALSE(editor->profileDialog()->isVisibleTo(editor)) << name;
        EXPECT_EQ(storedName(2), QStringLiteral("?")) << name;
    }

    // Slot 1 holds the very name being saved, so the search for duplicates has to leave out the
    // slot that is being edited.
    openEditor(1);
    click(QStringLiteral("LOGIN1"));
    EXPECT_STREQ(screen()->metaObject()->className(), "menu::Main")
        << "saving one's own unchanged nickname is allowed";
}

TEST_F(ProfileTest, NicknamesAreStoredAndShownAsTyped) {
    // The limit of ten counts code points, not QString units: the ten emoji take 18 units and are
    // kept whole. Apostrophes vanish, while blanks at the ends, markup and other punctuation stay
    // as typed.
    const struct {
        const char* typed;
        const char* stored;
    } cases[] = {
        {"Zoë Ångström", "Zoë Ångstr"}, // cut at ten characters
        {"ñàéîõüçßøå", "ñàéîõüçßøå"},
        {"😀🐉🔥✨🎲😀🐉🔥✨🎲", "😀🐉🔥✨🎲😀🐉🔥✨🎲"},
        {"\"Q\" <b>&</b>", "\"Q\" <b>&</"},
        {"x'); DROP", "x); DROP"},
        {"' OR 1=1 -", " OR 1=1 -"},
        {"  Bo  ", "  Bo  "},
        {"%_\\;--", "%_\\;--"},
    };
    // Each case gets a slot of its own, so a name cannot pass because an earlier case left it
    // there. The step at the end of the loop goes from 9 back to 1, which keeps the slot valid if
    // the table grows.
    int slot = 1;
    for (const auto& c : cases) {
        menu::Profile* editor = openEditor(slot);
        ASSERT_NE(editor, nullptr);
        enterName(editor, QString::fromUtf8(c.typed));
        click(QStringLiteral("LOGIN%1").arg(slot));
        const QString expected = QString::fromUtf8(c.stored);
        EXPECT_EQ(storedName(slot), expected) << c.typed;
        go(QStringLiteral("PROFILES"));
        EXPECT_EQ(label(QStringLiteral("PLAYER%1").arg(slot))->text(), expected) << c.typed;
        slot = slot % 9 + 1;
    }
    EXPECT_EQ(dao().getProfiles().size(), 9) << "no statement went astray";
}

// The switches work on two levels: sound and picture change with the click, but the row in the
// database changes only with LOGIN.
TEST_F(ProfileTest, SwitchesActAtOnceAndAreStoredOnSave) {
    menu::Profile* editor = openEditor(3);
    ASSERT_EQ(service().sound.musicOn(), 1);
    const auto plain = service().images.getIcon(QStringLiteral("sound"));
    // For the switches, the icon name with a trailing underscore is the picture for off.
    const auto off = service().images.getIcon(QStringLiteral("sound_"));
    ASSERT_TRUE(plain && off);
    EXPECT_TRUE(samePicture(label(QStringLiteral("SOUND"))->icon(), plain));

    click(QStringLiteral("SOUND"));
    EXPECT_EQ(service().sound.musicOn(), 0) << "music follows the switch at once";
    EXPECT_TRUE(samePicture(label(QStringLiteral("SOUND"))->icon(), off));
    click(QStringLiteral("EFFECT"));
    EXPECT_EQ(service().sound.effectsOn(), 0);
    click(QStringLiteral("TIMED"));
    EXPECT_EQ(dao().getProfile(3).value("sound"), QStringLiteral("1")) << "nothing stored yet";

    // A free slot cannot be saved without a nickname, so one is needed before the switches can be
    // stored.
    enterName(editor, QStringLiteral("Quiet"));
    click(QStringLiteral("LOGIN3"));
    const services::ProfileMap stored = dao().getProfile(3);
    EXPECT_EQ(stored.value("sound"), QStringLiteral("0"));
    EXPECT_EQ(stored.value("effect"), QStringLiteral("0"));
    EXPECT_EQ(stored.value("timed"), QStringLiteral("0"));
}

TEST_F(ProfileTest, ShowMistakesIsOnForANewPlayerAndKeepsWhatIsSaved) {
    menu::Profile* editor = openEditor(5);
    const auto on = service().images.getIcon(QStringLiteral("mistakes"));
    const auto off = service().images.getIcon(QStringLiteral("mistakes_"));
    ASSERT_TRUE(on && off);
    // If both pictures were the same, the comparisons below would pass whatever the switch did.
    ASSERT_FALSE(samePicture(on, off));
    EXPECT_TRUE(samePicture(label(QStringLiteral("MISTAKES"))->icon(), on));

    click(QStringLiteral("MISTAKES"));
    EXPECT_TRUE(samePicture(label(QStringLiteral("MISTAKES"))->icon(), off));
    EXPECT_EQ(dao().getProfile(5).value("mistakes"), QStringLiteral("1")) << "stored on save only";
    enterName(editor, QStringLiteral("Vera"));
    click(QStringLiteral("LOGIN5"));
    services::ProfileMap stored = dao().getProfile(5);
    EXPECT_EQ(stored.value("mistakes"), QStringLiteral("0"));
    for (const char* other : {"sound", "effect", "timed"})
        EXPECT_EQ(stored.value(QLatin1String(other)), QStringLiteral("1")) << other;
    // getProfileInt() answers from the profile that is logged in, so this also shows that saving
    // made slot 5 current with its new values.
    EXPECT_EQ(service().getProfileInt(QStringLiteral("mistakes")), 0);

    // Saved players open with their own choice and can take it back.
    openEditor(5);
    EXPECT_TRUE(samePicture(label(QStringLiteral("MISTAKES"))->icon(), off));
    click(QStringLiteral("MISTAKES"));
    EXPECT_TRUE(samePicture(label(QStringLiteral("MISTAKES"))->icon(), on));
    click(QStringLiteral("LOGIN5"));
    EXPECT_EQ(dao().getProfile(5).value("mistakes"), QStringLiteral("1"));
    EXPECT_EQ(service().getProfileInt(QStringLiteral("mistakes")), 1);
}

// Runs for a free slot and for a named player, because the editor shows different controls for the
// two and the column has to fit in both.
TEST_F(ProfileTest, TheFourSwitchesStandInAColumnBetweenTheirHeadingAndSave) {
    for (int slot : {2, 6}) {
        SCOPED_TRACE(slot);
        if (slot == 6)
            createPlayer(6, QStringLiteral("Wim"));
        menu::Profile* editor = openEditor(slot);
        ASSERT_NE(editor, nullptr);
        // The heading and captions are found by the service's own text for their ids, so the test
        // does not depend on the language.
        const QRect heading =
            labelWithText(editor, service().getText(QStringLiteral("menu.settings")))->geometry();
        EXPECT_GT(heading.top(), editor->nameField()->geometry().bottom());
        QRect above = heading;
        const struct {
            const char* action;
            const char* textId;
        } rows[] = {{"TIMED", "menu.timed"},
                    {"SOUND", "menu.sound"},
                    {"EFFECT", "menu.effect"},
                    {"MISTAKES", "menu.mistakes"}};
        for (const auto& row : rows) {
            items::gLabel* button = label(QLatin1String(row.action));
            items::gLabel* caption =
                labelWithText(editor, service().getText(QLatin1String(row.textId)));
            ASSERT_TRUE(button && caption) << row.action;
            const QRect place = button->geometry();
            EXPECT_EQ(place.size(), QSize(40, 40)) << row.action;
            EXPECT_EQ(place.left(), label(QStringLiteral("TIMED"))->geometry().left());
            // QRect::bottom() is top + height - 1, so rows may touch but not overlap: a switch at
            // top 100 with height 40 has its bottom at 139, and the next may start at 140.
            EXPECT_GT(place.top(), above.bottom()) << row.action << " overlaps the row above";
            EXPECT_EQ(caption->geometry().top(), place.top()) << row.action;
            EXPECT_GT(caption->geometry().left(), place.right()) << row.action;
            above = place;
        }
        // At least 20 free pixels must remain: if the last switch ends at 439, the save label may
        // start at 460 but not at 459.
        EXPECT_LT(above.bottom(), label(QStringLiteral("LOGIN%1").arg(slot))->geometry().top() - 20)
            << "the save button keeps clear of the switches";
    }
}

// A new player starts with doll 1. Here the underscore marks the chosen button, unlike on the
// switches, where it marks off.
TEST_F(ProfileTest, GenderButtonsChooseTheDoll) {
    menu::Profile* editor = openEditor(4);
    const auto male = service().images.getIcon(QStringLiteral("male"));
    const auto maleChosen = service().images.getIcon(QStringLiteral("male_"));
    const auto femaleChosen = service().images.getIcon(QStringLiteral("female_"));
    const auto femaleDoll = service().images.getAvatarIcon(2, QStringLiteral("doll"));
    ASSERT_TRUE(male && maleChosen && femaleChosen && femaleDoll);
    EXPECT_TRUE(samePicture(label(QStringLiteral("GEN_1"))->icon(), maleChosen));

    click(QStringLiteral("GEN_2"));
    EXPECT_EQ(editor->doll(), 2);
    EXPECT_TRUE(samePicture(label(QStringLiteral("GEN_2"))->icon(), femaleChosen));
    // The choice is exclusive, so the button chosen before has to fall back to its plain picture.
    EXPECT_TRUE(samePicture(label(QStringLiteral("GEN_1"))->icon(), male));
    EXPECT_TRUE(samePicture(editor->dollLabel()->icon(), femaleDoll));

    enterName(editor, QStringLiteral("Fay"));
    click(QStringLiteral("LOGIN4"));
    EXPECT_EQ(dao().getProfile(4).value("doll_id"), QStringLiteral("2"));
}

TEST_F(ProfileTest, DeleteAsksFirst) {
    createPlayer(6, QStringLiteral("Gus"));
    // Gives the player something stored outside the profile, so that the test can see the gear go
    // with the player.
    dao().addGear(6, 1, QStringLiteral("helmet"));
    menu::Profile* editor = openEditor(6);
    click(QStringLiteral("DELETE6"));
    EXPECT_TRUE(editor->deleteDialog()->isVisibleTo(editor));
    click(QStringLiteral("NO"));
    EXPECT_FALSE(editor->deleteDialog()->isVisibleTo(editor));
    EXPECT_EQ(screen(), editor);
    EXPECT_EQ(storedName(6), QStringLiteral("Gus"));

    click(QStringLiteral("DELETE6"));
    click(QStringLiteral("YES"));
    EXPECT_STREQ(screen()->metaObject()->className(), "menu::Profiles");
    EXPECT_EQ(label(QStringLiteral("PLAYER6"))->text(), QStringLiteral("?"));
    EXPECT_EQ(storedName(6), QStringLiteral("?"));
    EXPECT_EQ(dao().getProfileGear(6).size(), 0);
    // createPlayer() had logged slot 6 in. Deleting that player must also reset the profile held
    // by the service, or it would still name a player who no longer exists.
    EXPECT_EQ(service().profile.value("id"), QStringLiteral("-1")) << "the current player is gone";
}

TEST_F(ProfileTest, EditorOpensForAnyProfileState) {
    createPlayer(7, QStringLiteral("Hal"));
    // Lists cut short or missing must not break the screens that read them.
    sql(QStringLiteral("UPDATE PROFILES SET SEQ = '1,2', PRC = '', CMP = 'gold', BOSS = '1', "
                       "FND = '', PUZZ = '1' WHERE PRF_ID = 7"));
    // The statement changed only the database; the service must read the row again before the
    // screens can meet the damaged lists.
    service().loadProfile();
    for (const char* action : {"PLAYER7", "PLAYER8", "PLAYER42", "MAIN", "ACHIEVEMENTS", "SCORES",
                               "PUZZLEBAG", "STORY", "HELP", "HELP5"}) {
        go(QString::fromLatin1(action));
        ASSERT_NE(screen(), nullptr) << action;
        EXPECT_TRUE(QString::fromLatin1(screen()->metaObject()->className()).startsWith("menu::"))
            << action;
    }
    // The loop ended on a help page, so an editor found after the next step was opened by that
    // step.
    EXPECT_EQ(screenAs<menu::Profile>(), nullptr);
    go(QStringLiteral("PLAYER42"));
    ASSERT_NE(screenAs<menu::Profile>(), nullptr) << "a slot the database lacks opens as free";
    EXPECT_EQ(screenAs<menu::Profile>()->nameField()->text(), QStringLiteral("?"));
}

// The name field's right-click menu is the game's, in the player's language.
TEST_F(ProfileTest, TheNameFieldsMenuSpeaksThePlayersLanguage) {
    menu::Profile* editor = openEditor(1);
    ASSERT_NE(editor, nullptr);
    // The menu is built but never popped up, so nothing else would delete it; the pointer takes
    // care of that.
    const std::unique_ptr<QMenu> menu(editor->nameField()->createMenu());
    ASSERT_NE(menu, nullptr);
    QStringList words;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator())
            words << action->text();
    QStringList expected;
    for (const char* id : {"field.cut", "field.copy", "field.paste", "field.selectall"})
        expected << service().getText(QString::fromLatin1(id));
    // Compares the order as well as the words.
    EXPECT_EQ(words, expected);
    EXPECT_EQ(menu->font(), service().font(16));
}
