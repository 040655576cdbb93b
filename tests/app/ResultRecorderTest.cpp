/*
 * Plays finished games into the fixture's store through the result recorder and compares the
 * profile read before with the profile read after. The fixture builds played games from level and
 * boss ids and can make the database refuse one kind of write. Two tests run tables of cases and
 * rebuild the store for each case, so no case sees another's rows. The other two record several
 * games in a row on one store, where the later expectations depend on the earlier results.
 */
#include "app/ResultRecorder.h"
#include "rules/level/gBoss.h"
#include "rules/level/gLevel.h"
#include "services/AppService.h"
#include "support/PlayerFixture.h"
#include "util/console/Console.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

using app::PlayedGame;
using app::StoredOutcome;

// Empty entries are kept by the split, so an entry's position in the result is its index in the
// stored list.
QStringList entries(const QString& list) {
    return list.split(QLatin1Char(','));
}

// Ann's level 1 holds pipes, binary and match behind its chests.
class ResultRecorderTest : public testing_support::PlayerFixture {
public:
    // The deal decides at which index a win is marked. With it fixed, the tables below can name
    // indices outright.
    void SetUp() override {
        PlayerFixture::SetUp();
        dealKnownChests();
    }

    // The text completes a trigger head, such as "BEFORE INSERT ON PUZZLEPIECES". ABORT undoes
    // only the failing statement, so earlier writes of the same result vanish only if the recorder
    // rolls them back. The trigger's name is fixed: call allow() before refusing something else.
    void refuse(const char* when) {
        app->dao->database().execute(QStringLiteral("CREATE TRIGGER APP.REFUSE ") +
                                     QLatin1String(when) +
                                     QStringLiteral(" BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    }
    void allow() { app->dao->database().execute(QStringLiteral("DROP TRIGGER APP.REFUSE")); }

    // The game is given by its number (1 binary, 2 pipes, 3 match), not by its chest. On level 1,
    // game 2 lies behind the first chest, so its win lands at index 0. The id must be that of an
    // existing level, as the lookup is dereferenced.
    PlayedGame level(int levelId, int game, bool won, int score, long long seconds) {
        return PlayedGame::levelGame(*app->dao->getLevel(levelId), game, won, score, seconds, 11);
    }
    // A boss has the id of its world's last level: 30 belongs to world 3, index 2 of the boss
    // list.
    PlayedGame boss(int bossId, bool won, int score, long long seconds) {
        return PlayedGame::bossFight(*app->dao->getBoss(bossId), won, score, seconds);
    }

    // Sorted, so the order of the rows doesn't matter; expected lists must be written in sorted
    // order too.
    QStringList gear() {
        QStringList owned;
        for (const db::Row& row : app->dao->getProfileGear(slot))
            owned << row.get(QStringLiteral("DOLL_ITEM"));
        owned.sort();
        return owned;
    }
};

// Each played game and the rows it leaves: the player's lists and totals, the gift's
// row, the achievements. Totals start at score 2000, time 100.
TEST_F(ResultRecorderTest, EachPlayedGameLeavesItsRows) {
    struct Case {
        const char* name;
        // Takes the fixture as a parameter because the game can be built only once the case's own
        // store is up.
        std::function<PlayedGame(ResultRecorderTest&)> game;
        // What the total score grows by; none: the game's score and a bonus of 400..599.
        std::optional<int> added;
        long long addedTime;
        // Entries of the lists after the game (index, value); the rest as before.
        std::vector<std::pair<int, const char*>> prc, puzz, cmp, boss;
        // Puzzle pieces found, one count per world. The match win on level 54 brings avatar items,
        // so it leaves these counts and the puzz list alone.
        const char* found;
        // The share of the 240 level games won, without the brackets and percent sign: 1 / 240 is
        // 0.42. Beating a boss doesn't move it.
        const char* pct;
        QStringList pieces; // reactor1's
        QStringList gear;
        QStringList achievements;
    } const cases[] = {
        {"binary win on level 1 brings its piece",
         [](ResultRecorderTest& t) { return t.level(1, 1, true, 100, 42); },
         std::nullopt,
         42,
         {{1, "1"}},
         {{1, "1"}},
         {{0, "bronze"}},
         {},
         "1,0,0,0,0,0,0,0",
         "0.42",
         {"p_r1_c5"},
         {},
         {"14"}},
        {"a lost game adds its time and nothing else",
         [](ResultRecorderTest& t) { return t.level(1, 1, false, 100, 30); },
         0,
         30,
         {},
         {},
         {},
         {},
         "0,0,0,0,0,0,0,0",
         "0.0",
         {},
         {},
         {}},
        {"the match game on level 54 brings the whole cloak",
         [](ResultRecorderTest& t) { return t.level(54, 3, true, 500, 10); },
         std::nullopt,
         10,
         {{3 * 53 + 2, "1"}},
         {},
         {{53, "bronze"}},
         {},
         "0,0,0,0,0,0,0,0",
         "0.42",
         {},
         {"cloak1", "cloak2"},
         {"14"}},
        {"pipes unlock nothing",
         [](ResultRecorderTest& t) { return t.level(1, 2, true, 100, 5); },
         std::nullopt,
         5,
         {{0, "1"}},
         {{0, "1"}},
         {{0, "bronze"}},
         {},
         "1,0,0,0,0,0,0,0",
         "0.42",
         {"p_r2_c5"},
         {},
         {}},
        {"a beaten boss of world 3 with its bonus and achievement",
         [](ResultRecorderTest& t) { return t.boss(30, true, 200, 20); },
         1200,
         20,
         {},
         {},
         {},
         {{2, "1"}},
         "0,0,0,0,0,0,0,0",
         "0.0",
         {},
         {},
         {"3"}},
        {"a lost boss fight still earns the world's achievement",
         [](ResultRecorderTest& t) { return t.boss(30, false, 200, 20); },
         0,
         20,
         {},
         {},
         {},
         {},
         "0,0,0,0,0,0,0,0",
         "0.0",
         {},
         {},
         {"3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Tearing down first closes what the framework or the previous case set up. The last SetUp
        // is left for the framework's own TearDown, so the calls stay paired.
        TearDown(); // each case on a store of its own
        SetUp();
        setColumn(QStringLiteral("SCORE"), QStringLiteral("2000"));
        setColumn(QStringLiteral("PLAYTIME"), QStringLiteral("100"));
        // Read after the two totals are set, so the unchanged entries are compared with the state
        // the game really started from.
        const services::ProfileMap before = stored();
        const PlayedGame game = c.game(*this);

        const StoredOutcome outcome = app::ResultRecorder(*app).record(game);
        ASSERT_TRUE(outcome.stored);
        const services::ProfileMap after = stored();

        const long long added = after.value("totalScore").toLongLong() - 2000;
        // Tests whether a number is given, not whether it is nonzero: a lost game's 0 is still
        // compared exactly. Without a number, a win scoring 100 must add 500 to 699.
        if (c.added) {
            EXPECT_EQ(added, *c.added);
        } else {
            EXPECT_GE(added, game.game.score + 400);
            EXPECT_LE(added, game.game.score + 599);
        }
        EXPECT_EQ(after.value("totalTime").toLongLong(), 100 + c.addedTime);
        // Only an ordinary game's result starts the campaign.
        EXPECT_EQ(after.value("started"), game.boss() ? QStringLiteral("N") : QStringLiteral("Y"));
        // Starts from the list as it was and replaces only the named entries, so a stray change at
        // any other index fails as well.
        const auto expectList = [&](const char* key,
                                    const std::vector<std::pair<int, const char*>>& changed) {
            QStringList expected = entries(before.value(QLatin1String(key)));
            for (const auto& [index, value] : changed)
                expected[index] = QLatin1String(value);
            EXPECT_EQ(entries(after.value(QLatin1String(key))), expected) << key;
        };
        expectList("prc", c.prc);
        expectList("puzz", c.puzz);
        expectList("cmp", c.cmp);
        expectList("boss", c.boss);
        EXPECT_EQ(after.value("found"), QLatin1String(c.found));
        EXPECT_EQ(after.value("pct"),
                  QStringLiteral("(") + QLatin1String(c.pct) + QStringLiteral("%)"));
        EXPECT_EQ(app->dao->getPuzzlePieces(slot, QStringLiteral("reactor1")), c.pieces);
        EXPECT_EQ(gear(), c.gear);
        EXPECT_EQ(app->dao->getAchievements(slot), c.achievements);
        EXPECT_EQ(after.value("hints"), c.achievements.contains(QStringLiteral("14"))
                                            ? QStringLiteral("1")
                                            : QStringLiteral("0"));

        // The outcome is what the store holds, and the player in memory follows it.
        EXPECT_EQ(outcome.result.achievements, c.achievements);
        EXPECT_EQ(outcome.player.totalScore, after.value("totalScore").toLongLong());
        EXPECT_EQ(outcome.player.totalTime, 100 + c.addedTime);
        EXPECT_EQ(outcome.player.progress.prc(), after.value("prc"));
        // The profile the application holds must be refreshed by the recording itself; nothing
        // here reloads it.
        EXPECT_EQ(app->profile.value("totalScore"), after.value("totalScore"));
    }
}

// The record's first number counts boards played and the second boards won, followed by time and
// score. The lost second board raises only the first, from 1 to 2: its 20 seconds don't replace
// the 80 of the won one.
TEST_F(ResultRecorderTest, AFreeBoardGoesToItsRecordAndLeavesTheCampaign) {
    const freeplay::Puzzle puzzle{freeplay::Game::Pipes, 6, freeplay::Difficulty::Hard, 5, 1};
    const services::ProfileMap before = stored();
    app::ResultRecorder recorder(*app);
    const StoredOutcome first = recorder.record(PlayedGame::freeBoard(puzzle, true, 300, 80));
    ASSERT_TRUE(first.stored);
    EXPECT_EQ(first.before, freeplay::Best{});
    EXPECT_EQ(first.after, (freeplay::Best{1, 1, 80, 300}));
    const StoredOutcome second = recorder.record(PlayedGame::freeBoard(puzzle, false, 0, 20));
    EXPECT_EQ(second.before, first.after);
    EXPECT_EQ(app->dao->getFreeBest(slot, puzzle), (freeplay::Best{2, 1, 80, 300}));
    // Compares the whole profile, so points or time from a free board leaking into the campaign
    // totals would show.
    EXPECT_EQ(stored(), before);
}

// A refusal anywhere in a result stores none of it; the outcome says why and holds the
// player as stored before, and the same game recorded again draws the same bonus.
TEST_F(ResultRecorderTest, ARefusedResultStoresNothingAndARetryDrawsTheSame) {
    struct Case {
        const char* name;
        const char* refusal;
        const char* subject; // of the console line
        bool boss;
    } const cases[] = {
        {"the piece refused", "BEFORE INSERT ON PUZZLEPIECES", "level result", false},
        {"the achievement refused", "BEFORE INSERT ON ACHIEVEMENTS", "level result", false},
        {"the boss refused", "BEFORE UPDATE ON PROFILES", "boss result", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // Enough points for achievement 14 with the first win.
        setColumn(QStringLiteral("SCORE"), QStringLiteral("2400"));
        const services::ProfileMap before = stored();
        const PlayedGame game = c.boss ? boss(30, true, 200, 20) : level(1, 1, true, 100, 42);
        // Set only after the profile is prepared and read, so that the refusal strikes the
        // recorder's writes and not the test's own.
        refuse(c.refusal);
        console::Capture console;
        app::ResultRecorder recorder(*app);
        // Stays empty if the callback is never called. The check right after the call also
        // requires the outcome to be delivered before record() returns.
        std::optional<StoredOutcome> delivered;
        recorder.record(game, [&](const StoredOutcome& o) { delivered = o; });
        ASSERT_TRUE(delivered);
        EXPECT_FALSE(delivered->stored);
        EXPECT_EQ(delivered->refusal, db::DbError::Refusal::Other);
        // The word comes from the trigger's message, which shows that the database's own reason
        // reaches the caller.
        EXPECT_TRUE(delivered->reason.contains(QStringLiteral("refused")));
        EXPECT_TRUE(console.contains(QLatin1String(c.subject) + QStringLiteral(" not stored")));
        EXPECT_EQ(stored(), before);
        EXPECT_TRUE(app->dao->getAchievements(slot).isEmpty());
        EXPECT_TRUE(app->dao->getPuzzlePieces(slot, QStringLiteral("reactor1")).isEmpty());
        EXPECT_EQ(delivered->player.totalScore, 2400);

        // With the trigger gone, the same recorder must succeed, so a refusal leaves nothing
        // behind that blocks it.
        allow();
        const StoredOutcome again = recorder.record(game);
        ASSERT_TRUE(again.stored);
        // A new recorder and a store that already holds this win: the bonus must depend on
        // neither, only on the game.
        const StoredOutcome other = app::ResultRecorder(*app).record(game);
        EXPECT_EQ(again.result.bonus, other.result.bonus) << "the same game draws the same";
    }
}

// The way on is worked out from the lists as stored; a level step names the level's id.
TEST_F(ResultRecorderTest, TheWayOnNamesTheLevelItOpens) {
    // The two wins build on each other. After binary alone the way on is another chest of level 1;
    // with pipes won too, level 2 opens although match is still unplayed.
    app::ResultRecorder recorder(*app);
    EXPECT_EQ(recorder.record(level(1, 1, true, 0, 1)).next.kind, level::NextStep::Kind::Chest);
    const StoredOutcome second = recorder.record(level(1, 2, true, 0, 1));
    // Checked first and fatally, because the level id is read only for a step of this kind.
    ASSERT_EQ(second.next.kind, level::NextStep::Kind::Level);
    EXPECT_EQ(second.nextLevelId, 2);
}

} // namespace
