/*
 * Exercises the export of a player to a file and the import into a slot, with the editor driven by
 * clicks and the file dialog mostly replaced by a chooser that returns a prepared path. An import
 * test typically encodes a champion, writes the bytes to disk, points the chooser there, clicks
 * IMPORT and reads the database back. Where nothing may change, playerTables() is taken before and
 * after. The chooser belongs to PlayerFileDialog itself and not to a test, so it is set before the
 * click and cleared in TearDown().
 */
#include "MenuFixture.h"

#include "layout/items/gDialog.h"
#include "layout/items/gTextZone.h"
#include "layout/menu/PlayerFileDialog.h"
#include "layout/menu/Profile.h"
#include "services/PlayerFile.h"
#include "support/PlayerRecords.h"
#include "util/console/Console.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

using namespace menu_test;
using menu::PlayerFileDialog;

namespace {

class PlayerTransferTest : public MenuFixture {
protected:
    void TearDown() override {
        // The chooser would otherwise outlive the test. One of them captures local variables by
        // reference, and a later call would then reach variables that no longer exist.
        PlayerFileDialog::setChooser({});
        MenuFixture::TearDown();
    }

    // The file dialog answers with this path (empty: the player cancels).
    void answerWith(const QString& path) {
        // The path is captured by value, since the chooser runs long after this function has
        // returned.
        PlayerFileDialog::setChooser(
            [path](PlayerFileDialog::Purpose, const QString&) { return path; });
    }

    // Gives null when the action led to another screen, which is why callers assert on the result
    // before using it.
    menu::Profile* openEditor(int slot) {
        go(QStringLiteral("PLAYER%1").arg(slot));
        return screenAs<menu::Profile>();
    }

    // Every row of the players' tables, to see that nothing changed.
    QStringList playerTables() {
        // Each row becomes one line of text, prefixed with its table so that equal rows of two
        // tables stay distinct.
        QStringList rows;
        for (const char* table :
             {"PROFILES", "AVATAR_PROFILE", "ACHIEVEMENTS", "PUZZLEPIECES", "FREE_BESTS"})
            for (const db::Row& r :
                 dao().database().query(QStringLiteral("SELECT * FROM ") + QLatin1String(table)))
                rows << QLatin1String(table) + QStringLiteral(": ") +
                            QStringList(r.toMap().values()).join('|');
        // The SELECT has no ORDER BY, so the rows may come in a different order next time. Sorting
        // makes two snapshots equal whenever they hold the same rows.
        rows.sort();
        return rows;
    }

    // The campaign's player, stored in the slot the way the game stores one.
    services::PlayerRecord storeChampion(int slot, const QString& name) {
        // Gear and skins are read from the game's own tables, so the record names things that this
        // database knows. The record is returned as well as stored, for comparison with what an
        // import later reads back.
        QList<int> gear;
        for (const db::Row& r : dao().database().query(
                 QStringLiteral("SELECT GEAR_ID FROM AVATAR_GEAR WHERE DOLL_ID = 2")))
            gear << r.get(QStringLiteral("GEAR_ID")).toInt();
        QStringList skins;
        for (const db::Row& r :
             dao().database().query(QStringLiteral("SELECT DISTINCT LVL_SKIN FROM BOSS")))
            skins << r.get(QStringLiteral("LVL_SKIN"));
        const services::PlayerRecord p = testing_support::fullCampaign(name, gear, skins);
        dao().storePlayer(p, slot, 0);
        return p;
    }

    QString noticeText(menu::Profile* editor) {
        // isVisibleTo() asks whether the dialog would show if the editor did, so the answer does
        // not depend on the window being on display. A hidden dialog gives a marker text, which
        // makes a failed comparison readable.
        return editor->noticeDialog()->isVisibleTo(editor)
                   ? editor->noticeDialog()->message()->text()
                   : QStringLiteral("(no notice)");
    }

    // A player file written here, for the bad-file cases to spoil.
    QByteArray goodFile(const QString& name) {
        return services::PlayerFile::encode(storeChampionElsewhere(name));
    }

    // Slot 9 serves as scratch space: the player is stored there and reset at once, so no namesake
    // is left behind to disturb the import. Tests call this before their first playerTables()
    // snapshot, which therefore includes whatever the reset leaves in the slot.
    services::PlayerRecord storeChampionElsewhere(const QString& name) {
        const services::PlayerRecord p = storeChampion(9, name);
        dao().resetProfile(9);
        return p;
    }

    // Kept apart from the data home, so an exported file is still there after the first test swaps
    // one home for another.
    QTemporaryDir files;
};

// The file is closed when f goes out of scope, so the bytes are on disk before the caller clicks.
// A failed assertion ends this helper but not the test that called it.
void write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

TEST_F(PlayerTransferTest, AChampionTravelsToAFreeSlotOfAnotherComputer) {
    const services::PlayerRecord champion = storeChampion(1, QStringLiteral("Ysolde"));
    createPlayer(2, QStringLiteral("Bram")); // the current player, who stays so
    const QString path = files.filePath(QStringLiteral("Ysolde.cindermoor-player"));
    QString offered;
    PlayerFileDialog::setChooser([&](PlayerFileDialog::Purpose purpose, const QString& name) {
        EXPECT_EQ(purpose, PlayerFileDialog::Purpose::Save);
        offered = name;
        return path;
    });
    // Slot 1 is edited while slot 2 is the current player. An export that took the current player
    // would offer Bram's name and fail below.
    menu::Profile* editor = openEditor(1);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->transferButton()->objectName(), QStringLiteral("EXPORT"));
    click(QStringLiteral("EXPORT"));
    EXPECT_EQ(offered, QStringLiteral("Ysolde.cindermoor-player"));
    EXPECT_EQ(noticeText(editor), service().getText(QStringLiteral("transfer.saved")));
    ASSERT_TRUE(QFile::exists(path));

    // Another computer: a database of its own with two players already.
    window.reset();
    // The old window is closed before its data home goes, as in TearDown(), and the new window is
    // built once the new home is in place. Until openEditor() sets it again, editor points into
    // the window that is gone.
    home = std::make_unique<testing_support::ScopedDataHome>();
    window = std::make_unique<cindermoor::Start>();
    createPlayer(1, QStringLiteral("Ann"));
    createPlayer(2, QStringLiteral("Bob"));
    // Gives Ann something to lose, so that the check on her achievements at the end means
    // something.
    dao().addAchievement(1, QStringLiteral("2"));
    const services::ProfileMap ann = dao().getProfile(1);
    const services::ProfileMap bob = dao().getProfile(2);
    answerWith(path);
    editor = openEditor(4);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->transferButton()->objectName(), QStringLiteral("IMPORT"));
    click(QStringLiteral("IMPORT"));

    // champion was kept in memory from the first database. Equality here means that nothing was
    // lost on the way through the export, the file and the import.
    EXPECT_EQ(dao().getPlayer(4), champion);
    // Reading a player in does not log that player in: Bob, created last, keeps the default flag.
    EXPECT_EQ(dao().getProfile(4).value(QStringLiteral("default")), QStringLiteral("N"));
    EXPECT_EQ(service().profile.value(QStringLiteral("name")), QStringLiteral("Bob"))
        << "the current player is still the current player";
    EXPECT_EQ(dao().getProfileGear(4).size(), champion.gear.size()) << "dressed on this computer";
    EXPECT_EQ(dao().getAchievements(4).size(), 16);
    EXPECT_EQ(dao().getPuzzlePieces(4, champion.pieces.first().skin).size(), 25);
    // The others are as they were.
    EXPECT_EQ(dao().getProfile(1), ann);
    EXPECT_EQ(dao().getProfile(2), bob);
    EXPECT_EQ(dao().getAchievements(1), QStringList{QStringLiteral("2")});
    // The editor shows the player read in, who can be saved again.
    auto* shown = screenAs<menu::Profile>();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->nameLabel()->text(), QStringLiteral("Ysolde"));
    EXPECT_EQ(shown->transferButton()->objectName(), QStringLiteral("EXPORT"));
}

TEST_F(PlayerTransferTest, ABadFileIsRefusedInThePlayersLanguageAndChangesNothing) {
    const QByteArray good = goodFile(QStringLiteral("Ysolde"));
    QByteArray damaged = good;
    // A '1' becomes '0' and any other byte becomes '1', so the byte surely differs while the
    // length stays the same. That keeps this case apart from the truncated one.
    damaged[damaged.size() - 20] = damaged[damaged.size() - 20] == '1' ? '0' : '1';
    // The line breaks on both sides make replace() match the whole line. Without the last one, a
    // search for version 1 would also match the start of version 12.
    const auto versionLine = [](int version) {
        return "\nversion " + QByteArray::number(version) + "\n";
    };
    const QByteArray newer =
        QByteArray(good).replace(versionLine(services::PlayerFile::kVersion),
                                 versionLine(services::PlayerFile::kVersion + 1));
    // replace() returns the bytes unchanged when it finds nothing, and the case would then test a
    // good file.
    ASSERT_NE(newer, good);
    const struct {
        const char* what;
        QByteArray bytes; // null: no file at all
        const char* textId;
        const char* french;
    } cases[] = {
        {"damaged", damaged, "transfer.damaged",
         "Ce fichier est endommagé et ne peut pas être importé. Rien n'a été modifié."},
        {"truncated", good.left(good.size() / 2), "transfer.truncated",
         "Ce fichier est incomplet : il a été coupé, peut-être pendant une copie. Rien n'a été "
         "modifié."},
        {"foreign", "<settings><LANGUAGE>FR</LANGUAGE></settings>", "transfer.foreign",
         "Ce n'est pas un fichier de joueur Cindermoor. Rien n'a été modifié."},
        {"future version", newer, "transfer.newer",
         "Ce fichier vient d'une version plus récente du jeu : mettez le jeu à jour pour "
         "l'importer. Rien n'a été modifié."},
        {"missing", QByteArray(), "transfer.unreadable",
         "Impossible d'ouvrir le fichier. Rien n'a été modifié."},
    };
    createPlayer(1, QStringLiteral("Ann"));
    // Taken after goodFile() has used and reset slot 9, so that the champion's short stay does not
    // count as a change.
    const QStringList before = playerTables();
    for (const QString& language : {QStringLiteral("EN"), QStringLiteral("FR")}) {
        service().language = language;
        for (const auto& c : cases) {
            const QString path = files.filePath(QString::fromLatin1(c.what));
            // A null array, unlike an empty one, stands for the missing file: nothing is written
            // and the path leads nowhere.
            if (!c.bytes.isNull())
                write(path, c.bytes);
            answerWith(path);
            menu::Profile* editor = openEditor(3);
            ASSERT_NE(editor, nullptr);
            // Starts after the editor has opened and is made anew for each case, so the refusal in
            // the log has to come from this click.
            console::Capture log;
            click(QStringLiteral("IMPORT"));
            // Compares pointers: the same editor must still be there, not a newly built one.
            EXPECT_EQ(screen(), editor) << c.what;
            // The French words are spelled out here. A comparison with getText() alone would also
            // pass if the service answered in another language.
            const QString expected = language == QLatin1String("FR")
                                         ? QString::fromUtf8(c.french)
                                         : service().getText(QLatin1String(c.textId));
            EXPECT_FALSE(expected.isEmpty());
            EXPECT_EQ(noticeText(editor), expected) << c.what;
            EXPECT_TRUE(log.contains(QStringLiteral("Player file refused"))) << c.what;
            EXPECT_EQ(playerTables(), before) << c.what;
            click(QStringLiteral("CLOSE"));
            EXPECT_FALSE(editor->noticeDialog()->isVisibleTo(editor));
        }
    }
}

TEST_F(PlayerTransferTest, ATakenNameAsksBeforeTheNamesakeIsReplaced) {
    const QString path = files.filePath(QStringLiteral("ann.cindermoor-player"));
    write(path, goodFile(QStringLiteral("Ann")));
    createPlayer(2, QStringLiteral("Ann")); // the current player, with less done
    // One achievement here against the 16 in the file lets the counts below tell which Ann a slot
    // holds.
    dao().addAchievement(2, QStringLiteral("1"));
    const QStringList before = playerTables();
    answerWith(path);

    // The target is a free slot other than the namesake's, so a replacement has to empty slot 2 as
    // well as fill slot 5.
    menu::Profile* editor = openEditor(5);
    ASSERT_NE(editor, nullptr);
    click(QStringLiteral("IMPORT"));
    ASSERT_TRUE(editor->replaceDialog()->isVisibleTo(editor));
    EXPECT_TRUE(editor->replaceDialog()->message()->text().contains(QStringLiteral("Ann")));
    EXPECT_EQ(playerTables(), before) << "nothing is replaced before the answer";
    click(QStringLiteral("NO"));
    EXPECT_FALSE(editor->replaceDialog()->isVisibleTo(editor));
    EXPECT_EQ(playerTables(), before);

    // After a NO the same editor must be able to ask again.
    click(QStringLiteral("IMPORT"));
    ASSERT_TRUE(editor->replaceDialog()->isVisibleTo(editor));
    click(QStringLiteral("REPLACE"));
    EXPECT_EQ(dao().getProfile(2).value(QStringLiteral("name")), QStringLiteral("?"));
    EXPECT_TRUE(dao().getAchievements(2).isEmpty());
    EXPECT_EQ(dao().getProfile(5).value(QStringLiteral("name")), QStringLiteral("Ann"));
    EXPECT_EQ(dao().getAchievements(5).size(), 16);
    // An id of -1 is what the service holds when nobody is logged in. The imported Ann does not
    // take over the login of the Ann she replaces.
    EXPECT_EQ(service().profile.value(QStringLiteral("id")), QStringLiteral("-1"))
        << "the replaced player was the current one";
    // The screen is fetched again, because the old pointer may belong to an editor that the import
    // has replaced.
    EXPECT_EQ(screenAs<menu::Profile>()->slot(), 5);
}

TEST_F(PlayerTransferTest, AnImportThatFailsHalfwayLeavesBothSlotsAsTheyWere) {
    const QString path = files.filePath(QStringLiteral("ann.cindermoor-player"));
    write(path, goodFile(QStringLiteral("Ann")));
    createPlayer(2, QStringLiteral("Ann"));
    // The last writes of an import, the pieces, fail.
    sql(QStringLiteral("CREATE TRIGGER APP.no_pieces BEFORE INSERT ON PUZZLEPIECES "
                       "BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
    const QStringList before = playerTables();
    answerWith(path);
    menu::Profile* editor = openEditor(5);
    ASSERT_NE(editor, nullptr);
    click(QStringLiteral("IMPORT"));
    // Opened between the two clicks, because the writes, and with them the failure, come with
    // REPLACE and not with the question.
    console::Capture log;
    click(QStringLiteral("REPLACE"));
    EXPECT_EQ(screen(), editor);
    // The player gets a general text, while the database's own message goes to the log.
    EXPECT_EQ(noticeText(editor), service().getText(QStringLiteral("transfer.notRead")));
    EXPECT_TRUE(log.contains(QStringLiteral("disk full")));
    EXPECT_EQ(playerTables(), before);
}

TEST_F(PlayerTransferTest, CancellingTheDialogOrAnUnwritableFolderStoresNothing) {
    createPlayer(1, QStringLiteral("Ann"));
    const QStringList before = playerTables();
    // Cancelling is no error, so neither direction may show a notice. Slot 1 holds a player and
    // offers EXPORT; slot 3 is free and offers IMPORT.
    answerWith(QString());
    menu::Profile* editor = openEditor(1);
    click(QStringLiteral("EXPORT"));
    EXPECT_FALSE(editor->noticeDialog()->isVisibleTo(editor));
    editor = openEditor(3);
    click(QStringLiteral("IMPORT"));
    EXPECT_FALSE(editor->noticeDialog()->isVisibleTo(editor));
    EXPECT_EQ(playerTables(), before);

    // The folders in this path do not exist, so the file cannot be opened for writing.
    answerWith(files.filePath(QStringLiteral("no/such/folder/ann.cindermoor-player")));
    editor = openEditor(1);
    console::Capture log;
    click(QStringLiteral("EXPORT"));
    EXPECT_EQ(noticeText(editor), service().getText(QStringLiteral("transfer.notSaved")));
    EXPECT_TRUE(log.contains(QStringLiteral("Player not saved")));
}

TEST_F(PlayerTransferTest, TheFileDialogSpeaksTheGamesLanguage) {
    createPlayer(1, QStringLiteral("Ann"));
    const struct {
        const char* language;
        const char* fileName;
        const char* accept;
        const char* cancel;
    } cases[] = {{"EN", "File name:", "Save", "Cancel"},
                 {"FR", "Nom du fichier :", "Enregistrer", "Annuler"},
                 {"NL", "Bestandsnaam:", "Opslaan", "Annuleren"}};
    for (const auto& c : cases) {
        service().language = QLatin1String(c.language);
        QStringList seen;
        QString title;
        // Must be set before choose(), which does not return while the dialog is open. The timer
        // fires inside the dialog's own event loop, reads its texts and rejects it, which lets
        // choose() return.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            title = dialog->windowTitle();
            for (auto* l : dialog->findChildren<QLabel*>())
                seen << l->text();
            for (auto* b : dialog->findChildren<QPushButton*>())
                seen << b->text();
            EXPECT_EQ(dialog->labelText(QFileDialog::FileName), QLatin1String(c.fileName));
            dialog->reject();
        });
        // No chooser is installed in this test, so the real dialog opens.
        const QString chosen =
            PlayerFileDialog::choose(service(), window.get(), PlayerFileDialog::Purpose::Save,
                                     QStringLiteral("Ann.cindermoor-player"));
        EXPECT_TRUE(chosen.isEmpty());
        EXPECT_EQ(title, service().getText(QStringLiteral("transfer.saveTitle")));
        // labelText() above gives the dialog's setting, whereas seen holds what its labels and
        // buttons really show.
        EXPECT_TRUE(seen.contains(QLatin1String(c.fileName))) << c.language;
        EXPECT_TRUE(seen.contains(QLatin1String(c.accept))) << c.language;
        EXPECT_TRUE(seen.contains(QLatin1String(c.cancel))) << c.language;
    }
}
