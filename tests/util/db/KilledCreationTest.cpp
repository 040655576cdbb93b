// A first start killed without warning at any moment of making its database: the file
// under the game's name is whole or not there, and the next start gets a good one.
#include "support/ServiceSupport.h"
#include "util/db/Connection.h"
#include "util/db/Database.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <random>

namespace {

// Some creations are cut short by the kill: the number of the last one begun tells which.
int lastBegun(const QByteArray& output) {
    int last = -1;
    for (const QByteArray& line : output.split('\n'))
        std::sscanf(line.constData(), "begin %d", &last);
    return last;
}

QString databaseIn(const QString& home) {
    return home + QStringLiteral("/Cindermoor/cindermoor.db");
}

QString first(db::Connection& connection, const QString& sql) {
    const db::RowSet rows = connection.query(sql);
    return rows.isEmpty() ? QStringLiteral("<no row>") : rows.get(0).getValue(0);
}

void expectWhole(const QString& file) {
    auto connection = db::Connection::open(file, db::Connection::Mode::OpenExisting);
    EXPECT_EQ(first(*connection, QStringLiteral("PRAGMA APP.integrity_check")),
              QStringLiteral("ok"));
    EXPECT_EQ(first(*connection, QStringLiteral("SELECT INFO_VALUE FROM APP.VERSION_INFO")),
              QStringLiteral("1.37"));
    EXPECT_EQ(first(*connection, QStringLiteral("SELECT COUNT(*) FROM APP.LEVELS")),
              QStringLiteral("80"));
    EXPECT_EQ(first(*connection, QStringLiteral("SELECT COUNT(*) FROM APP.PROFILES")),
              QStringLiteral("9"));
}

} // namespace

// Makes databases one after another, each in a data folder of its own, until killed;
// run only by the test below.
TEST(KilledCreation, DISABLED_CreatorProcess) {
    const QString base = qEnvironmentVariable("CM_CREATION_HOME");
    if (base.isEmpty())
        GTEST_SKIP();
    for (int n = 0; n < 400; ++n) {
        qputenv("XDG_DATA_HOME", (base + QLatin1Char('/') + QString::number(n)).toUtf8());
        std::printf("begin %d\n", n);
        std::fflush(stdout);
        db::Database database(QStringLiteral("1.37"));
    }
}

TEST(KilledCreation, TheFileIsWholeOrAbsentAndTheNextStartMakesIt) {
    std::mt19937 random(20261220);
    int cutShort = 0;
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        QTemporaryDir base;
        QProcess creator;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("CM_CREATION_HOME"), base.path());
        creator.setProcessEnvironment(env);
        creator.start(QCoreApplication::applicationFilePath(),
                      {QStringLiteral("--gtest_filter=KilledCreation.DISABLED_CreatorProcess"),
                       QStringLiteral("--gtest_also_run_disabled_tests")});
        ASSERT_TRUE(creator.waitForStarted());
        // Wait for the first creation to begin, then kill at a random moment after it.
        while (lastBegun(creator.peek(1 << 16)) < 0 && creator.waitForReadyRead(5000)) {
        }
        const int lifetime = std::uniform_int_distribution<int>(5, 120)(random);
        if (!creator.waitForFinished(lifetime))
            creator.kill(); // SIGKILL: no handler, no clean-up
        creator.waitForFinished();
        const int last = lastBegun(creator.readAllStandardOutput());
        ASSERT_GE(last, 0);

        for (int n = 0; n <= last; ++n) {
            const QString home = base.path() + QLatin1Char('/') + QString::number(n);
            SCOPED_TRACE(testing::Message() << "creation " << n);
            if (QFileInfo::exists(databaseIn(home)))
                expectWhole(databaseIn(home));
            else
                ++cutShort;
        }

        // The next start in the folder of the creation that was cut short.
        const QString home = base.path() + QLatin1Char('/') + QString::number(last);
        qputenv("XDG_DATA_HOME", home.toUtf8());
        { db::Database next(QStringLiteral("1.37")); }
        expectWhole(databaseIn(home));
        EXPECT_TRUE(QDir(home + QStringLiteral("/Cindermoor"))
                        .entryList({QStringLiteral("*draft*")}, QDir::Files)
                        .isEmpty());
    }
    // The kills did land inside creations, not only between them.
    EXPECT_GT(cutShort, 0);
}
