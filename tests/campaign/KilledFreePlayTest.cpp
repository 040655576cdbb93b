// A free play win is in the player's records the moment its end panel shows: killed
// right then, the game started anew shows the record.

#include "campaign/CampaignPlayer.h"
#include "layout/games/level/gFreeEnd.h"
#include "layout/menu/FreePlay.h"
#include "rules/freeplay/PuzzleCode.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <cstdio>

namespace {

const freeplay::Puzzle kPuzzle{freeplay::Game::Binary, 10, freeplay::Difficulty::Normal, 777};

// Runs this program's helper test of that name with the data folder; its output.
QString runHelper(const QString& home, const char* name, bool killAtWin) {
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("CM_FREE_HOME"), home);
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=KilledFreePlay.") + QLatin1String(name),
                 QStringLiteral("--gtest_also_run_disabled_tests")});
    EXPECT_TRUE(child.waitForStarted());
    QString out;
    QElapsedTimer waited;
    waited.start();
    while (child.state() != QProcess::NotRunning && waited.elapsed() < 120000) {
        child.waitForReadyRead(50);
        out += QString::fromUtf8(child.readAllStandardOutput());
        if (killAtWin && out.contains(QLatin1String("won "))) {
            child.kill(); // SIGKILL: no handler, no clean-up
            break;
        }
    }
    child.waitForFinished(10000);
    return out + QString::fromUtf8(child.readAllStandardOutput());
}

} // namespace

// Makes a player, plays the puzzle by its code and wins it; then waits to be killed.
TEST(KilledFreePlay, DISABLED_WinAndWait) {
    const QByteArray home = qgetenv("CM_FREE_HOME");
    if (home.isEmpty())
        GTEST_SKIP();
    campaign::CampaignPlayer player(QString::fromLocal8Bit(home));
    ASSERT_NO_FATAL_FAILURE(player.press(QStringLiteral("MAIN"), "menu::Main"));
    ASSERT_NO_FATAL_FAILURE(player.enterAsNewPlayer());
    player.window->listener().perform(QStringLiteral("FREEPLAY"));
    auto* screen = qobject_cast<menu::FreePlay*>(player.screen());
    ASSERT_TRUE(screen);
    screen->play(kPuzzle);
    QElapsedTimer waited;
    waited.start();
    while (!qobject_cast<binary::gBinary*>(player.screen()) && waited.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    auto* game = qobject_cast<binary::gBinary*>(player.screen());
    ASSERT_TRUE(game);
    game_testing::countDown(*game);
    ASSERT_TRUE(game_testing::playBinary(*game));
    game_testing::playOut(*game);
    ASSERT_TRUE(game->freeEndPanel());
    std::printf("won %lld %d\n", game->playSeconds(), game->score());
    std::fflush(stdout);
    QThread::sleep(60);
}

// Starts the game on the data folder and prints the record of the puzzle's kind.
TEST(KilledFreePlay, DISABLED_ReadRecord) {
    const QByteArray home = qgetenv("CM_FREE_HOME");
    if (home.isEmpty())
        GTEST_SKIP();
    campaign::CampaignPlayer player(QString::fromLocal8Bit(home));
    const freeplay::Best best = player.service().dao->getFreeBest(1, kPuzzle);
    std::printf("record %d %d %lld %d\n", best.played, best.won, best.seconds.value_or(-1),
                best.score.value_or(-1));
    std::fflush(stdout);
}

TEST(KilledFreePlay, AWinShownIsKeptAcrossAKillAndARestart) {
    testing_support::ScopedDataHome home;
    const QString won = runHelper(home.path(), "DISABLED_WinAndWait", true);
    long long seconds = -1;
    int score = -1;
    const qsizetype at = won.indexOf(QLatin1String("won "));
    ASSERT_GE(at, 0) << won.toStdString();
    ASSERT_EQ(std::sscanf(won.mid(at).toUtf8().constData(), "won %lld %d", &seconds, &score), 2);

    const QString read = runHelper(home.path(), "DISABLED_ReadRecord", false);
    EXPECT_TRUE(read.contains(QStringLiteral("record 1 1 %1 %2").arg(seconds).arg(score)))
        << read.toStdString();
}
