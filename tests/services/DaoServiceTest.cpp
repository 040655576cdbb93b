/*
 * Runs DaoService against a real database in a temporary data home and compares its answers with
 * the raw rows behind them. The fixture tests start from a freshly seeded database with nine
 * player slots; the DaoServiceRanges tests build a new one for each row of their tables, because
 * they damage stored values for good. A slot counts as free until its first save, which creates
 * the progress lists; later saves, level results, gear and free play records build on that. The
 * tests compare whole rows before and after a call, so a write to an unexpected column shows up
 * too.
 */
#include "services/DaoService.h"
#include "rules/level/gBoss.h"
#include "rules/level/gLevel.h"
#include "rules/profile/Progress.h"
#include "support/ServiceSupport.h"
#include "util/console/Console.h"

#include <gtest/gtest.h>

#include <QSet>

#include <functional>

using services::DaoService;
using services::ProfileMap;

namespace {

class DaoServiceTest : public ::testing::Test {
protected:
    // Must stay above dao: members are built in this order and destroyed in reverse, so the
    // database is opened inside the temporary home and closed before that home goes away.
    testing_support::ScopedDataHome home;
    DaoService dao{QStringLiteral("1.37")};

    // Reads the stored columns directly, without the conversions getProfile makes, such as pct in
    // brackets. prfId goes into the statement as a number, so it needs no quoting.
    db::Row row(int prfId) {
        return dao.database().getTable(QString()).queryFirst(
            QStringLiteral("SELECT * FROM PROFILES WHERE PRF_ID = ") + QString::number(prfId));
    }
    // For statements with a single result value, such as a COUNT; further columns or rows are
    // ignored.
    QString scalar(const QString& sql) {
        return dao.database().getTable(QString()).queryFirst(sql).getValue(0);
    }
    // The columns whose values differ between two rows of the same table.
    static QStringList changed(const db::Row& before, const db::Row& after) {
        QStringList names;
        // Walks the columns of before by position but looks them up in after by name. A column
        // that exists only in after goes unnoticed, so both rows should come from the same
        // statement.
        for (int i = 0; i < before.size(); ++i)
            if (before.getValue(i) != after.get(before.getName(i)))
                names << before.getName(i);
        return names;
    }
    // Turns a free slot into a player with doll 1. The returned map already holds the progress
    // lists, because saveProfile writes those it generates back into its argument; callers rely on
    // this for p["cmp"] and p["puzz"].
    ProfileMap create(int prfId, const QString& name) {
        ProfileMap slot = dao.getProfile(prfId);
        dao.saveProfile(slot, name, 1);
        return slot;
    }
};

} // namespace

TEST_F(DaoServiceTest, FreshDatabaseHasNoCurrentPlayer) {
    // No default player is not an error: the caller gets the blank profile, recognizable by the id
    // -1.
    EXPECT_EQ(dao.getDefaultProfile(), DaoService::blankProfile());
    EXPECT_EQ(DaoService::blankProfile().value("id"), QStringLiteral("-1"));
    const ProfileMap seed = dao.getProfile(1);
    EXPECT_EQ(seed.value("name"), QStringLiteral("?"));
    EXPECT_EQ(seed.value("pct"), QStringLiteral("(0.0%)"));
    EXPECT_EQ(seed.value("story"), QStringLiteral("-1"));
    EXPECT_EQ(seed.value("mistakes"), QStringLiteral("1"));
    EXPECT_EQ(DaoService::blankProfile().value("mistakes"), QStringLiteral("1"));
    // The blank profile must offer as many keys as a real one, since callers read both in the same
    // way.
    EXPECT_EQ(seed.size(), DaoService::blankProfile().size());
    EXPECT_TRUE(dao.isFullScreen());
    EXPECT_TRUE(dao.isCustomMouse());
}

TEST_F(DaoServiceTest, SavingAFreeSlotSetsUpTheListsAndSavingAgainOnlyTheSwitches) {
    ProfileMap slot = dao.getProfile(2);
    slot["sound"] = QStringLiteral("0");
    // The slot is still named "?", so this save takes the path that also generates the lists.
    dao.saveProfile(slot, QStringLiteral("Ada"), 2);

    const db::Row stored = row(2);
    const struct {
        const char* key;
        const char* column;
        int entries;
        const char* only; // every entry, or null
    } lists[] = {{"seq", "SEQ", 240, nullptr}, {"prc", "PRC", 240, "0"}, {"puzz", "PUZZ", 240, "0"},
                 {"cmp", "CMP", 80, "none"},   {"boss", "BOSS", 8, "0"}, {"found", "FND", 8, "0"}};
    for (const auto& list : lists) {
        const QString text = stored.get(QLatin1String(list.column));
        // The map passed in must match the row afterwards; otherwise a caller that goes on using
        // it would work with lists that were not stored.
        EXPECT_EQ(slot.value(QLatin1String(list.key)), text) << list.key;
        const QStringList entries = text.split(',');
        EXPECT_EQ(entries.size(), list.entries) << list.key;
        // seq is left out here because its entries vary; the loop below checks it level by level.
        if (list.only) {
            EXPECT_EQ(QSet<QString>(entries.begin(), entries.end()), QSet<QString>{list.only})
                << list.key;
        }
    }
    const QStringList seq = stored.get("SEQ").split(',');
    // Each level owns three neighbouring entries, which must be 1, 2 and 3 in some order. Level 79
    // uses entries 237 to 239, the end of the list.
    for (int level = 0; level < 80; ++level)
        EXPECT_EQ(QSet<QString>({seq[3 * level], seq[3 * level + 1], seq[3 * level + 2]}),
                  QSet<QString>({"1", "2", "3"}))
            << level;
    EXPECT_EQ(stored.get("NAME"), QStringLiteral("Ada"));
    EXPECT_EQ(stored.get("SOUND"), QStringLiteral("0"));
    EXPECT_EQ(stored.get("DOLL_ID"), QStringLiteral("2"));
    // Saving a player does not make it the current one; setDefaultProfile does that.
    EXPECT_EQ(stored.get("ISDEFAULT"), QStringLiteral("N"));

    // Read again from the database, the slot now has a name, so the second save may touch the
    // name, the doll and the switches but not the lists. New lists would wipe the player's
    // progress.
    ProfileMap again = dao.getProfile(2);
    again["effect"] = QStringLiteral("0");
    again["timed"] = QStringLiteral("0");
    dao.saveProfile(again, QStringLiteral("Bea"), 1);
    const QStringList differ = changed(stored, row(2));
    EXPECT_EQ(QSet<QString>(differ.begin(), differ.end()),
              QSet<QString>({"NAME", "EFFECT", "TIMED", "DOLL_ID"}));
    EXPECT_EQ(row(2).get("SEQ"), stored.get("SEQ"));
}

TEST_F(DaoServiceTest, ShowMistakesIsStoredWithTheOtherSwitches) {
    // Both ways of saving: a free slot's first save, then the later ones of the switches.
    ProfileMap slot = dao.getProfile(3);
    slot["mistakes"] = QStringLiteral("0");
    dao.saveProfile(slot, QStringLiteral("Cy"), 1);
    EXPECT_EQ(row(3).get("MISTAKES"), QStringLiteral("0"));
    EXPECT_EQ(dao.getProfile(3).value("mistakes"), QStringLiteral("0"));
    // The stored value is 0 at this point, so 1, 0, 1 makes every save a real change. Saving an
    // equal value would leave the list of changed columns empty.
    for (const char* value : {"1", "0", "1"}) {
        const db::Row before = row(3);
        ProfileMap again = dao.getProfile(3);
        again["mistakes"] = QLatin1String(value);
        dao.saveProfile(again, QStringLiteral("Cy"), 1);
        EXPECT_EQ(changed(before, row(3)), QStringList{"MISTAKES"}) << value;
        EXPECT_EQ(dao.getProfile(3).value("mistakes"), QLatin1String(value));
    }
    EXPECT_EQ(row(4).get("MISTAKES"), QStringLiteral("1")) << "the neighbour keeps its own";
}

TEST_F(DaoServiceTest, NicknamesAreStoredAsPlainText) {
    const struct {
        const char* typed;
        const char* stored;
    } cases[] = {
        {"O'Neil", "ONeil"},
        {"'); DROP TABLE PROFILES; --", "); DROP TABLE PROFILES; --"},
        {"x' OR '1'='1", "x OR 1=1"},
        {"Zoë", "Zoë"},
    };
    int slot = 1;
    for (const auto& c : cases) {
        // The table holds UTF-8 bytes, and "Zoë" has one letter of two bytes, so the conversion
        // has to be explicit.
        const QString typed = QString::fromUtf8(c.typed);
        create(slot, typed);
        // Single quotes are removed and all else is kept, even text that looks like SQL. The
        // length is not cut here either: the second name comes back whole, well over the ten
        // characters that Nickname::check allows.
        EXPECT_EQ(dao.getProfile(slot).value("name"), QString::fromUtf8(c.stored)) << c.typed;
        EXPECT_TRUE(dao.nameExists(QString::fromUtf8(c.stored))) << c.typed;
        // The lookup compares the text as given and does not strip quotes first: "O'Neil" is not
        // found although it was stored as "ONeil", while "Zoë" is found either way.
        EXPECT_EQ(dao.nameExists(typed), typed == QString::fromUtf8(c.stored)) << c.typed;
        ++slot;
    }
    // All nine slots are still there, so the DROP TABLE text was stored and not executed.
    EXPECT_EQ(dao.getProfiles().size(), 9);
    // The lookup is case-sensitive: the same letters in another case are a different name.
    EXPECT_FALSE(dao.nameExists(QStringLiteral("onEil")));
}

TEST_F(DaoServiceTest, OnlyOneSlotIsEverTheDefault) {
    dao.setDefaultProfile(5);
    // Choosing slot 3 has to clear the mark on slot 5, or getDefaultProfile would have two rows to
    // pick from.
    dao.setDefaultProfile(3);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM PROFILES WHERE ISDEFAULT = 'Y'"), QStringLiteral("1"));
    EXPECT_EQ(dao.getDefaultProfile().value("id"), QStringLiteral("3"));
}

TEST_F(DaoServiceTest, GearIsOwnedOnceAndPiecesAsOftenAsWon) {
    create(1, QStringLiteral("Kai"));
    dao.addGear(1, 1, QStringLiteral("sword"));
    // Winning the same item again must not add a second row.
    dao.addGear(1, 1, QStringLiteral("sword"));
    dao.addGear(1, 1, QStringLiteral("body"));
    dao.addGear(1, 2, QStringLiteral("helmet")); // the other doll's: owned, not worn
    const db::RowSet gear = dao.getProfileGear(1);
    // Three items are owned but two are returned: the helmet belongs to doll 2, while this player
    // was created with doll 1.
    ASSERT_EQ(gear.size(), 2);
    EXPECT_EQ(gear.get(0).get("DOLL_ITEM"), QStringLiteral("sword")); // O 0 before O 2
    EXPECT_EQ(gear.get(1).get("DOLL_ITEM"), QStringLiteral("body"));
    EXPECT_EQ(gear.get(1).get("W"), QStringLiteral("128"));
    // The count reads the ownership table itself: sword, body and helmet, with the second sword
    // not counted.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM AVATAR_PROFILE WHERE PRF_ID = 1"), QStringLiteral("3"));
    // EXPECT_THROW also accepts classes derived from the one named. The last check of the quotes
    // test expects db::NoRowError from the same kind of call, with an item that does not exist.
    EXPECT_THROW(dao.addGear(1, 1, QStringLiteral("crown")), db::DbError);

    dao.addPuzzlePiece(1, QStringLiteral("reactor2"), QStringLiteral("p_r3_c1"));
    // Unlike gear, a piece may be won twice, and both copies must come back.
    dao.addPuzzlePiece(1, QStringLiteral("reactor2"), QStringLiteral("p_r3_c1"));
    EXPECT_EQ(dao.getPuzzlePieces(1, QStringLiteral("reactor2")),
              QStringList({"p_r3_c1", "p_r3_c1"}));
    EXPECT_TRUE(dao.getPuzzlePieces(1, QStringLiteral("reactor1")).isEmpty());

    dao.addAchievement(1, QStringLiteral("3"));
    dao.addAchievement(1, QStringLiteral("12"));
    // The list comparison depends on order. Sorting by text would put "12" before "3", so this
    // also shows that the ids are not sorted that way.
    EXPECT_EQ(dao.getAchievements(1), QStringList({"3", "12"}));
    EXPECT_TRUE(dao.getAchievements(2).isEmpty());
}

TEST_F(DaoServiceTest, LevelResultsStoreWhatTheGameChanged) {
    ProfileMap p = create(6, QStringLiteral("Ivo"));
    const db::Row before = row(6);

    // The blank first list marks a game that brought no progress. The play time and the started
    // flag are stored, but the score of 500 is not.
    dao.saveLevelResult(6, QStringLiteral(" "), QStringLiteral("0.0"), p["cmp"], p["puzz"],
                        QString(), 500, 42);
    QStringList differ = changed(before, row(6));
    EXPECT_EQ(QSet<QString>(differ.begin(), differ.end()), QSet<QString>({"STARTED", "PLAYTIME"}));
    EXPECT_EQ(row(6).get("PLAYTIME"), QStringLiteral("42"));
    EXPECT_EQ(row(6).get("STARTED"), QStringLiteral("Y"));

    const db::Row lost = row(6);
    // With a real list the score and the progress columns are written too. STARTED is already Y
    // and the null found list leaves FND alone, so neither appears among the changes.
    dao.saveLevelResult(6, QStringLiteral("1,0,0"), QStringLiteral("0.42"),
                        QStringLiteral("bronze"), QStringLiteral("0,0,0"), QString(), 150, 80);
    differ = changed(lost, row(6));
    EXPECT_EQ(QSet<QString>(differ.begin(), differ.end()),
              QSet<QString>({"SCORE", "PLAYTIME", "PRC", "PCT", "CMP", "PUZZ"}));
    EXPECT_EQ(row(6).get("PCT"), QStringLiteral("0.42"));

    dao.saveLevelResult(6, QStringLiteral("1,1,0"), QStringLiteral("0.83"),
                        QStringLiteral("silver"), QStringLiteral("0,1,0"),
                        QStringLiteral("1,0,0,0,0,0,0,0"), 300, 90);
    EXPECT_EQ(row(6).get("FND"), QStringLiteral("1,0,0,0,0,0,0,0"));
    // Score and time are new totals, not amounts to add: 150 followed by 300 leaves 300, not 450.
    EXPECT_EQ(row(6).get("SCORE"), QStringLiteral("300"));

    // The flag says whether the boss was beaten. After a defeat the time moves on to 120, while
    // the score of 999 is dropped and 300 stays.
    dao.saveBossResult(6, QStringLiteral("1,0,0,0,0,0,0,0"), false, 999, 120);
    EXPECT_EQ(row(6).get("SCORE"), QStringLiteral("300"));
    EXPECT_EQ(row(6).get("PLAYTIME"), QStringLiteral("120"));
    dao.saveBossResult(6, QStringLiteral("1,0,0,0,0,0,0,0"), true, 700, 150);
    EXPECT_EQ(row(6).get("BOSS"), QStringLiteral("1,0,0,0,0,0,0,0"));
    EXPECT_EQ(row(6).get("SCORE"), QStringLiteral("700"));
}

TEST_F(DaoServiceTest, FlagSettersWriteTheirColumn) {
    const struct {
        // A pointer to a member function fits here because std::function calls it on its first
        // argument: c.set(dao, 7) runs the setter on dao with slot 7.
        std::function<void(DaoService&, int)> set;
        const char* column;
        const char* value;
    } cases[] = {
        {&DaoService::setStorySeen, "STORY", "1"},
        {&DaoService::setHintsManualSeen, "HINTS_MAN", "Y"},
        {&DaoService::setClocks, "CLOCKS", "1"},
        {&DaoService::setHints, "HINTS", "1"},
        {&DaoService::setMulti, "MULTI", "1"},
    };
    for (const auto& c : cases) {
        // Taken anew for each setter, since they all write to slot 7 and earlier changes must not
        // count against later ones.
        const db::Row before = row(7);
        c.set(dao, 7);
        EXPECT_EQ(changed(before, row(7)), QStringList{QLatin1String(c.column)});
        EXPECT_EQ(row(7).get(QLatin1String(c.column)), QLatin1String(c.value));
        // Slot 8 still has its seed value, which is the value slot 7 had before the call. A setter
        // that forgot to restrict itself to one player would fail here.
        EXPECT_EQ(row(8).get(QLatin1String(c.column)), before.get(QLatin1String(c.column)));
    }
    // Both switches start out true in a fresh database, so false proves that something was
    // written.
    dao.saveSettings(false, false);
    EXPECT_FALSE(dao.isFullScreen());
    EXPECT_FALSE(dao.isCustomMouse());
}

TEST_F(DaoServiceTest, ResetReturnsTheSlotToItsSeedState) {
    // Has to be read before the slot is used, as it is the state the reset must restore.
    const db::Row seed = row(9);
    // Both slots get the same treatment, so whatever the reset of 9 removes can be looked for in
    // 8.
    for (int slot : {8, 9}) {
        ProfileMap p = create(slot, QStringLiteral("P") + QString::number(slot));
        p["mistakes"] = QStringLiteral("0");
        dao.saveProfile(p, QStringLiteral("P") + QString::number(slot), 1);
        // Slot 9 comes last and ends up as the default, so the reset must leave the database
        // without a current player.
        dao.setDefaultProfile(slot);
        dao.saveLevelResult(slot, QStringLiteral("1"), QStringLiteral("0.42"), p["cmp"], p["puzz"],
                            QStringLiteral("1"), 10, 10);
        dao.addGear(slot, 1, QStringLiteral("body"));
        dao.addAchievement(slot, QStringLiteral("1"));
        dao.addPuzzlePiece(slot, QStringLiteral("reactor1"), QStringLiteral("p_r1_c5"));
        dao.setMulti(slot);
    }
    dao.resetProfile(9);

    // Compares every column with the seed row, the lists and the default mark included, so a
    // column added later is covered as well.
    EXPECT_TRUE(changed(seed, row(9)).isEmpty()) << changed(seed, row(9)).join(',').toStdString();
    EXPECT_EQ(dao.getProfileGear(9).size(), 0);
    EXPECT_TRUE(dao.getAchievements(9).isEmpty());
    EXPECT_TRUE(dao.getPuzzlePieces(9, QStringLiteral("reactor1")).isEmpty());
    EXPECT_EQ(dao.getDefaultProfile(), DaoService::blankProfile());
    // The neighbour keeps everything.
    EXPECT_EQ(dao.getProfileGear(8).size(), 1);
    EXPECT_EQ(dao.getAchievements(8), QStringList{"1"});
    EXPECT_EQ(dao.getProfile(8).value("name"), QStringLiteral("P8"));
    EXPECT_EQ(dao.getProfile(8).value("mistakes"), QStringLiteral("0"));
    EXPECT_EQ(dao.getProfile(9).value("mistakes"), QStringLiteral("1"));
}

TEST_F(DaoServiceTest, HighScoresLeaveOutFreeSlotsHighestFirst) {
    const struct {
        int slot;
        const char* name;
        // Slot order gives 10, 900, 300, which is neither rising nor falling, so rows returned in
        // slot order cannot pass for sorted ones.
        int score;
    } players[] = {{2, "Low", 10}, {5, "Top", 900}, {7, "Mid", 300}};
    for (const auto& p : players) {
        ProfileMap m = create(p.slot, QLatin1String(p.name));
        // The progress list must not be blank here, or the score would not be stored.
        dao.saveLevelResult(p.slot, QStringLiteral("1"), QStringLiteral("0.42"), m["cmp"],
                            m["puzz"], QString(), p.score, 5);
    }
    const db::RowSet scores = dao.getHighScores();
    // The other six slots are free and must not appear with a score of nothing.
    ASSERT_EQ(scores.size(), 3);
    EXPECT_EQ(scores.get(0).get("NAME"), QStringLiteral("Top"));
    EXPECT_EQ(scores.get(1).get("NAME"), QStringLiteral("Mid"));
    EXPECT_EQ(scores.get(2).get("NAME"), QStringLiteral("Low"));
    EXPECT_EQ(scores.get(0).get("PCT"), QStringLiteral("0.42"));
}

TEST_F(DaoServiceTest, LevelsAndBossesComeBackDecoded) {
    const auto level = dao.getLevel(1);
    ASSERT_TRUE(level);
    EXPECT_EQ(level->skin, QStringLiteral("reactor1"));
    EXPECT_EQ(level->rows, 8);
    // Level ids start at 1 but number starts at 0, so the two must not be used for each other.
    EXPECT_EQ(level->number, 0);
    EXPECT_EQ(level->requestedId, 1);
    EXPECT_EQ(level->gridX, 373);
    EXPECT_EQ(level->gridT, 152);
    EXPECT_EQ(level->gift, QStringLiteral("p_r1_c5,p_r2_c5,p_r4_c1"));
    // The first of eight rows; -1 is an open cell, and 0 and 1 are given ones.
    EXPECT_EQ(level->binData[0], (std::vector<int>{0, 1, -1, 0, -1, 0, 1, 0}));
    EXPECT_TRUE(level->binSolution.startsWith(QStringLiteral("0,1,1,0,1,0,1,0")));
    EXPECT_THROW(dao.getLevel(999), db::NoRowError);

    // The list may be shorter than the board: the text has two entries, so cell 2 is filled with
    // 0, while the stored -1 in cell 1 stays.
    dao.updateBinData(1, QStringLiteral("1,-1"));
    EXPECT_EQ(dao.getLevel(1)->binData[0][1], -1);
    EXPECT_EQ(dao.getLevel(1)->binData[0][2], 0);
    dao.updatePipSolution(1, QStringLiteral("7"));
    EXPECT_EQ(dao.getLevel(1)->pipSolution, QStringLiteral("7"));
    dao.updateLevelPosition(1, 300, 400);
    EXPECT_EQ(dao.getLevels().get(0).get("LVL_Y"), QStringLiteral("400"));
    // The text is stored unchecked and fails only when getLevel decodes it, so a bad board shows
    // up at the next read and not at the write.
    dao.updateBinData(1, QStringLiteral("1,x"));
    EXPECT_THROW(dao.getLevel(1), std::invalid_argument);

    const auto boss = dao.getBoss(80);
    EXPECT_EQ(boss->LVL_NAME, QStringLiteral("Vulcan the Cindermoor"));
    EXPECT_EQ(boss->LVL_TYPE, QStringLiteral("elem8"));
    EXPECT_EQ(boss->LVL_DIM, 14);
    EXPECT_EQ(boss->LVL_X, 881);
    EXPECT_EQ(boss->GRID_Y, 48);
    // Bosses share the LVL_ID numbering but exist for some ids only; 11 is not one of them.
    EXPECT_THROW(dao.getBoss(11), db::NoRowError);
    EXPECT_EQ(dao.getBossName(QStringLiteral("elem3")), QStringLiteral("Mister Y"));
    EXPECT_THROW(dao.getBossName(QStringLiteral("elem9")), db::NoRowError);
}

TEST_F(DaoServiceTest, FailedReadsAnswerNeutrallyAndFailedWritesThrow) {
    create(1, QStringLiteral("Ola"));
    dao.setDefaultProfile(1);
    // The dropped tables make every statement on them fail, which stands in for a damaged
    // database. The player was created first so that a neutral answer cannot be mistaken for an
    // empty table.
    dao.database().execute(QStringLiteral("DROP TABLE APP.PROFILES"));
    dao.database().execute(QStringLiteral("DROP TABLE APP.SETTINGS"));
    dao.database().execute(QStringLiteral("DROP TABLE APP.ACHIEVEMENTS"));

    console::Capture capture;
    EXPECT_EQ(dao.getDefaultProfile(), DaoService::blankProfile());
    EXPECT_EQ(dao.getProfiles().size(), 0);
    EXPECT_FALSE(dao.nameExists(QStringLiteral("Ola")));
    // The failure answer is false although a fresh database says true, so this value comes from
    // the error path.
    EXPECT_FALSE(dao.isFullScreen());
    EXPECT_EQ(dao.getHighScores().size(), 0);
    EXPECT_TRUE(dao.getAchievements(1).isEmpty());
    // Six reads have failed up to here, and each must report itself exactly once.
    EXPECT_EQ(capture.errLines().size(), 6);

    EXPECT_THROW(dao.setStorySeen(1), db::DbError);
    EXPECT_THROW(dao.saveSettings(true, true), db::DbError);
    EXPECT_THROW(dao.addAchievement(1, QStringLiteral("2")), db::DbError);
    // getProfile is the exception among the reads: it throws, while getDefaultProfile falls back
    // to the blank profile.
    EXPECT_THROW(dao.getProfile(1), db::DbError);
}

// A player is reset with all their rows or not at all: a refused last write leaves
// the gear, the achievements and the pieces that the earlier deletes had taken.
TEST_F(DaoServiceTest, ResetIsOneWriteOrNone) {
    create(4, QStringLiteral("Dee"));
    dao.addGear(4, 1, QStringLiteral("body"));
    dao.addAchievement(4, QStringLiteral("1"));
    dao.addPuzzlePiece(4, QStringLiteral("reactor1"), QStringLiteral("p_r1_c5"));
    // Refuses any update that names the NAME column, which the reset needs to turn the player back
    // into "?". The trigger has to come after create, because saving a name would be refused as
    // well.
    dao.database().execute(QStringLiteral("CREATE TRIGGER APP.REFUSE BEFORE UPDATE OF NAME ON "
                                          "PROFILES BEGIN SELECT RAISE(ABORT, 'refused'); END"));

    // The deletes and the update must share one transaction. If each were committed on its own,
    // the checks below would find the name intact but the gear, achievement and piece gone.
    EXPECT_THROW(dao.resetProfile(4), db::DbError);
    EXPECT_EQ(dao.getProfile(4).value("name"), QStringLiteral("Dee"));
    EXPECT_EQ(dao.getProfileGear(4).size(), 1);
    EXPECT_EQ(dao.getAchievements(4), QStringList{"1"});
    EXPECT_EQ(dao.getPuzzlePieces(4, QStringLiteral("reactor1")).size(), 1);
}

// Text from the database or a file is a value, never part of the statement: a stray
// quote is stored and read back as it is, and breaks no later write.
TEST_F(DaoServiceTest, QuotesInStoredTextStayValues) {
    create(2, QStringLiteral("Bo"));
    // The quote sits in the middle, so pasted into a statement it would end the text early and
    // leave the rest as broken SQL.
    const QString quoted = QStringLiteral("re'actor1");
    const struct {
        const char* name;
        // The lambdas hold references to dao and quoted, so they must not outlive this test.
        // Writing and reading back are separate so that a failure shows which of the two went
        // wrong.
        std::function<void()> write;
        std::function<bool()> readBack;
    } cases[] = {
        {"piece", [&] { dao.addPuzzlePiece(2, quoted, quoted); },
         [&] { return dao.getPuzzlePieces(2, quoted) == QStringList{quoted}; }},
        {"achievement", [&] { dao.addAchievement(2, quoted); },
         [&] { return dao.getAchievements(2) == QStringList{quoted}; }},
        {"binary board", [&] { dao.updateBinData(3, quoted); },
         [&] { return scalar("SELECT BIN_DATA FROM LEVELS WHERE LVL_ID = 3") == quoted; }},
        {"pipe board", [&] { dao.updatePipSolution(3, quoted); },
         [&] { return scalar("SELECT PIP_SOLUTION FROM LEVELS WHERE LVL_ID = 3") == quoted; }},
        {"boss list", [&] { dao.saveBossResult(2, quoted, true, 5, 5); },
         // As stored: no list of the game's shape, which the profile's reader refuses.
         [&] { return scalar("SELECT BOSS FROM PROFILES WHERE PRF_ID = 2") == quoted; }},
        {"level lists",
         [&] {
             // Four different lists get the same text, so the read back can join the columns and
             // compare them with quoted four times over.
             dao.saveLevelResult(2, quoted, QStringLiteral("1.5"), quoted, quoted, quoted, 7, 8);
         },
         [&] {
             return scalar("SELECT PRC || CMP || PUZZ || FND FROM PROFILES WHERE PRF_ID = 2") ==
                        quoted + quoted + quoted + quoted &&
                    dao.getProfile(2).value("pct") == QStringLiteral("(1.5%)");
         }},
    };
    // The order matters for slot 2: the level lists are written after the boss result, and each
    // row reads back at once what it wrote.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NO_THROW(c.write());
        EXPECT_TRUE(c.readBack());
    }
    // Lookups by such a text find nothing rather than failing on the statement.
    EXPECT_THROW(dao.getBossName(quoted), db::NoRowError);
    EXPECT_THROW(dao.addGear(2, 1, quoted), db::NoRowError);
}

// A player's free play records: one per game, size and difficulty, the bests only
// from wins, each game stored at once and gone with the player.
TEST_F(DaoServiceTest, FreePlayRecordsKeepTheBestsOfWinsPerBoardKind) {
    using freeplay::Difficulty;
    using freeplay::Game;
    create(2, QStringLiteral("Ana"));
    create(3, QStringLiteral("Bo"));
    // The two binary puzzles differ in difficulty, which alone must give them separate records.
    const freeplay::Puzzle hard10{Game::Binary, 10, Difficulty::Hard, 1};
    const freeplay::Puzzle easy10{Game::Binary, 10, Difficulty::Easy, 2};
    const freeplay::Puzzle pipes8{Game::Pipes, 8, Difficulty::Normal, 3};
    const db::Row profileBefore = row(2);

    // saveFreeResult returns the record as it was before this game, so the first call answers with
    // an empty Best although the loss is stored.
    EXPECT_EQ(dao.saveFreeResult(2, hard10, false, 700, 30), freeplay::Best{});
    // Returns the state after the loss and before this win: played 1, won 0. A caller can compare
    // the new result with it to see whether a best was beaten.
    const freeplay::Best afterLoss = dao.saveFreeResult(2, hard10, true, 300, 500);
    EXPECT_EQ(afterLoss.played, 1);
    EXPECT_EQ(afterLoss.won, 0);
    EXPECT_FALSE(afterLoss.seconds) << "a lost game sets no best";
    dao.saveFreeResult(2, hard10, true, 250, 420);
    dao.saveFreeResult(2, easy10, true, 90, 800);
    dao.saveFreeResult(3, pipes8, true, 60, 100);

    const freeplay::Best best = dao.getFreeBest(2, hard10);
    // One loss and two wins on this board; the game on the easy one is counted apart.
    EXPECT_EQ(best.played, 3);
    EXPECT_EQ(best.won, 2);
    // The two bests are kept separately: 250 seconds come from the second win and 500 points from
    // the first.
    EXPECT_EQ(best.seconds, 250);
    EXPECT_EQ(best.score, 500);
    EXPECT_EQ(dao.getFreeBest(2, pipes8), freeplay::Best{}) << "another player's record";

    const auto records = dao.getFreeBests(2);
    ASSERT_EQ(records.size(), 2U);
    // The hard game was saved first, so the records come back sorted and not in the order they
    // were played.
    EXPECT_EQ(records[0].difficulty, Difficulty::Easy);
    EXPECT_EQ(records[1].difficulty, Difficulty::Hard);
    EXPECT_EQ(records[1].best, best);
    // Free play must stay out of the campaign profile, so the whole row is compared, score and
    // play time included.
    EXPECT_TRUE(changed(profileBefore, row(2)).isEmpty())
        << "free play changed the profile: "
        << changed(profileBefore, row(2)).join(',').toStdString();

    dao.resetProfile(2);
    EXPECT_TRUE(dao.getFreeBests(2).empty());
    EXPECT_EQ(dao.getFreeBests(3).size(), 1U);
}

// A stored number the game would count or place with, out of what it can be: each read
// that decodes it refuses the row as damaged (it throws, or says so once and answers
// with its neutral value) instead of handing on a number that overflows later.
TEST(DaoServiceRanges, NumbersOutOfTheirRangeAreDamagedInput) {
    // Shared by the reads and by the setup below, so the record that is spoiled is the same one
    // that is read afterwards. The lambdas copy it.
    const freeplay::Puzzle pipes{freeplay::Game::Pipes, 8, freeplay::Difficulty::Normal, 3};
    using Read = std::function<bool(DaoService&)>; // true: the read gave the stored rows
    const Read player = [](DaoService& d) { return d.getPlayer(2).name == "Ana"; };
    // A single bad level must make the whole list unavailable, which is why the full count of 80
    // is the test and not the bad row alone.
    const Read levels = [](DaoService& d) { return d.getLevels().size() == 80; };
    const Read level = [](DaoService& d) { return d.getLevel(5)->levelId == 5; };
    const Read boss = [](DaoService& d) { return d.getBoss(10)->LVL_ID == 10; };
    const Read gear = [](DaoService& d) { return !d.getProfileGear(2).isEmpty(); };
    const Read best = [pipes](DaoService& d) { return d.getFreeBest(2, pipes).played == 1; };
    const Read bests = [](DaoService& d) { return d.getFreeBests(2).size() == 1; };
    // Saving has to read the old record first, so a damaged one stops the save too. The returned
    // record is the previous one, hence played is at least 1 thanks to the loss in the setup.
    const Read freeGame = [pipes](DaoService& d) {
        return d.saveFreeResult(2, pipes, true, 80, 500).played >= 1;
    };
    const struct {
        const char* spoil;
        Read read;
        // The spoiled values hit different limits: 2147483648 is one above the largest 32-bit int,
        // 4294967296 would wrap to a harmless-looking 0 if cut to 32 bits, 5000 fits an int but is
        // no usable grid position, and 1e400 exceeds what a double can hold.
        const char* column; // named in what the read says
    } cases[] = {
        {"UPDATE PROFILES SET DOLL_ID = 2147483648 WHERE PRF_ID = 2", player, "DOLL_ID"},
        {"UPDATE AVATAR_PROFILE SET GEAR_ID = -3 WHERE PRF_ID = 2", player, "GEAR_ID"},
        {"UPDATE LEVELS SET LVL_X = 2147483648 WHERE LVL_ID = 5", levels, "LVL_X"},
        {"UPDATE LEVELS SET NBR = -1 WHERE LVL_ID = 5", levels, "NBR"},
        {"UPDATE LEVELS SET GRID_T = 5000 WHERE LVL_ID = 5", level, "GRID_T"},
        {"UPDATE LEVELS SET NBR = 4294967296 WHERE LVL_ID = 5", level, "NBR"},
        {"UPDATE BOSS SET GRID_X = 99999 WHERE LVL_ID = 10", boss, "GRID_X"},
        {"UPDATE AVATAR_GEAR SET W = 10000000000", gear, "W"},
        {"UPDATE FREE_BESTS SET PLAYED = 3000000000", best, "PLAYED"},
        {"UPDATE FREE_BESTS SET BEST_TIME = -1", freeGame, "BEST_TIME"},
        {"UPDATE FREE_BESTS SET GAME = 9", bests, "GAME"},
        {"UPDATE FREE_BESTS SET DIM = 1e400", bests, "DIM"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.spoil);
        // A new home for each row, as the spoiled value stays in the database and would disturb
        // the next case.
        testing_support::ScopedDataHome home;
        DaoService dao{QStringLiteral("1.39")};
        // Lays down a row for each kind of read: a player who is the default, a worn item and a
        // free play record.
        ProfileMap slot = dao.getProfile(2);
        dao.saveProfile(slot, QStringLiteral("Ana"), 1);
        dao.setDefaultProfile(2);
        dao.addGear(2, 1, QStringLiteral("body"));
        dao.saveFreeResult(2, pipes, false, 120, 0);
        // Without this check, a read that never worked would pass as a refusal.
        ASSERT_TRUE(c.read(dao)) << "read before the spoil";

        dao.database().execute(QString::fromLatin1(c.spoil));
        // Starts after the setup, so that only the damaged read can contribute lines.
        console::Capture capture;
        // Stays false if the read throws, because the assignment is then not reached. The final
        // check thus covers both ways of refusing.
        bool gave = false;
        try {
            gave = c.read(dao);
            // Reached only when the read did not throw; then it must have reported the damage in
            // exactly one line.
            ASSERT_EQ(capture.errLines().size(), 1) << capture.lines().join('\n').toStdString();
            EXPECT_TRUE(capture.errLines()[0].contains(QLatin1String(c.column)))
                << capture.errLines()[0].toStdString();
        } catch (const std::invalid_argument& e) {
            // A read that throws has to name the column in its message, just as the reported line
            // does.
            EXPECT_TRUE(std::string(e.what()).find(c.column) != std::string::npos) << e.what();
        }
        EXPECT_FALSE(gave);
    }
}

// One damaged figure of a player spoils that figure alone: the player still reads, with
// the figure as a new player's and named as damaged, and the other players keep theirs,
// in the high scores too.
TEST(DaoServiceRanges, ADamagedFigureSpoilsOnlyItsOwnField) {
    const struct {
        const char* spoil;
        // The stored column and the key of the profile map differ for some figures, such as FND
        // and found, so the table needs both.
        const char* column;
        const char* key;
        // Null means the blank list for the key, which is too long to write out here: a damaged
        // prc reads as 240 entries. char(8238) is U+202E, the direction override that Nickname
        // refuses, and the name is shown without it.
        const char* readsAs;
    } cases[] = {
        {"SCORE = 9223372036854775807", "SCORE", "totalScore", "0"},
        {"SCORE = '99999999999999999999'", "SCORE", "totalScore", "0"},
        {"SCORE = 'Inf'", "SCORE", "totalScore", "0"},
        {"PLAYTIME = -9223372036854775808", "PLAYTIME", "totalTime", "0"},
        {"PLAYTIME = 'Inf'", "PLAYTIME", "totalTime", "0"},
        {"PCT = 1e308", "PCT", "pct", "(0%)"},
        {"STORY = 7", "STORY", "story", "-1"},
        {"PRC = '1'", "PRC", "prc", nullptr},
        {"CMP = 'gold'", "CMP", "cmp", nullptr},
        {"FND = '1,2'", "FND", "found", nullptr},
        {"NAME = char(8238) || 'anA'", "NAME", "name", "anA"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.spoil);
        testing_support::ScopedDataHome home;
        DaoService dao{QStringLiteral("1.39")};
        // Bea is the control: her row is never spoiled and must come through the high scores
        // untouched.
        for (const auto& [slot, name] : {std::pair{2, "Ana"}, std::pair{3, "Bea"}}) {
            ProfileMap p = dao.getProfile(slot);
            dao.saveProfile(p, QString::fromLatin1(name), 1);
        }
        dao.setDefaultProfile(2);
        // Makes the first entry 1, so that a damaged PRC read as a blank list differs from what
        // was stored.
        dao.saveLevelResult(2, profile::Progress::blankList("prc").replace(0, 1, "1"), "0.42",
                            "bronze," + profile::Progress::blankList("cmp").mid(5),
                            profile::Progress::blankList("puzz"), QString(), 700, 61);
        dao.saveLevelResult(3, profile::Progress::blankList("prc"), "0",
                            profile::Progress::blankList("cmp"),
                            profile::Progress::blankList("puzz"), QString(), 500, 30);
        // Taken after the results are stored and before the damage, so it holds the values that
        // the other fields must keep.
        const ProfileMap before = dao.getProfile(2);
        // The snippet holds the column and its new value; the WHERE clause confines the damage to
        // Ana.
        dao.database().execute(QStringLiteral("UPDATE PROFILES SET ") +
                               QString::fromLatin1(c.spoil) + QStringLiteral(" WHERE PRF_ID = 2"));

        console::Capture capture;
        // Read through the default player, the path that answers with the blank profile on
        // failure. The id check below shows that one bad figure does not lead there.
        const ProfileMap after = dao.getDefaultProfile();
        ASSERT_EQ(capture.errLines().size(), 1) << capture.lines().join('\n').toStdString();
        EXPECT_TRUE(capture.errLines()[0].contains(QLatin1String(c.column)));
        EXPECT_EQ(after.value("id"), QStringLiteral("2"));
        // The profile itself records which column was damaged, so code that gets the map can tell
        // a replaced value from a real one.
        EXPECT_EQ(after.value("damaged"), QString::fromLatin1(c.column));
        const QString readsAs = c.readsAs
                                    ? QString::fromLatin1(c.readsAs)
                                    : profile::Progress::blankList(QString::fromLatin1(c.key));
        EXPECT_EQ(after.value(c.key), readsAs);
        // Every other field must equal its earlier value. The spoiled key and the damaged entry
        // are skipped, since those two are meant to change.
        for (auto i = before.begin(); i != before.end(); ++i) {
            if (i.key() != QLatin1String(c.key) && i.key() != QLatin1String("damaged")) {
                EXPECT_EQ(after.value(i.key()), i.value()) << i.key().toStdString();
            }
        }

        const db::RowSet scores = dao.getHighScores();
        // A player with a damaged score stays in the list and is not dropped from it.
        ASSERT_EQ(scores.size(), 2);
        QStringList names;
        // Name and score are joined to test them as a pair; the order is left open because Ana's
        // score may read as 0 and put her below Bea.
        for (const db::Row& row : scores)
            names << row.get("NAME") + "=" + row.get("SCORE");
        const QString ana = c.column == QLatin1String("NAME") ? "anA" : "Ana";
        // Damage to any other column must leave her 700 points alone, so 0 is expected for the
        // SCORE cases only.
        const QString anaScore = c.column == QLatin1String("SCORE") ? "0" : "700";
        EXPECT_TRUE(names.contains("Bea=500")) << names.join(' ').toStdString();
        EXPECT_TRUE(names.contains(ana + "=" + anaScore)) << names.join(' ').toStdString();
    }
}
