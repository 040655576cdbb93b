// The campaign again, but the game is killed without warning at random moments and
// started anew each time: the database must stay whole, and every result the player
// was shown must be there after the restart.

#include "campaign/CampaignPlayer.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>

#include <sqlite3.h>

#include <cstdio>
#include <random>
#include <set>

namespace {

// What the stored profile says, read straight from the file.
struct Stored {
    bool exists = false;
    bool intact = false;
    QStringList seq, prc, boss;
};

Stored readDatabase(const QString& file) {
    Stored s;
    s.exists = QFile::exists(file);
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) !=
        SQLITE_OK) {
        sqlite3_close(db);
        return s;
    }
    const auto text = [&](const char* sql) {
        QString value;
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW)
            value = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
        return value;
    };
    s.intact = text("PRAGMA integrity_check") == QLatin1String("ok");
    s.seq = text("SELECT SEQ FROM PROFILES WHERE PRF_ID = 1").split(',');
    s.prc = text("SELECT PRC FROM PROFILES WHERE PRF_ID = 1").split(',');
    s.boss = text("SELECT BOSS FROM PROFILES WHERE PRF_ID = 1").split(',');
    sqlite3_close(db);
    return s;
}

bool isStored(const Stored& s, int level, int game) {
    if (game == 0)
        return s.boss.value(level / 10 - 1) == QLatin1String("1");
    for (int k = 0; k < 3; ++k)
        if (s.seq.value(3 * (level - 1) + k) == QString::number(game))
            return s.prc.value(3 * (level - 1) + k) == QLatin1String("1");
    return false;
}

} // namespace

// The game as the killed process plays it; run only by the test below.
TEST(KilledCampaign, DISABLED_PlayerProcess) {
    const QByteArray home = qgetenv("CM_CAMPAIGN_HOME");
    if (home.isEmpty())
        GTEST_SKIP();
    campaign::CampaignPlayer player(QString::fromLocal8Bit(home));
    player.shown = [](int level, int game) {
        std::printf("shown %d %d\n", level, game);
        std::fflush(stdout);
    };
    player.playAll();
    std::printf("done\n");
    std::fflush(stdout);
}

TEST(KilledCampaign, EveryShownResultSurvivesAKill) {
    testing_support::ScopedDataHome home;
    const QString database = home.databaseFolder() + QStringLiteral("/cindermoor.db");
    std::mt19937 random(1220);
    std::set<std::pair<int, int>> shown;
    constexpr int kills = 12;
    int killed = 0; // kills that struck a game still playing
    bool done = false;
    for (int round = 0; round <= kills + 3 && !done; ++round) {
        QProcess game;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("CM_CAMPAIGN_HOME"), home.path());
        game.setProcessEnvironment(env);
        game.start(QCoreApplication::applicationFilePath(),
                   {QStringLiteral("--gtest_filter=KilledCampaign.DISABLED_PlayerProcess"),
                    QStringLiteral("--gtest_also_run_disabled_tests")});
        ASSERT_TRUE(game.waitForStarted());
        if (round < kills) {
            // The whole campaign plays in a few seconds: short lives strike it mid-game.
            const int lifetime = std::uniform_int_distribution<int>(150, 900)(random);
            if (!game.waitForFinished(lifetime)) {
                game.kill(); // SIGKILL: no handler, no clean-up
                ++killed;
            }
        }
        game.waitForFinished(240000);
        for (const QByteArray& line : game.readAllStandardOutput().split('\n')) {
            int level = 0, number = 0;
            if (std::sscanf(line.constData(), "shown %d %d", &level, &number) == 2)
                shown.insert({level, number});
            if (line == "done")
                done = true;
        }
        const Stored stored = readDatabase(database);
        // A kill in the first moments, on a slow machine, may come before the store exists.
        if (!stored.exists && shown.empty())
            continue;
        ASSERT_TRUE(stored.intact) << "after round " << round;
        for (const auto& [level, number] : shown)
            EXPECT_TRUE(isStored(stored, level, number))
                << "level " << level << " game " << number << " was shown but is gone after round "
                << round;
    }
    EXPECT_TRUE(done) << "the campaign never reached its end";
    // Most kills must have struck a game at play, or the test would prove little.
    EXPECT_GE(killed, kills / 2);
    // A game may be stored just before a kill and never shown; the end is whole anyway.
    const Stored end = readDatabase(database);
    EXPECT_EQ(end.prc, QStringList(240, QStringLiteral("1")));
    EXPECT_EQ(end.boss, QStringList(8, QStringLiteral("1")));
}
