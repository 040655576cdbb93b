/*
 * Drives the title screen inside the running program: the tests click labels by their action, then
 * check the screen, the service and the store behind it. Changing a setting or language replaces
 * the Book, so screens and labels are looked up again after each such step. The tests about a
 * damaged or unusable store take the window down, spoil the files and start the program anew,
 * because the trouble is met at the start. Notes are then expected on the Book that comes up.
 */
#include "MenuFixture.h"

#include "layout/items/gDialog.h"
#include "layout/items/gTextZone.h"
#include "layout/menu/Book.h"
#include "layout/menu/DamagedNote.h"
#include "layout/menu/StoreNote.h"
#include "services/AppService.h"
#include "util/db/Database.h"

#include <QDir>
#include <QFile>

#include <QTimer>

#include <functional>

using namespace menu_test;

namespace {

class BookTest : public MenuFixture {
protected:
    // Fetched anew at each use, because a toggled setting puts another Book in place of the old
    // one.
    menu::Book* book() { return screenAs<menu::Book>(); }

    // The 20 x 20 check box of a setting, or its caption.
    items::gLabel* part(const QString& action, bool box) {
        // The box and the caption share one action, so only the width tells them apart: the box is
        // 20 wide, a caption such as "FULLSCREEN" 160. Null means that no label with this action
        // has the wanted shape.
        for (items::gLabel* l : labelsOf(screen(), action))
            if ((l->width() == 20) == box)
                return l;
        return nullptr;
    }

    // Compares the box's picture with the tick, so any other picture counts as not ticked. The
    // setting must have a box on the current screen, as the result of part is used unchecked.
    bool boxTicked(const QString& action) {
        const auto tick = service().images.getIcon(QStringLiteral("tick_"));
        EXPECT_TRUE(tick.has_value());
        return samePicture(part(action, true)->icon(), tick);
    }
};

} // namespace

TEST_F(BookTest, ExitAsksAndNoKeepsTheBook) {
    menu::Book* start = book();
    ASSERT_NE(start, nullptr);
    // isVisibleTo asks whether the dialog would show if the Book did, so the answer does not
    // depend on the window being on the screen.
    EXPECT_FALSE(start->exitDialog()->isVisibleTo(start));
    click(QStringLiteral("EXIT"));
    EXPECT_TRUE(start->exitDialog()->isVisibleTo(start));
    click(QStringLiteral("NO"));
    EXPECT_FALSE(start->exitDialog()->isVisibleTo(start));
    // Saying no keeps the very same Book, unlike a setting, which builds a new one.
    EXPECT_EQ(screen(), start);

    // Any other label also puts the question away.
    click(QStringLiteral("EXIT"));
    click(QStringLiteral("MAIN"));
    EXPECT_STREQ(screen()->metaObject()->className(), "menu::Main");
}

TEST_F(BookTest, ExitYesEndsTheProgramWithStatusZero) {
    // In this style the child process runs the test afresh from the start, with a window of its
    // own, instead of carrying on from a fork of this one.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // YES is clicked from a timer so that the event loop is already running: a quit asked for
    // before exec has no effect. If the click does not end the loop, the second timer does after
    // five seconds with status 3, which fails the test instead of hanging it. The loop's own
    // result becomes the exit status.
    EXPECT_EXIT(
        {
            click(QStringLiteral("EXIT"));
            QTimer::singleShot(0, [this] { click(QStringLiteral("YES")); });
            QTimer::singleShot(5000, [] { QCoreApplication::exit(3); });
            std::exit(QCoreApplication::exec());
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(BookTest, BothPartsOfASettingToggleItStoreItAndRebuildTheBook) {
    // Each setting is toggled twice, by its box and then by its caption, so it ends where it
    // began, and both directions are covered whatever the starting state.
    const struct {
        const char* action;
        bool box;
    } cases[] = {{"MOUSE", true}, {"MOUSE", false}, {"FULLSCREEN", true}, {"FULLSCREEN", false}};
    for (const auto& c : cases) {
        const QString action = QString::fromLatin1(c.action);
        const bool mouse = action == QLatin1String("MOUSE");
        const bool before = mouse ? service().customMouse : service().fullScreen;
        EXPECT_EQ(boxTicked(action), before) << c.action;
        // Kept only to compare addresses. After the click this screen has been replaced, so it
        // must not be used any more.
        QWidget* old = screen();
        items::gLabel* target = part(action, c.box);
        ASSERT_NE(target, nullptr);
        QTest::mouseClick(target, Qt::LeftButton);
        settle();

        ASSERT_NE(book(), nullptr);
        EXPECT_NE(screen(), old) << "a new Book shows the new state";
        const bool after = mouse ? service().customMouse : service().fullScreen;
        EXPECT_EQ(after, !before) << c.action;
        // Asks the store itself, since the service could hold the new value without having saved
        // it.
        EXPECT_EQ(mouse ? dao().isCustomMouse() : dao().isFullScreen(), after) << c.action;
        EXPECT_EQ(boxTicked(action), after) << c.action;
    }
}

TEST_F(BookTest, AWindowLiftsTheLayout) {
    // Read once and used for both modes. The title and the exit button are given in plain window
    // coordinates, while the other places are counted from this offset.
    const int oy = service().y0;
    const struct {
        bool fullScreen;
        // The lift is not one common shift. From full screen to window the way in goes up 25 (578
        // to 553), the title 10, the exit button 30 and also 10 to the left, and the mouse caption
        // 28 while its box goes up 25.
        QRect enter, title, exit, screenBox, screenCaption, mouseBox, mouseCaption;
    } cases[] = {
        {true,
         {430, oy + 578, 190, 45},
         {120, 30, 800, 200},
         {830, 720, 190, 45},
         {26, oy + 654, 20, 20},
         {54, oy + 647, 160, 36},
         {26, oy + 678, 20, 20},
         {54, oy + 672, 160, 36}},
        {false,
         {430, oy + 553, 190, 45},
         {120, 20, 800, 200},
         {820, 690, 190, 45},
         {26, oy + 629, 20, 20},
         {54, oy + 622, 160, 36},
         {26, oy + 653, 20, 20},
         {54, oy + 644, 160, 36}},
    };
    for (const auto& c : cases) {
        // Toggles only when the mode differs, so the table works from either starting mode.
        if (service().fullScreen != c.fullScreen)
            go(QStringLiteral("FULLSCREEN"));
        ASSERT_EQ(service().fullScreen, c.fullScreen);
        ASSERT_NE(book(), nullptr);
        EXPECT_EQ(label(QStringLiteral("MAIN"))->geometry(), c.enter);
        // The title picture is looked up by its place, so a wrong position shows as a missing
        // label.
        EXPECT_NE(labelAt(screen(), c.title), nullptr) << "title picture";
        EXPECT_EQ(label(QStringLiteral("EXIT"))->geometry(), c.exit);
        EXPECT_EQ(part(QStringLiteral("FULLSCREEN"), true)->geometry(), c.screenBox);
        EXPECT_EQ(part(QStringLiteral("FULLSCREEN"), false)->geometry(), c.screenCaption);
        EXPECT_EQ(part(QStringLiteral("MOUSE"), true)->geometry(), c.mouseBox);
        EXPECT_EQ(part(QStringLiteral("MOUSE"), false)->geometry(), c.mouseCaption);
    }
}

TEST_F(BookTest, ADamagedProgressFileIsToldOnceWithWhereItWasKept) {
    EXPECT_EQ(book()->damagedNote(), nullptr) << "nothing to tell on a fresh start";
    // The running program has to go before its store is overwritten, and only a new start will
    // meet the damage.
    window.reset();
    const QString store = home->databaseFolder() + QStringLiteral("/cindermoor.db");
    {
        // The file is closed at the end of this block, so the bytes are written out before the
        // next start reads them.
        QFile spoilt(store);
        ASSERT_TRUE(spoilt.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // 8192 bytes of "x" lack the header every SQLite file begins with, so this cannot be
        // opened as a database.
        spoilt.write(QByteArray(8192, 'x'));
    }
    const auto keptFiles = [this] {
        QStringList files =
            QDir(home->databaseFolder())
                .entryList({QStringLiteral("cindermoor.db.damaged-*")}, QDir::Files);
        // SQLite's side files carry the store's name plus an ending and so match the pattern too.
        // Without them, one damaged store counts as one file.
        files.removeIf([](const QString& f) { return f.endsWith("-wal") || f.endsWith("-shm"); });
        return files;
    };

    window = std::make_unique<cindermoor::Start>();
    ASSERT_NE(book(), nullptr);
    menu::DamagedNote* note = book()->damagedNote();
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isVisibleTo(book()));
    const QStringList kept = keptFiles();
    ASSERT_EQ(kept.size(), 1);
    QString shown = note->place()->text();
    // The shown path contains zero-width spaces, which are invisible but would make the comparison
    // fail.
    shown.remove(QChar(0x200B));
    EXPECT_EQ(shown, QDir::toNativeSeparators(home->databaseFolder() + '/' + kept[0]));
    EXPECT_TRUE(note->geometry().bottom() < label(QStringLiteral("MAIN"))->geometry().top())
        << "the way into the game stays free";

    click(QStringLiteral("CLOSENOTE"));
    EXPECT_FALSE(note->isVisibleTo(book()));
    EXPECT_NE(book(), nullptr);

    // Told once: neither the next title screen of this run nor the next start says it again.
    go(QStringLiteral("MAIN"));
    go(QStringLiteral("BOOK"));
    ASSERT_NE(book(), nullptr);
    EXPECT_EQ(book()->damagedNote(), nullptr);
    window.reset();
    window = std::make_unique<cindermoor::Start>();
    ASSERT_NE(book(), nullptr);
    EXPECT_EQ(book()->damagedNote(), nullptr);
    // The later starts must neither set aside another file nor remove the one already kept.
    EXPECT_EQ(keptFiles(), kept);
}

TEST_F(BookTest, ALanguageSwitchSpeaksItAtOnceAndKeepsIt) {
    // Each language is offered in its own name, whatever the game speaks now.
    for (const auto& [code, name] :
         {std::pair{"EN", "English"}, {"FR", "Français"}, {"NL", "Nederlands"}}) {
        items::gLabel* caption =
            part(QStringLiteral("LANGUAGE_") + QString::fromLatin1(code), false);
        ASSERT_NE(caption, nullptr) << code;
        // The names are written in UTF-8, and "Français" would come out garbled if read as
        // Latin-1.
        EXPECT_EQ(caption->text(), QString::fromUtf8(name));
        // A press on a language, or beside it, never reaches a display setting.
        for (const char* setting : {"FULLSCREEN", "MOUSE"})
            for (const bool box : {true, false})
                for (const bool languageBox : {true, false})
                    EXPECT_FALSE(part(QString::fromLatin1(setting), box)
                                     ->geometry()
                                     .intersects(part(QStringLiteral("LANGUAGE_") +
                                                          QString::fromLatin1(code),
                                                      languageBox)
                                                     ->geometry()))
                        << code << " " << setting;
    }
    // Each step picks a language other than the one before, so a new Book and a moved tick are due
    // every time. The last step returns to English, and both captions and a box are pressed along
    // the way.
    const struct {
        const char* code;
        bool box;
        const char* enter; // the way in, as the rebuilt title says it
    } cases[] = {{"FR", false, "Entrer"}, {"NL", true, "Naar binnen"}, {"EN", false, "Enter"}};
    for (const auto& c : cases) {
        const QString action = QStringLiteral("LANGUAGE_") + QString::fromLatin1(c.code);
        QWidget* old = screen();
        items::gLabel* target = part(action, c.box);
        ASSERT_NE(target, nullptr) << c.code;
        QTest::mouseClick(target, Qt::LeftButton);
        settle();
        ASSERT_NE(book(), nullptr);
        EXPECT_NE(screen(), old) << c.code;
        EXPECT_EQ(service().language, QString::fromLatin1(c.code));
        // The service speaks the language now, and the store has to hold it for the next start.
        EXPECT_EQ(dao().language(), QString::fromLatin1(c.code));
        EXPECT_EQ(label(QStringLiteral("MAIN"))->text(), QString::fromUtf8(c.enter));
        // Goes through all offered languages, so the tick must also have left the previous one.
        for (const services::Language& l : service().offeredLanguages())
            EXPECT_EQ(boxTicked(QStringLiteral("LANGUAGE_") + l.code), l.code == c.code)
                << c.code << " " << l.code.toStdString();
    }
}

// A store that cannot be opened (its folder cannot be made) or whose folder cannot be
// locked against a second copy: the title says so with the folder, the way in waits for
// the player's choice, and playing without saving plays on a store of its own that
// leaves the disk as it was.
TEST_F(BookTest, AStoreThatCannotBeOpenedIsToldAndThePlayerMayPlayWithoutSaving) {
    EXPECT_EQ(book()->storeNote(), nullptr) << "nothing to tell on a fresh start";
    const struct {
        const char* name;
        const char* told;
        // Returns nothing because the ASSERT macros need a void function. A failed one leaves only
        // this lambda, not the test.
        std::function<void(const QString& folder)> spoil;
    } cases[] = {
        {"a folder that cannot be locked", "store.unlocked",
         [](const QString&) { db::Database::keepOffTheDisk(QStringLiteral("cannot lock")); }},
        {"a file where the folder should be", "store.told",
         [](const QString& folder) {
             // A plain file now has the folder's name, so the folder can no longer be made.
             ASSERT_TRUE(QDir(folder).removeRecursively());
             QFile in(folder);
             ASSERT_TRUE(in.open(QIODevice::WriteOnly));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        window.reset();
        c.spoil(home->databaseFolder());
        // Taken after the spoiling and before the start, so that it holds the damage itself but
        // nothing the program might add.
        const QStringList before = QDir(home->path()).entryList(QDir::AllEntries | QDir::Hidden);
        window = std::make_unique<cindermoor::Start>();
        ASSERT_NE(book(), nullptr);
        menu::StoreNote* note = book()->storeNote();
        ASSERT_NE(note, nullptr);
        EXPECT_TRUE(note->isVisibleTo(book()));
        QString shown = note->told()->text();
        // As with the damaged note, the zero-width spaces go before the text is compared.
        shown.remove(QChar(0x200B));
        EXPECT_EQ(shown, service()
                             .getText(QString::fromLatin1(c.told))
                             .arg(QDir::toNativeSeparators(home->databaseFolder())));
        // The way in stays hidden until the player has chosen, and comes back with the click on
        // UNSAVED.
        EXPECT_FALSE(label(QStringLiteral("MAIN"))->isVisibleTo(book()));

        click(QStringLiteral("UNSAVED"));
        EXPECT_FALSE(note->isVisibleTo(book()));
        ASSERT_TRUE(label(QStringLiteral("MAIN"))->isVisibleTo(book()));
        go(QStringLiteral("MAIN"));
        // Saves a player, makes it the default and loads it back, which proves that the substitute
        // store takes writes and answers reads. The load comes last because the service's profile
        // is filled from the store.
        services::ProfileMap slot = service().dao->getProfile(1);
        service().dao->saveProfile(slot, QStringLiteral("Tess"), 2);
        service().dao->setDefaultProfile(1);
        service().loadProfile();
        EXPECT_EQ(service().profile.value(QStringLiteral("name")), QStringLiteral("Tess"));
        EXPECT_EQ(QDir(home->path()).entryList(QDir::AllEntries | QDir::Hidden), before)
            << "nothing was written to the disk";
        window.reset();
        // This setting is static and outlasts the window, so it has to be undone before the next
        // case starts the program.
        db::Database::keepOffTheDisk(QString());
        // Clears away the file that the second case put in the folder's place.
        QFile::remove(home->databaseFolder());
    }
}
