// What a running game costs: CPU time over wall time while the binary puzzle and the
// pipes game play on the largest board, at the real tick of one second, with every
// bonus switched on and the disturbance of a hard level. The window is shown, so the
// repaints of the clock bar and the tiles are counted too.
//   bench_gamecpu [seconds per game]
#include "NavigationListener.h"
#include "Start.h"
#include "layout/games/level/gGame.h"
#include "rules/play/GameClock.h"
#include "services/AppService.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

void runFor(int millis) {
    QEventLoop loop;
    QTimer::singleShot(millis, &loop, &QEventLoop::quit);
    loop.exec();
}

double cpuSeconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

void measure(cindermoor::Start& window, const char* name, const char* chest, int seconds) {
    window.listener().perform(QStringLiteral("LEVEL_71"));
    window.listener().perform(QString::fromLatin1(chest));
    auto* game = qobject_cast<level::gGame*>(window.screen());
    if (!game) {
        std::printf("%-22s no game screen\n", name);
        return;
    }
    QElapsedTimer wait;
    wait.start();
    while (game->phase() != level::gGame::Phase::Playing && wait.elapsed() < 10000)
        runFor(20);

    const float left0 = game->session().clock().left();
    const double thread0 = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
    const double process0 = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
    QElapsedTimer wall;
    wall.start();
    runFor(seconds * 1000);
    const double elapsed = static_cast<double>(wall.nsecsElapsed()) / 1e9;
    const double thread = cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - thread0;
    const double process = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - process0;
    std::printf("%-22s %8.1f s %8.0f %12.2f %% %14.2f %%\n", name, elapsed,
                static_cast<double>(left0 - game->session().clock().left()),
                100.0 * thread / elapsed, 100.0 * process / elapsed);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dataHome;
    qputenv("XDG_DATA_HOME", dataHome.path().toUtf8());
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(1, atoi(argv[1])) : 5;

    cindermoor::Start window;
    services::AppService& s = *cindermoor::Start::service();
    services::ProfileMap p = s.dao->getProfile(1);
    s.dao->saveProfile(p, QStringLiteral("Bencher"), 1);
    s.dao->setDefaultProfile(1);
    s.dao->setHints(1);
    s.dao->setClocks(1);
    s.dao->setMulti(1);
    s.loadProfile();
    s.speed = 1000;
    s.mode = play::Mode::Play;
    s.fullScreen = false;
    window.show();

    std::printf("%-22s %10s %8s %14s %16s\n", "game", "wall", "ticks", "UI thread CPU",
                "process CPU");
    measure(window, "gBinary (14 x 14)", "CHEST_1", seconds);
    measure(window, "gPipes (level 71)", "CHEST_2", seconds);
    return 0;
}
