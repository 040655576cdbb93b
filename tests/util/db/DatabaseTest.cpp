/*
 * Runs the game's store against real files in temporary folders and checks what a start makes of
 * what it finds there: nothing, an empty file, an older version, a lacking table or column,
 * damaged bytes or leftover drafts. The usual path is to open a service with a version in an inner
 * block, change something, let the block close the store, perhaps spoil the file, and open it
 * again under the same or another version. Results are read back through the service and also
 * through a separate connection that bypasses the version check. Opening is what triggers
 * creation, rebuilding and clearing up, so the order of blocks and console captures matters. The
 * last tests work on the naming, publishing and thinning out of copies.
 */
#include "util/db/Database.h"
#include "services/DaoService.h"
#include "support/FullDisk.h"
#include "support/ServiceSupport.h"
#include "util/console/Console.h"
#include "util/db/DatabaseFiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>

using db::Connection;
using db::Database;
using services::DaoService;

namespace {

// The first value of a query, read straight from a file without any version check.
QString valueIn(const QString& file, const QString& sql) {
    auto connection = Connection::open(file, Connection::Mode::OpenExisting);
    const db::RowSet rows = connection->query(sql);
    // The marker keeps a query without rows apart from one whose value is an empty text. One test
    // also runs an UPDATE through here and ignores the marker it gets back.
    return rows.isEmpty() ? QStringLiteral("<no row>") : rows.get(0).getValue(0);
}

// The text is pasted right after FROM, so a caller may add a condition: "PROFILES WHERE NAME =
// 'x'" counts only those rows. The result is a text such as "8". Unlike valueIn, this goes through
// the database under test and so fails if that one cannot open its store.
QString count(Database& database, const QString& table) {
    return database.getTable(QString())
        .queryFirst(QStringLiteral("SELECT COUNT(*) AS N FROM ") + table)
        .get(QStringLiteral("N"));
}

// Returns bare names, so callers put the folder in front before opening one. The part may stand
// anywhere after the store's name: for ".v1.37" the pattern is "cindermoor.db*.v1.37*", which
// finds a copy, its draft and its logs alike. A count of 1 therefore also says that no draft of
// that copy is left.
QStringList filesBeside(const QString& file, const QString& part) {
    const QFileInfo info(file);
    return QDir(info.path())
        .entryList({info.fileName() + QLatin1Char('*') + part + QLatin1Char('*')}, QDir::Files);
}

// A player with something in every table that is theirs.
void createPlayer(DaoService& dao) {
    services::ProfileMap slot = dao.getProfile(4);
    dao.saveProfile(slot, QStringLiteral("Mira"), 2);
    dao.setDefaultProfile(4);
    dao.saveLevelResult(4, QStringLiteral("1,0,0"), QStringLiteral("0.42"),
                        QStringLiteral("bronze"), QStringLiteral("1,0,0"),
                        QStringLiteral("1,0,0,0,0,0,0,0"), 120, 35);
    dao.addGear(4, 2, QStringLiteral("body"));
    dao.addPuzzlePiece(4, QStringLiteral("reactor1"), QStringLiteral("p_r1_c5"));
    dao.addAchievement(4, QStringLiteral("7"));
    // A fresh store has both settings at Y. Turning the first one off makes a lost or reseeded row
    // visible; the second only shows that the two were not mixed up.
    dao.saveSettings(false, true);
}

void expectPlayerKept(DaoService& dao) {
    const services::ProfileMap p = dao.getProfile(4);
    EXPECT_EQ(p.value("name"), QStringLiteral("Mira"));
    EXPECT_EQ(p.value("default"), QStringLiteral("Y"));
    EXPECT_EQ(p.value("started"), QStringLiteral("Y"));
    EXPECT_EQ(p.value("totalScore"), QStringLiteral("120"));
    EXPECT_EQ(p.value("pct"), QStringLiteral("(0.42%)"));
    EXPECT_EQ(p.value("found"), QStringLiteral("1,0,0,0,0,0,0,0"));
    EXPECT_EQ(dao.getProfileGear(4).size(), 1);
    EXPECT_EQ(dao.getPuzzlePieces(4, QStringLiteral("reactor1")), QStringList{"p_r1_c5"});
    EXPECT_EQ(dao.getAchievements(4), QStringList{"7"});
    EXPECT_FALSE(dao.isFullScreen());
    EXPECT_TRUE(dao.isCustomMouse());
    // The slots keep their order.
    const db::RowSet all = dao.getProfiles();
    // The loop below reads nine rows by index, so a wrong count has to stop this helper first; the
    // calling test goes on after it. The exact count also means the helper does not suit a store
    // with an extra slot.
    ASSERT_EQ(all.size(), 9);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(all.get(i).get("PRF_ID"), QString::number(i + 1));
}

// The creation script of 1.37, whose profiles had no MISTAKES column: ours with that
// column taken out again, which gives back the script as it shipped.
QString scriptOf137(const QString& name) {
    QString script = Database::readResource(name);
    if (name == QLatin1String(Database::kCreationScript)) {
        script.remove(QStringLiteral("    MISTAKES NUMERIC(25) DEFAULT 1,\n"));
        script.replace(QStringLiteral("TIMED, MISTAKES, MULTI"), QStringLiteral("TIMED, MULTI"));
        script.replace(QStringLiteral("'-1', 1, 1, 1, 1, '0'"),
                       QStringLiteral("'-1', 1, 1, 1, '0'"));
    }
    return script;
}

// Compared as one joined text, so the order counts as well as the names: MULTI follows TIMED
// directly, with no MISTAKES between them.
const QString kProfileColumns137 =
    QStringLiteral("PRF_ID,NAME,STARTED,ISDEFAULT,SCORE,PLAYTIME,STORY,SOUND,EFFECT,TIMED,MULTI,"
                   "CLOCKS,HINTS,HINTS_MAN,DOLL_ID,PCT,SEQ,CMP,PRC,PUZZ,BOSS,FND");

// Every row of a table straight from the file, in stored order, as "COLUMN=value" lists.
QList<QStringList> rowsIn(const QString& file, const QString& table) {
    auto connection = Connection::open(file, Connection::Mode::OpenExisting);
    QList<QStringList> rows;
    for (const db::Row& row : connection->query(QStringLiteral("SELECT * FROM APP.") + table +
                                                QStringLiteral(" ORDER BY rowid"))) {
        QStringList values;
        for (int i = 0; i < row.size(); ++i)
            values << row.getName(i) + QLatin1Char('=') + row.getValue(i);
        rows << values;
    }
    return rows;
}

// Qt repeats the owner's bits as the "user" bits; these are the ones the mode holds.
const QFileDevice::Permissions kOwnerGroupOther = QFileDevice::Permissions(0x7077);

// The test framework builds a new fixture for each test, so each starts with its own data home.
// The member outlives the test's local services, which close their store before the folder goes.
// Tests that make a further ScopedDataHome work out their own path, since file() keeps pointing
// into this one.
class DatabaseTest : public ::testing::Test {
protected:
    testing_support::ScopedDataHome home;
    QString file() const { return home.databaseFolder() + QStringLiteral("/cindermoor.db"); }
};

} // namespace

TEST_F(DatabaseTest, FirstStartCreatesTheSeedDataInAPrivateFolder) {
    console::Capture capture;
    DaoService dao(QStringLiteral("1.37"));
    Database& database = dao.database();

    EXPECT_EQ(valueIn(file(), "SELECT INFO_VALUE FROM APP.VERSION_INFO WHERE INFO_KEY = 'VERSION'"),
              QStringLiteral("1.37"));
    EXPECT_EQ(count(database, "PROFILES WHERE NAME = '?' AND ISDEFAULT = 'N'"),
              QStringLiteral("9"));
    // These counts describe the content the script seeds. Other tests lean on the 8 bosses and 80
    // levels to tell that a store was built to the end.
    EXPECT_EQ(count(database, "AVATAR_GEAR"), QStringLiteral("24"));
    EXPECT_EQ(count(database, "AVATAR_DOLLS"), QStringLiteral("2"));
    EXPECT_EQ(count(database, "BOSS"), QStringLiteral("8"));
    EXPECT_EQ(count(database, "SETTINGS WHERE SET_VALUE = 'Y'"), QStringLiteral("2"));
    EXPECT_EQ(count(database, "LEVELS"), QStringLiteral("80"));
    // This is the line a store without its version table prints; a first start must not be taken
    // for that case.
    EXPECT_FALSE(capture.contains(QStringLiteral("prob")));
    // A made-from-scratch database holds nobody's data: no copy is kept of it.
    EXPECT_TRUE(filesBeside(file(), QStringLiteral(".v")).isEmpty());
    EXPECT_TRUE(filesBeside(file(), QStringLiteral("unversioned")).isEmpty());

    // The folder must be open to its owner only, and the file must not be executable either. Any
    // group or other bit would survive the mask and break the equality.
    EXPECT_EQ(QFileInfo(home.databaseFolder()).permissions() & kOwnerGroupOther,
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(QFileInfo(file()).permissions() & kOwnerGroupOther,
              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // The journal mode is stored in the file, so a separate connection can see it. The synchronous
    // setting belongs to a single connection and is not stored, which is why the check after this
    // one asks the game's own connection instead of using valueIn.
    EXPECT_EQ(valueIn(file(), "PRAGMA APP.journal_mode"), QStringLiteral("wal"));
    // Every connection the game gets flushes each commit to disk (2 = FULL).
    EXPECT_EQ(database.getConnection()
                  ->query(QStringLiteral("PRAGMA APP.synchronous"))
                  .get(0)
                  .getValue(0),
              QStringLiteral("2"));
}

TEST_F(DatabaseTest, SecondStartKeepsTheDatabaseAsItIs) {
    {
        DaoService dao(QStringLiteral("1.37"));
        dao.updateLevelPosition(1, 5, 6);
    }
    // Created after the first service has closed, so it holds only what the second start prints.
    console::Capture capture;
    DaoService again(QStringLiteral("1.37"));
    // A rebuild would have put the level back to its seeded position, 242. Reading 5 proves that
    // the store was taken as it stood.
    EXPECT_EQ(again.getLevels().get(0).get("LVL_X"), QStringLiteral("5"));
    EXPECT_TRUE(capture.lines().isEmpty()) << capture.lines().join('\n').toStdString();
}

// A game that ends leaves the store as one file holding every write: no log and no
// log index beside it that a copy of the folder would need.
TEST_F(DatabaseTest, ClosingCopiesTheLogIntoTheFileAndRemovesIt) {
    {
        DaoService dao(QStringLiteral("1.37"));
        dao.updateLevelPosition(1, 7, 9);
        // Shows that there is a log while the store is open. Without this, the checks after the
        // block would also pass for a store that had made none.
        EXPECT_EQ(filesBeside(file(), QStringLiteral("-wal")).size(), 1);
    }
    // Look for the logs before reading the value: opening a store in this journal mode can create
    // both files again.
    EXPECT_TRUE(filesBeside(file(), QStringLiteral("-wal")).isEmpty());
    EXPECT_TRUE(filesBeside(file(), QStringLiteral("-shm")).isEmpty());
    // With the log gone, the move to 7,9 can only come from the main file, so this shows that the
    // log was copied into it and not just deleted.
    EXPECT_EQ(valueIn(file(), QStringLiteral("SELECT LVL_X || ',' || LVL_Y FROM APP.LEVELS "
                                             "WHERE LVL_ID = 1")),
              QStringLiteral("7,9"));
}

TEST_F(DatabaseTest, NewDataVersionRebuildsTheContentButKeepsThePlayers) {
    {
        DaoService dao(QStringLiteral("1.37"));
        createPlayer(dao);
        // Two changes to the game's own content, a moved level and a deleted boss. The rebuild has
        // to undo both while it leaves the player alone.
        dao.updateLevelPosition(1, 5, 6);
        dao.database().execute(QStringLiteral("DELETE FROM BOSS WHERE LVL_ID = 80"));
    }
    console::Capture capture;
    DaoService dao(QStringLiteral("1.38"));

    EXPECT_EQ(valueIn(file(), "SELECT INFO_VALUE FROM APP.VERSION_INFO"), QStringLiteral("1.38"));
    EXPECT_EQ(dao.getLevels().get(0).get("LVL_X"), QStringLiteral("242"));
    EXPECT_EQ(count(dao.database(), "BOSS"), QStringLiteral("8"));
    expectPlayerKept(dao);

    const QStringList copies = filesBeside(file(), QStringLiteral(".v1.37"));
    ASSERT_EQ(copies.size(), 1);
    const QString copy = home.databaseFolder() + QLatin1Char('/') + copies[0];
    // The copy must be a working database in the state before the rebuild: it passes the engine's
    // check, holds the player and still has the level at 5, while the live store is back at 242.
    EXPECT_EQ(valueIn(copy, "PRAGMA APP.integrity_check"), QStringLiteral("ok"));
    EXPECT_EQ(valueIn(copy, "SELECT NAME FROM APP.PROFILES WHERE PRF_ID = 4"),
              QStringLiteral("Mira"));
    EXPECT_EQ(valueIn(copy, "SELECT LVL_X FROM APP.LEVELS WHERE LVL_ID = 1"), QStringLiteral("5"));
    // A copy holds the same player data as the store, so it gets the same owner-only mode.
    EXPECT_EQ(QFileInfo(copy).permissions() & kOwnerGroupOther,
              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_TRUE(capture.contains(copies[0]));
}

// What a start killed while copying the old database leaves behind is a draft, never a
// file named like a copy; the next version change clears it and makes a whole copy.
TEST_F(DatabaseTest, ACopyCutShortLeavesNoFileNamedLikeACopy) {
    {
        DaoService dao(QStringLiteral("1.37"));
        createPlayer(dao);
    }
    // The draft's name contains the name of a finished copy, so it would be counted by the
    // ".v1.37" search below if it stayed. The single match there has to be the new copy, which the
    // query for the player then confirms.
    const QString cutShort = file() + QStringLiteral(".v1.37-20260101-000000.draft-1f2e");
    {
        QFile draft(cutShort);
        ASSERT_TRUE(draft.open(QIODevice::WriteOnly));
        draft.write(QByteArray(1000, '\0'));
    }
    DaoService dao(QStringLiteral("1.38"));

    EXPECT_FALSE(QFileInfo::exists(cutShort));
    EXPECT_TRUE(filesBeside(file(), QStringLiteral(".draft-")).isEmpty());
    const QStringList copies = filesBeside(file(), QStringLiteral(".v1.37"));
    ASSERT_EQ(copies.size(), 1);
    EXPECT_EQ(valueIn(home.databaseFolder() + QLatin1Char('/') + copies[0],
                      "SELECT NAME FROM APP.PROFILES WHERE PRF_ID = 4"),
              QStringLiteral("Mira"));
}

TEST_F(DatabaseTest, PlayersOfAnOlderSchemaMoveIntoTheNewTables) {
    {
        DaoService dao(QStringLiteral("1.36"));
        createPlayer(dao);
        // An older game: no HINTS_MAN column, one slot fewer, and a column since dropped.
        db::Database& database = dao.database();
        // Today's script made this store, so it is bent into an older shape by hand. Each change
        // has its own answer after the rebuild: the lacking column takes the default 'N', the
        // lacking slot 9 comes back as a seeded '?', and the extra column is not carried over.
        database.execute(QStringLiteral("ALTER TABLE APP.PROFILES DROP COLUMN HINTS_MAN"));
        database.execute(QStringLiteral("ALTER TABLE APP.PROFILES ADD COLUMN RETIRED VARCHAR(5)"));
        database.execute(QStringLiteral("DELETE FROM APP.PROFILES WHERE PRF_ID = 9"));
    }
    DaoService dao(QStringLiteral("1.37"));
    expectPlayerKept(dao);
    EXPECT_EQ(dao.getProfile(4).value("hints_man"), QStringLiteral("N"));
    EXPECT_EQ(dao.getProfile(9).value("name"), QStringLiteral("?"));
    EXPECT_FALSE(dao.getProfiles().get(0).has(QStringLiteral("RETIRED")));
}

// The upgrade from the last release's file adds the "show mistakes" switch, on, and
// must change nothing else a player owns.
TEST_F(DatabaseTest, A137DatabaseKeepsEveryPlayerRowAndGetsShowMistakesOn) {
    {
        // The block creates the old store and closes it again. Nothing from the present script may
        // touch the file before the column check below has confirmed its shape.
        Database::Setup old;
        old.readScript = &scriptOf137;
        Database made(QStringLiteral("1.37"), old);
    }
    QStringList columns;
    // Cuts "PRF_ID=1" down to "PRF_ID". If the table had no rows, value(0) would give an empty
    // list, and the comparison below would fail instead of reading past the end.
    for (const QString& cell : rowsIn(file(), QStringLiteral("PROFILES")).value(0))
        columns << cell.section(QLatin1Char('='), 0, 0);
    ASSERT_EQ(columns.join(','), kProfileColumns137) << "not the table 1.37 made";
    {
        // That release opens it as it is; only writes the last release had are used.
        DaoService dao(QStringLiteral("1.37"), &scriptOf137);
        // The service got the old script as well. With the present one the store would lack
        // MISTAKES and be rebuilt at once, and the writes below would no longer land in a 1.37
        // table.
        Database& database = dao.database();
        // Slots 4 and 7 get opposite switches: SOUND 0 and 1, EFFECT 1 and 0, TIMED 0 and 1. If
        // the upgrade swapped two rows or let a column slip by one place, the texts compared later
        // would differ.
        database.execute(QStringLiteral("UPDATE PROFILES SET NAME = 'Mira', SOUND = 0, EFFECT = 1, "
                                        "TIMED = 0, DOLL_ID = 2, PRC = '1,0,0', SEQ = '2,1,3', "
                                        "CMP = 'bronze', PUZZ = '1,0,0', BOSS = '0,1', "
                                        "FND = '1,0' WHERE PRF_ID = 4"));
        database.execute(QStringLiteral("UPDATE PROFILES SET NAME = 'Oli', SOUND = 1, EFFECT = 0, "
                                        "TIMED = 1, DOLL_ID = 1, SEQ = '3,2,1' WHERE PRF_ID = 7"));
        // A slot beyond the nine the script seeds: it has no seed row to land on.
        database.execute(QStringLiteral(
            "INSERT INTO PROFILES (PRF_ID, NAME, STARTED, ISDEFAULT, SCORE, PLAYTIME, STORY, "
            "SOUND, EFFECT, TIMED, MULTI, CLOCKS, HINTS, HINTS_MAN, DOLL_ID, PCT, SEQ, CMP, PRC, "
            "PUZZ, BOSS, FND) VALUES (10, 'Ten', 'Y', 'N', 5, 6, '1', 0, 0, 0, '1', '1', '1', "
            "'Y', 2, 12.5, '1,2,3', 'gold', '1', '1', '1', '1')"));
        dao.setDefaultProfile(4);
        dao.saveLevelResult(4, QStringLiteral("1,1,0"), QStringLiteral("0.83"),
                            QStringLiteral("silver"), QStringLiteral("1,1,0"),
                            QStringLiteral("1,0,0,0,0,0,0,0"), 320, 95);
        dao.saveBossResult(7, QStringLiteral("1,0,0,0,0,0,0,0"), true, 700, 40);
        dao.setStorySeen(4);
        dao.setHintsManualSeen(4);
        dao.setClocks(7);
        dao.setHints(7);
        dao.setMulti(7);
        dao.addGear(4, 2, QStringLiteral("body"));
        dao.addGear(7, 1, QStringLiteral("helmet"));
        dao.addPuzzlePiece(4, QStringLiteral("reactor1"), QStringLiteral("p_r1_c5"));
        dao.addPuzzlePiece(7, QStringLiteral("reactor2"), QStringLiteral("p_r3_c1"));
        dao.addAchievement(4, QStringLiteral("7"));
        dao.addAchievement(7, QStringLiteral("12"));
        dao.saveSettings(false, true);
    }
    const QStringList tables = {"PROFILES", "AVATAR_PROFILE", "ACHIEVEMENTS", "PUZZLEPIECES",
                                "SETTINGS"};
    // The reference is read after the old service has closed and before the new one opens. Moved
    // below the next start, it would compare the upgraded tables with themselves.
    QMap<QString, QList<QStringList>> before;
    for (const QString& table : tables)
        before[table] = rowsIn(file(), table);

    console::Capture capture;
    DaoService dao(QStringLiteral("1.38"));

    EXPECT_EQ(valueIn(file(), "SELECT INFO_VALUE FROM APP.VERSION_INFO"), QStringLiteral("1.38"));
    for (const QString& table : tables) {
        QList<QStringList> after = rowsIn(file(), table);
        if (table == QLatin1String("PROFILES")) {
            // Takes the new column out so that the rest can be compared with the old row:
            // "TIMED=0, MISTAKES=1, MULTI=1" becomes "TIMED=0, MULTI=1". The result of 1 also
            // demands that the column is there exactly once and is on, in slot 10 as well, which
            // has no seed row to take it from.
            for (QStringList& row : after)
                EXPECT_EQ(row.removeAll(QStringLiteral("MISTAKES=1")), 1)
                    << row.first().toStdString();
        }
        // The loop below reads both lists by the same index, so it may only run when their sizes
        // agree.
        ASSERT_EQ(after.size(), before[table].size()) << table.toStdString();
        for (qsizetype i = 0; i < after.size(); ++i)
            EXPECT_EQ(after[i].join('|').toStdString(), before[table][i].join('|').toStdString())
                << table.toStdString();
    }
    // As the game reads them.
    const services::ProfileMap mira = dao.getProfile(4);
    EXPECT_EQ(mira.value("mistakes"), QStringLiteral("1"));
    EXPECT_EQ(mira.value("sound"), QStringLiteral("0"));
    EXPECT_EQ(mira.value("timed"), QStringLiteral("0"));
    EXPECT_EQ(dao.getDefaultProfile().value("name"), QStringLiteral("Mira"));
    // The extra slot must be usable through the service too, not just present in the file.
    EXPECT_EQ(dao.getProfile(10).value("mistakes"), QStringLiteral("1"));
    EXPECT_EQ(dao.getAchievements(7), QStringList{"12"});
}

// The creation script of 1.38, before free play's records: ours without that table.
QString scriptOf138(const QString& name) {
    QString script = Database::readResource(name);
    if (name == QLatin1String(Database::kCreationScript)) {
        const qsizetype from = script.indexOf(QStringLiteral("CREATE TABLE APP.FREE_BESTS"));
        const qsizetype to = script.indexOf(QStringLiteral("CREATE TABLE"), from + 1);
        script.remove(from, to - from);
    }
    return script;
}

// Free play's records come through the upgrade: a 1.38 file gets the table, empty, and
// every row a player had stays as it was; the records then survive the next rebuild.
TEST_F(DatabaseTest, A138DatabaseGetsFreePlayRecordsAndKeepsEveryPlayerRow) {
    {
        Database::Setup old;
        old.readScript = &scriptOf138;
        Database made(QStringLiteral("1.38"), old);
    }
    EXPECT_EQ(valueIn(file(), "SELECT COUNT(*) FROM sqlite_master WHERE name = 'FREE_BESTS'"),
              QStringLiteral("0"))
        << "not the tables 1.38 made";
    {
        DaoService dao(QStringLiteral("1.38"), &scriptOf138);
        createPlayer(dao);
    }
    const QStringList tables = {"PROFILES", "AVATAR_PROFILE", "ACHIEVEMENTS", "PUZZLEPIECES",
                                "SETTINGS"};
    QMap<QString, QList<QStringList>> before;
    for (const QString& table : tables)
        before[table] = rowsIn(file(), table);

    console::Capture capture;
    const freeplay::Puzzle puzzle{freeplay::Game::Binary, 12, freeplay::Difficulty::Hard, 99};
    {
        DaoService dao(QStringLiteral("1.39"));
        EXPECT_EQ(valueIn(file(), "SELECT INFO_VALUE FROM APP.VERSION_INFO"),
                  QStringLiteral("1.39"));
        // This step changes none of these tables, so the rows are compared as they are, without
        // taking a column out as the 1.37 test has to.
        for (const QString& table : tables)
            EXPECT_EQ(rowsIn(file(), table), before[table]) << table.toStdString();
        EXPECT_TRUE(rowsIn(file(), QStringLiteral("FREE_BESTS")).isEmpty());
        EXPECT_EQ(filesBeside(file(), QStringLiteral(".v1.38")).size(), 1);
        // Written only after the comparisons, and as the last step before the service closes. The
        // next start, under 1.40, has to drop and rebuild the table this row is in and still hand
        // back 95 seconds and 410 points.
        dao.saveFreeResult(4, puzzle, true, 95, 410);
    }
    // The next version carries the records over like the other rows of a player.
    DaoService dao(QStringLiteral("1.40"));
    const freeplay::Best kept = dao.getFreeBest(4, puzzle);
    EXPECT_EQ(kept.played, 1);
    EXPECT_EQ(kept.seconds, 95);
    EXPECT_EQ(kept.score, 410);
    expectPlayerKept(dao);
}

TEST_F(DatabaseTest, MissingVersionTablePrintsProbAndRebuilds) {
    {
        DaoService dao(QStringLiteral("1.37"));
        createPlayer(dao);
        // Both starts use the same version, so the lacking table is the only reason for the second
        // one to rebuild.
        dao.database().execute(QStringLiteral("DROP TABLE APP.VERSION_INFO"));
    }
    console::Capture capture;
    DaoService dao(QStringLiteral("1.37"));
    // outLines() is a list, so contains asks for an entry that is exactly this word.
    EXPECT_TRUE(capture.outLines().contains(QStringLiteral("prob")));
    EXPECT_EQ(valueIn(file(), "SELECT INFO_VALUE FROM APP.VERSION_INFO"), QStringLiteral("1.37"));
    expectPlayerKept(dao);
    // With no version to read, the copy cannot be named after one.
    EXPECT_EQ(filesBeside(file(), QStringLiteral("unversioned")).size(), 1);
}

// The rows of a table with one column's values left out.
QList<QStringList> without(QList<QStringList> rows, const QString& column) {
    for (QStringList& row : rows)
        row.removeIf([&](const QString& value) { return value.startsWith(column + '='); });
    return rows;
}

TEST_F(DatabaseTest, AStoreLackingATableOrColumnIsRebuiltKeepingWhatIsLeft) {
    struct Case {
        QString table;
        QString column; // empty: the whole table goes
    };
    // The tables come from the creation script itself, so a table added there is tested without a
    // change here. Single columns are added by hand below, from a player table, a content table
    // and the free play records.
    QList<Case> cases;
    const QRegularExpression created(QStringLiteral("CREATE TABLE APP\\.([A-Z_]+) \\("));
    for (const QRegularExpressionMatch& m :
         created.globalMatch(Database::readResource(QLatin1String(Database::kCreationScript))))
        cases.append({m.captured(1), QString()});
    // If the pattern stopped matching the script, the list would hold only the few column cases
    // and the test would still pass. The lower bound prevents that.
    ASSERT_GE(cases.size(), 10);
    cases.append({QStringLiteral("PROFILES"), QStringLiteral("MISTAKES")});
    cases.append({QStringLiteral("LEVELS"), QStringLiteral("GIFT")});
    cases.append({QStringLiteral("FREE_BESTS"), QStringLiteral("BEST_SCORE")});

    for (const Case& c : cases) {
        const QString part = c.column.isEmpty() ? c.table : c.table + '.' + c.column;
        SCOPED_TRACE(part.toStdString());
        // Each case breaks its store in a different way, so each gets a fresh home. The version
        // stays 1.39 for all starts, which leaves the missing part as the only reason to rebuild.
        testing_support::ScopedDataHome fresh;
        const QString path = fresh.databaseFolder() + QStringLiteral("/cindermoor.db");
        QMap<QString, QList<QStringList>> before;
        {
            DaoService dao(QStringLiteral("1.39"));
            createPlayer(dao);
            dao.saveFreeResult(4, {freeplay::Game::Pipes, 8, freeplay::Difficulty::Normal, 3}, true,
                               95, 640);
            // Asks the store for its tables and records their rows before anything is dropped. The
            // engine's own sqlite_ tables are left out, as they are not part of the game's schema.
            const auto tables = dao.database().getConnection()->query(
                QStringLiteral("SELECT name FROM APP.sqlite_master WHERE type = 'table' AND "
                               "name NOT LIKE 'sqlite_%'"));
            for (const db::Row& row : tables)
                before.insert(row.get("name"), rowsIn(path, row.get("name")));
            dao.database().execute(
                c.column.isEmpty()
                    ? QStringLiteral("DROP TABLE APP.") + c.table
                    : QStringLiteral("ALTER TABLE APP.%1 DROP COLUMN %2").arg(c.table, c.column));
        }
        // Guards the loop below: a misspelt table name in a case would otherwise never meet its
        // special handling.
        ASSERT_TRUE(before.contains(c.table));

        console::Capture capture;
        DaoService dao(QStringLiteral("1.39"));
        EXPECT_TRUE(dao.database().missingFromSchema(*dao.database().getConnection()).isEmpty());
        for (auto table = before.cbegin(); table != before.cend(); ++table) {
            // A table that was dropped whole has no rows left to carry over, so there is nothing
            // to hold it to. That it exists again is checked by missingFromSchema above.
            if (table.key() == c.table && c.column.isEmpty())
                continue;
            const QList<QStringList> now = rowsIn(path, table.key());
            if (table.key() == c.table) {
                // The column's old values went with it and the new ones come from the rebuild, so
                // both sides are compared without it. The other columns of the same table must be
                // unchanged.
                EXPECT_EQ(without(now, c.column), without(table.value(), c.column));
            } else {
                EXPECT_EQ(now, table.value()) << table.key().toStdString();
            }
        }
        // A copy of the store as it was is kept, and the console says which part was missing
        // (without its version table the store's version is unknown, which says as much).
        const bool unversioned = c.table == QLatin1String("VERSION_INFO") && c.column.isEmpty();
        const QStringList copies = filesBeside(path, unversioned ? QStringLiteral(".unversioned-")
                                                                 : QStringLiteral(".incomplete-"));
        ASSERT_EQ(copies.size(), 1);
        const QString copy = fresh.databaseFolder() + QLatin1Char('/') + copies[0];
        // The copy is read in a table this case did not touch: PROFILES as a rule, and
        // ACHIEVEMENTS when PROFILES is the broken one.
        const QString kept = c.table == QLatin1String("PROFILES") ? QStringLiteral("ACHIEVEMENTS")
                                                                  : QStringLiteral("PROFILES");
        EXPECT_EQ(rowsIn(copy, kept), before.value(kept));
        ASSERT_FALSE(capture.lines().isEmpty());
        const QString said = capture.lines().last();
        // Without the version table there is one more line, the "prob" of an unreadable version.
        // The line that names the copy comes last in both cases, which is why last() is the one
        // examined.
        EXPECT_EQ(capture.lines().size(), unversioned ? 2 : 1)
            << capture.lines().join('\n').toStdString();
        if (!unversioned) {
            // For a column the text is "lacks PROFILES.MISTAKES;". The closing semicolon makes
            // sure that this part is the only one listed and not the start of a longer name.
            EXPECT_TRUE(said.contains(QStringLiteral("lacks ") + part + QLatin1Char(';')))
                << said.toStdString();
        }
        EXPECT_TRUE(said.contains(copies[0])) << said.toStdString();

        // Whole again: the next start finds nothing to rebuild.
        console::Capture next;
        DaoService again(QStringLiteral("1.39"));
        EXPECT_TRUE(next.lines().isEmpty()) << next.lines().join('\n').toStdString();
    }
}

TEST_F(DatabaseTest, DamagedFileIsSetAsideAndTheGameStillOpens) {
    const struct {
        const char* name;
        std::function<QByteArray(QByteArray)> damage;
    } cases[] = {
        {"not a database", [](QByteArray) { return QByteArray(8192, 'x'); }},
        {"pages overwritten",
         [](QByteArray bytes) {
             // The first 4096 bytes stay as they were, so the file still begins like a real
             // database. The damage has to be found further in, unlike the case above, where the
             // first bytes already give it away.
             for (qsizetype i = 4096; i < bytes.size(); i += 97)
                 bytes[i] = static_cast<char>(0xA5);
             return bytes;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::ScopedDataHome fresh;
        const QString path = fresh.databaseFolder() + QStringLiteral("/cindermoor.db");
        { DaoService made(QStringLiteral("1.37")); }
        // Read once the block above has closed the store, so that the main file holds everything,
        // then kept for the byte-by-byte comparison at the end.
        QByteArray bytes;
        {
            QFile good(path);
            ASSERT_TRUE(good.open(QIODevice::ReadOnly));
            bytes = c.damage(good.readAll());
        }
        {
            QFile bad(path);
            ASSERT_TRUE(bad.open(QIODevice::WriteOnly | QIODevice::Truncate));
            bad.write(bytes);
        }
        console::Capture capture;
        DaoService dao(QStringLiteral("1.37"));

        EXPECT_EQ(dao.getProfiles().size(), 9);
        EXPECT_EQ(count(dao.database(), "BOSS"), QStringLiteral("8"));
        // Its logs go aside with it.
        QStringList aside = filesBeside(path, QStringLiteral("damaged"));
        // The logs set aside carry "damaged" in their names too. They are taken out of the list so
        // that the count covers stores only.
        aside.removeIf(
            [](const QString& name) { return name.endsWith("-wal") || name.endsWith("-shm"); });
        ASSERT_EQ(aside.size(), 1);
        QFile kept(fresh.databaseFolder() + QLatin1Char('/') + aside[0]);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        // The file is moved aside unrepaired: it must match the damaged bytes exactly, so that
        // whatever is left in it can still be looked at.
        EXPECT_EQ(kept.readAll(), bytes);
        EXPECT_EQ(capture.errLines().size(), 1) << capture.lines().join('\n').toStdString();
    }
}

TEST_F(DatabaseTest, FailingCreationLeavesNothingAndTheNextStartTriesAgain) {
    Database::Setup broken;
    // Sends one insert of the creation script to a table that does not exist, so that creation
    // fails partway through.
    broken.readScript = [](const QString& name) {
        QString script = Database::readResource(name);
        if (name == QLatin1String(Database::kCreationScript))
            script.replace(QStringLiteral("INSERT INTO APP.BOSS"),
                           QStringLiteral("INSERT INTO APP.NOWHERE"));
        return script;
    };
    {
        console::Capture capture;
        // The constructor reports the failure on the console and does not throw. The error reaches
        // the caller only with the first query, further down.
        Database database(QStringLiteral("1.37"), broken);
        // A half-built store under the real name would be taken for a finished one by the next
        // start, so there must be no file there at all.
        EXPECT_FALSE(QFileInfo::exists(file()));
        EXPECT_TRUE(capture.contains(QStringLiteral("NOWHERE")));
        EXPECT_THROW(database.getTable(QString()).query(QStringLiteral("SELECT * FROM PROFILES")),
                     db::DbError);
    }
    DaoService dao(QStringLiteral("1.37"));
    EXPECT_EQ(count(dao.database(), "BOSS"), QStringLiteral("8"));
}

TEST_F(DatabaseTest, AFileWithoutTablesIsMadeAnew) {
    // What older games killed while creating left behind: an empty file, or one already
    // switched to its log but without a table.
    for (bool logged : {false, true}) {
        SCOPED_TRACE(logged ? "logged" : "empty");
        testing_support::ScopedDataHome fresh;
        const QString path = fresh.databaseFolder() + QStringLiteral("/cindermoor.db");
        // No service has run in this home yet, so the folder has to be made before a file can be
        // put in it.
        QDir().mkpath(fresh.databaseFolder());
        {
            QFile empty(path);
            ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
        }
        if (logged) {
            auto connection = Connection::open(path, Connection::Mode::OpenExisting);
            // Changing the journal mode writes to the file, which is then no longer empty but
            // still has no table.
            connection->execute(QStringLiteral("PRAGMA APP.journal_mode = WAL"));
        }
        console::Capture capture;
        DaoService dao(QStringLiteral("1.37"));
        EXPECT_EQ(count(dao.database(), "BOSS"), QStringLiteral("8"));
        EXPECT_EQ(valueIn(path, "SELECT INFO_VALUE FROM APP.VERSION_INFO"), QStringLiteral("1.37"));
        // Such a file holds no data, so it is replaced without a word: no "prob" and no mention of
        // a copy.
        EXPECT_TRUE(capture.lines().isEmpty()) << capture.lines().join('\n').toStdString();
    }
}

// A start killed while building leaves its draft behind. The next start must neither
// take it (however whole it looks) nor trip over it, and clears it away.
TEST_F(DatabaseTest, ADraftLeftByAKilledStartIsNeitherUsedNorInTheWay) {
    QByteArray whole;
    {
        // The second home is in force only inside this block, so the complete store is built
        // elsewhere. After the block the fixture's own home counts again, and that one has no
        // store yet.
        testing_support::ScopedDataHome elsewhere;
        {
            DaoService made(QStringLiteral("1.37"));
            createPlayer(made);
        }
        QFile made(elsewhere.databaseFolder() + QStringLiteral("/cindermoor.db"));
        ASSERT_TRUE(made.open(QIODevice::ReadOnly));
        whole = made.readAll();
    }
    QDir().mkpath(home.databaseFolder());
    // From the most to the least tempting: a complete store with a player in it, one cut off after
    // 8192 bytes, a log beside it, and an empty file.
    const struct {
        const char* suffix;
        QByteArray bytes;
    } leftovers[] = {
        {".draft-0", whole},
        {".draft-1", whole.left(8192)},
        {".draft-1-wal", QByteArray(4096, 'w')},
        {".draft-2", QByteArray()},
    };
    for (const auto& leftover : leftovers) {
        QFile f(file() + QLatin1String(leftover.suffix));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(leftover.bytes);
    }

    console::Capture capture;
    DaoService dao(QStringLiteral("1.37"));
    // Slot 4 is Mira in the complete draft. The seeded '?' proves that the store was built anew
    // and not taken from there.
    EXPECT_EQ(dao.getProfile(4).value("name"), QStringLiteral("?"));
    EXPECT_EQ(count(dao.database(), "LEVELS"), QStringLiteral("80"));
    EXPECT_EQ(valueIn(file(), "SELECT INFO_VALUE FROM APP.VERSION_INFO"), QStringLiteral("1.37"));
    EXPECT_TRUE(filesBeside(file(), QStringLiteral("draft")).isEmpty());
    EXPECT_TRUE(capture.lines().isEmpty()) << capture.lines().join('\n').toStdString();
}

TEST_F(DatabaseTest, FailingRebuildLeavesTheOldDatabaseWhole) {
    QString levels;
    {
        DaoService dao(QStringLiteral("1.37"));
        createPlayer(dao);
        levels = count(dao.database(), "LEVELS");
    }
    Database::Setup broken;
    // The bad statement is appended at the very end, so the rebuild has already replaced the
    // tables when it fails. All of that has to be undone, which is the hardest moment to fail at.
    broken.readScript = [](const QString& name) {
        QString script = Database::readResource(name);
        if (name == QLatin1String(Database::kCreationScript))
            script.append(QStringLiteral(";\nINSERT INTO APP.NOWHERE (X) VALUES (1);"));
        return script;
    };
    {
        console::Capture capture;
        // The first attempt happens here, and its failure does not leave the constructor. The two
        // calls below are the second and third attempts.
        Database database(QStringLiteral("1.38"), broken);
        // Every later operation tries again, and fails again, but keeps only one copy.
        EXPECT_THROW(database.execute(QStringLiteral("UPDATE PROFILES SET SCORE = 1")),
                     db::DbError);
        EXPECT_THROW(database.getConnection(), db::DbError);
    }
    // Three attempts, one copy: a failed rebuild leaves the store unchanged, so another copy would
    // only repeat the first and push older ones out.
    EXPECT_EQ(filesBeside(file(), QStringLiteral(".v1.37")).size(), 1);
    // The version must stay 1.37 along with the data. If only the number had moved on, the next
    // start would see nothing to do and keep the old tables.
    EXPECT_EQ(valueIn(file(), "SELECT INFO_VALUE FROM APP.VERSION_INFO"), QStringLiteral("1.37"));
    EXPECT_EQ(valueIn(file(), "SELECT NAME FROM APP.PROFILES WHERE PRF_ID = 4"),
              QStringLiteral("Mira"));
    EXPECT_EQ(valueIn(file(), "SELECT COUNT(*) FROM APP.LEVELS"), levels);
}

TEST_F(DatabaseTest, ValuesReadAsTextsUnderTheEnginesUpperCaseNames) {
    DaoService dao(QStringLiteral("1.37"));
    Database& database = dao.database();
    // Only the owner is given; the table fills in the other columns by itself.
    database.execute(QStringLiteral("INSERT INTO PUZZLEPIECES (PRF_ID) VALUES (3)"));

    const db::Row piece = database.getTable(QString()).queryFirst(
        QStringLiteral("SELECT * FROM PUZZLEPIECES WHERE PRF_ID = 3"));
    EXPECT_TRUE(piece.has(QStringLiteral("LVL_SKIN")));
    EXPECT_EQ(piece.get(QStringLiteral("LVL_SKIN")), QString(""));
    // Qt treats a null text and an empty one as equal, so the comparison above cannot tell them
    // apart. A null stands for a column that does not exist, so a present but empty cell must not
    // be null.
    EXPECT_FALSE(piece.get(QStringLiteral("LVL_SKIN")).isNull());
    EXPECT_EQ(piece.get(QStringLiteral("PUZZ_ID")), QStringLiteral("1"));

    const db::Row slot = database.getTable(QStringLiteral("PROFILES")).selectAll().get(0);
    // The text follows the column's type: a fractional number keeps its ".0", a whole one has no
    // point.
    EXPECT_EQ(slot.get(QStringLiteral("PCT")), QStringLiteral("0.0"));
    EXPECT_EQ(slot.get(QStringLiteral("SCORE")), QStringLiteral("0"));
    EXPECT_EQ(slot.get(QStringLiteral("SEQ")), QString(""));
    QStringList names;
    for (int i = 0; i < slot.size(); ++i)
        names << slot.getName(i);
    EXPECT_EQ(names.join(','), QStringLiteral("PRF_ID,NAME,STARTED,ISDEFAULT,SCORE,PLAYTIME,STORY,"
                                              "SOUND,EFFECT,TIMED,MISTAKES,MULTI,CLOCKS,HINTS,"
                                              "HINTS_MAN,DOLL_ID,PCT,SEQ,CMP,PRC,PUZZ,BOSS,FND"));
    EXPECT_EQ(slot.getValue(0), QStringLiteral("1"));
}

TEST_F(DatabaseTest, QueriesWithoutRowsAndStatementsThatFail) {
    Database database(QStringLiteral("1.37"));
    db::Table table = database.getTable(QString());
    // A query that finds nothing is a normal result and gives an empty set. Asking for the first
    // row of it is an error with its own type, separate from the DbError of a statement that
    // fails.
    const QString none = QStringLiteral("SELECT * FROM PROFILES WHERE PRF_ID = 99");
    EXPECT_EQ(table.query(none).size(), 0);
    EXPECT_THROW(table.queryFirst(none), db::NoRowError);
    EXPECT_THROW(table.query(QStringLiteral("SELECT * FROM NOWHERE")), db::DbError);
    // One call runs one statement: a second one riding along is refused, not run.
    EXPECT_THROW(
        database.execute(QStringLiteral("UPDATE PROFILES SET NAME = 'x'; DROP TABLE APP.BOSS")),
        db::DbError);
    EXPECT_EQ(count(database, "BOSS"), QStringLiteral("8"));
    // The first statement is valid by itself, yet it must not have run either: the call is refused
    // as a whole, not stopped after its first half.
    EXPECT_EQ(count(database, "PROFILES WHERE NAME = 'x'"), QStringLiteral("0"));
}

TEST_F(DatabaseTest, BoundTextsStayTexts) {
    Database database(QStringLiteral("1.37"));
    // Pasted into the condition, this would read NAME = 'x' OR '1'='1' and match all nine slots.
    // The single row found below shows that the text is handled as a value only.
    const QString sly = QStringLiteral("x' OR '1'='1");
    database.execute(QStringLiteral("UPDATE PROFILES SET NAME = ? WHERE PRF_ID = ?"),
                     {sly, QStringLiteral("2")});
    const db::RowSet rows = database.getTable(QString()).query(
        QStringLiteral("SELECT PRF_ID FROM PROFILES WHERE NAME = ?"), {sly});
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.get(0).get(QStringLiteral("PRF_ID")), QStringLiteral("2"));
}

TEST(Scripts, DropScriptDropsEveryTableMadeAndTheCreationScriptEndsOnItsLastStatement) {
    const QString drop = Database::readResource(QLatin1String(Database::kDropScript));
    EXPECT_TRUE(drop.endsWith(QStringLiteral(";\n")));
    const QString creation = Database::readResource(QLatin1String(Database::kCreationScript));
    // A table the rebuild does not drop would be created twice and stop the upgrade.
    const QRegularExpression created(QStringLiteral("CREATE TABLE (APP\\.[A-Z_]+) \\("));
    // Counted in the loop for the check after it. The captured name includes its prefix, so for
    // BOSS the drop script must contain "DROP TABLE APP.BOSS;".
    int tables = 0;
    for (const QRegularExpressionMatch& m : created.globalMatch(creation)) {
        EXPECT_TRUE(drop.contains(QStringLiteral("DROP TABLE ") + m.captured(1) + QLatin1Char(';')))
            << m.captured(1).toStdString();
        ++tables;
    }
    // The loop shows that no table is forgotten. Equal numbers show the reverse: the drop script
    // has no statement beyond one for each table made.
    EXPECT_EQ(drop.count(QLatin1Char(';')), tables);
    EXPECT_TRUE(creation.endsWith(QLatin1Char(';')));
    EXPECT_FALSE(creation.contains(QStringLiteral("CALL ")));
}

TEST(Row, PutKeepsTheFirstPositionOfAName) {
    db::Row row;
    row.put(QStringLiteral("A"), QStringLiteral("1"));
    row.put(QStringLiteral("B"), QString());
    row.put(QStringLiteral("A"), QStringLiteral("2"));
    // Putting A again changes its value but adds no entry, so A stays at position 0 and B at 1.
    EXPECT_EQ(row.size(), 2);
    EXPECT_EQ(row.getName(0), QStringLiteral("A"));
    EXPECT_EQ(row.getValue(0), QStringLiteral("2"));
    // B was put as a null text and comes back empty but not null. Only a name that was not put
    // gives null, so a caller can tell the two apart.
    EXPECT_FALSE(row.get(QStringLiteral("B")).isNull());
    EXPECT_TRUE(row.get(QStringLiteral("C")).isNull());
}

// A second start that finishes its database later must not replace the first one's,
// which may already hold a player.
TEST(DatabaseFiles, PublishNeverReplacesAFileThatIsThere) {
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("cindermoor.db"));
    const QString draft = db::DatabaseFiles::draftName(target);
    const auto write = [](const QString& path, const QByteArray& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    const auto read = [](const QString& path) {
        QFile f(path);
        // The marker lets a file that cannot be opened show up in a comparison as something other
        // than an empty file.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
    };
    write(target, "theirs");
    write(draft, "ours");
    // A refusal must change neither file: the target keeps its content, and the draft is still
    // there for the caller to deal with.
    EXPECT_FALSE(db::DatabaseFiles::publish(draft, target));
    EXPECT_EQ(read(target), QByteArray("theirs"));
    EXPECT_EQ(read(draft), QByteArray("ours"));

    ASSERT_TRUE(QFile::remove(target));
    // With the name free, the same draft goes through. It is moved and not copied, so nothing is
    // left under the draft's name.
    EXPECT_TRUE(db::DatabaseFiles::publish(draft, target));
    EXPECT_EQ(read(target), QByteArray("ours"));
    EXPECT_FALSE(QFileInfo::exists(draft));
}

// Copies pile up with every damaged file and every version change: only the newest few
// of each kind stay, a damaged one's logs go with it, and nothing else in the folder is
// touched.
TEST(DatabaseFiles, OnlyTheNewestCopiesOfEachKindStay) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("cindermoor.db"));
    // Listed from newest to oldest, and the checks below rely on those positions. The first two
    // share one second, and the one with "-2" counts as the later.
    const QStringList damaged = {
        "cindermoor.db.damaged-20250301-120000-2", "cindermoor.db.damaged-20250301-120000",
        "cindermoor.db.damaged-20240101-100000", "cindermoor.db.damaged-20230101-000000"};
    // Named and unversioned copies count as one kind here, ordered by stamp alone. Of these four
    // only the last has to go.
    const QStringList versions = {
        "cindermoor.db.v1.37-20250601-000000", "cindermoor.db.unversioned-20240601-000000",
        "cindermoor.db.v1.36-20220101-000000", "cindermoor.db.v1.35-20210101-000000"};
    // Near misses that must stay: a draft, a name without a stamp, extra text after a log's or a
    // copy's name, and a copy that belongs to another store.
    const QStringList others = {"cindermoor.db.draft-1f3a9c05", "cindermoor.db.damaged-notes",
                                "cindermoor.db.damaged-20240101-100000-wal-old",
                                "other.db.damaged-20200101-000000",
                                "cindermoor.db.v1.34-20200101-000000.txt"};
    const auto make = [&dir](const QString& name) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << name.toStdString();
        f.write(name.toUtf8());
    };
    for (const QStringList* names : {&damaged, &versions, &others})
        for (const QString& name : *names)
            make(name);
    // This log belongs to a copy that is about to be removed and has to disappear with it.
    make(damaged[2] + "-wal");
    make(QStringLiteral("cindermoor.db"));
    make(QStringLiteral("cindermoor.db-wal"));
    const auto present = [&dir] { return QDir(dir.path()).entryList(QDir::Files, QDir::Name); };

    console::Capture capture;
    const QString aside = db::DatabaseFiles::setAside(file);
    // The new one and the two newest of before; version copies wait for their own turn.
    QStringList expected = {QFileInfo(aside).fileName(), QFileInfo(aside).fileName() + "-wal",
                            damaged[0], damaged[1]};
    expected << versions << others;
    expected.sort();
    // Setting the store aside moves its log along and brings the damaged copies to five. Three
    // stay, so the two oldest go, while the four version copies are left alone although they are
    // one too many.
    EXPECT_EQ(present(), expected);
    for (const QString& gone : {damaged[2], damaged[3]})
        EXPECT_TRUE(capture.contains(dir.filePath(gone))) << gone.toStdString();
    // Two lines for two copies: the log removed with one of them gets no line of its own.
    EXPECT_EQ(capture.outLines().size(), 2) << capture.lines().join('\n').toStdString();

    capture.clear();
    EXPECT_EQ(db::DatabaseFiles::removeOldCopies(file, db::DatabaseFiles::Copies::Version),
              QStringList{dir.filePath(versions[3])});
    EXPECT_TRUE(capture.contains(dir.filePath(versions[3])));
    expected.removeOne(versions[3]);
    EXPECT_EQ(present(), expected);
    // The damaged copies were already brought down to three when the store was set aside, so a
    // second pass finds nothing.
    EXPECT_TRUE(
        db::DatabaseFiles::removeOldCopies(file, db::DatabaseFiles::Copies::Damaged).isEmpty());
}

// Version changes in quick succession name their copies within one second: the newest
// copies still are the ones kept.
TEST_F(DatabaseTest, ManyVersionChangesKeepTheNewestCopies) {
    { DaoService first(QStringLiteral("1.30")); }
    // Each step copies the version it replaces, so five starts make copies of 1.30 to 1.34.
    // Keeping three leaves 1.32, 1.33 and 1.34.
    for (int minor = 31; minor <= 35; ++minor)
        DaoService next(QStringLiteral("1.%1").arg(minor));
    QStringList copies = filesBeside(file(), QStringLiteral(".v1."));
    // The versions are read from inside the copies, so a copy whose name and content disagree
    // would be noticed too.
    QStringList held;
    for (const QString& copy : copies)
        held << valueIn(home.databaseFolder() + QLatin1Char('/') + copy,
                        "SELECT INFO_VALUE FROM APP.VERSION_INFO");
    held.sort();
    EXPECT_EQ(held, (QStringList{"1.32", "1.33", "1.34"})) << copies.join(' ').toStdString();
}

// Copies made when the clock stood years ahead (a fast machine, a clock set by hand)
// carry later stamps than the one made now: the copy made now is still the one kept,
// and what the game says it kept is there, whole.
TEST_F(DatabaseTest, ACopyMadeWhileOlderOnesAreStampedAheadIsKept) {
    const struct {
        const char* name;
        const char* label;
        std::function<void(const QString&)> spoil;
    } cases[] = {
        {"damaged store", "damaged",
         [](const QString& path) {
             QFile bad(path);
             ASSERT_TRUE(bad.open(QIODevice::WriteOnly | QIODevice::Truncate));
             bad.write(QByteArray(8192, 'x'));
         }},
        {"version change", "v1.30",
         [](const QString& path) {
             // Run for its effect only. With the stored version set to 1.30, the next start under
             // 1.37 sees a version change and makes a copy labelled v1.30.
             valueIn(path, "UPDATE APP.VERSION_INFO SET INFO_VALUE = '1.30' WHERE INFO_KEY = "
                           "'VERSION'");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::ScopedDataHome fresh;
        const QString path = fresh.databaseFolder() + QStringLiteral("/cindermoor.db");
        { DaoService made(QStringLiteral("1.37")); }
        const QStringList ahead = {QStringLiteral("20990101-000000"),
                                   QStringLiteral("20990102-000000"),
                                   QStringLiteral("20990103-000000")};
        // Three copies already fill the allowance, so the new one forces one out. Going by the
        // stamp alone, that would be the new copy itself, as all three are dated ahead of it.
        for (const QString& stamp : ahead)
            ASSERT_TRUE(QFile::copy(path, path + "." + c.label + "-" + stamp));
        c.spoil(path);

        console::Capture capture;
        DaoService dao(QStringLiteral("1.37"));
        QStringList copies = filesBeside(path, QString::fromLatin1(c.label));
        copies.removeIf([](const QString& n) { return n.endsWith("-wal") || n.endsWith("-shm"); });
        EXPECT_EQ(copies.size(), db::DatabaseFiles::kKeptCopies) << copies.join(' ').toStdString();
        // The one made now, named in the console's "kept as", is among them.
        const QStringList said = capture.lines().filter(QStringLiteral("kept as "));
        ASSERT_EQ(said.size(), 1) << capture.lines().join('\n').toStdString();
        // The path starts 8 characters after the find, the length of "kept as ", and ends before
        // the next comma.
        const QString kept = said[0]
                                 .mid(said[0].indexOf(QStringLiteral("kept as ")) + 8)
                                 .section(QLatin1Char(','), 0, 0);
        EXPECT_TRUE(QFileInfo::exists(kept)) << said[0].toStdString();
        EXPECT_FALSE(capture.contains(QStringLiteral("Removed the old database copy ") + kept));
        // The oldest of the three ahead went, not the new one.
        EXPECT_FALSE(QFileInfo::exists(path + "." + c.label + "-" + ahead[0]));
        if (QString::fromLatin1(c.label) == QLatin1String("damaged")) {
            // The service also passes on where the damaged store went, and it must name the same
            // file as the console.
            EXPECT_EQ(dao.database().takeDamagedCopy(), kept);
            QFile copy(kept);
            ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
            EXPECT_EQ(copy.readAll(), QByteArray(8192, 'x'));
        } else {
            EXPECT_EQ(valueIn(kept, "SELECT INFO_VALUE FROM APP.VERSION_INFO"),
                      QStringLiteral("1.30"));
        }
    }
}

// A copy that does not fit on the disk is no copy: the write fails, nothing named like
// a copy is left, and the older copies, the only ones there are, stay.
TEST_F(DatabaseTest, ACopyThatDoesNotFitFailsAndKeepsTheOlderCopies) {
    { DaoService made(QStringLiteral("1.37")); }
    testing_support::FullDisk disk;
    const QString store = disk.path() + QStringLiteral("/cindermoor.db");
    ASSERT_TRUE(QFile::copy(file(), store));
    QStringList older;
    // The number goes into both places of the pattern: the first name is
    // "cindermoor.db.v1.31-20250101-000001". There are as many as may be kept, so clearing old
    // copies before the new one is complete would lose one of them.
    for (int n = 1; n <= db::DatabaseFiles::kKeptCopies; ++n) {
        older << QStringLiteral("cindermoor.db.v1.3%1-20250101-00000%1").arg(n);
        ASSERT_TRUE(QFile::copy(file(), disk.path() + QLatin1Char('/') + older.last()));
    }
    older.sort();
    // Opened while there is still room, so that what fails below is the copy and not the opening
    // of the store.
    auto connection = Connection::open(store, Connection::Mode::OpenExisting);
    disk.fill();
    EXPECT_THROW(db::DatabaseFiles::backup(*connection, store, QStringLiteral("v1.37")),
                 db::DbError);
    disk.free();
    QStringList left = filesBeside(store, QStringLiteral("."));
    // Leaves only names that continue the store's name with a dot. An unfinished copy or a draft
    // would be among them, so the comparison below fails for either.
    left.removeIf([](const QString& n) { return !n.startsWith("cindermoor.db."); });
    EXPECT_EQ(left, older);
}
