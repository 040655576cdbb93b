// Memory and idle cost: resident memory after start, its growth over 1000 screen
// switches, and the processor time the game takes while the player only looks, on a
// menu and in a running game.
#include "NavigationListener.h"
#include "Start.h"
#include "services/AppService.h"

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>

namespace {

double residentMb() {
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = f.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * 4096.0 / (1024 * 1024) : -1;
}

double peakMb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss / 1024.0;
}

double cpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// Share of one core the process used while the event loop ran for `seconds`.
double idleShare(double seconds) {
    const double cpu0 = cpuSeconds();
    const auto t0 = std::chrono::steady_clock::now();
    // A plain event loop, as the game's own: waiting helpers that poll would cost more
    // than the game does.
    QEventLoop idle;
    QTimer::singleShot(static_cast<int>(seconds * 1000), &idle, &QEventLoop::quit);
    idle.exec();
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    return (cpuSeconds() - cpu0) / wall * 100.0;
}

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    QApplication app(argc, argv);
    cindermoor::Start window;
    window.launch(0);
    QTest::qWait(300);
    services::AppService& s = *cindermoor::Start::service();
    services::ProfileMap slot = s.dao->getProfile(1);
    s.dao->saveProfile(slot, QStringLiteral("Bench"), 1);
    window.listener().perform(QStringLiteral("LOGIN1"));

    const QStringList round = {"MAIN",     "LEVELS",  "LEVEL_1",      "PUZZLEBAG", "LEVEL_1",
                               "PROFILES", "PLAYER1", "ACHIEVEMENTS", "SCORES",    "HELP"};
    // Warm up: caches of pictures and fonts fill on the first visits.
    for (const QString& action : round)
        window.listener().perform(action);
    QTest::qWait(100);
    const double before = residentMb();
    for (int i = 0; i < 1000; ++i) {
        window.listener().perform(round[i % round.size()]);
        // What the event loop does after every click: the old screen goes.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    QTest::qWait(200);
    const double after = residentMb();

    // The music plays on its own thread all the time; measure with and without it.
    const auto idle = [&](const QString& where) {
        window.listener().perform(QStringLiteral("LEVEL_1"));
        window.listener().perform(where);
        if (where.startsWith(QLatin1String("CHEST")))
            QTest::qWait(static_cast<int>(s.speed * 4.5)); // countdown over: the clock runs
        QTest::qWait(300);
        return idleShare(5.0);
    };
    const double menuIdle = idle(QStringLiteral("MAIN"));
    const double gameIdle = idle(QStringLiteral("CHEST_1"));
    s.sound.setSwitches(0, 0);
    const double menuQuiet = idle(QStringLiteral("MAIN"));
    const double gameQuiet = idle(QStringLiteral("CHEST_1"));

    std::printf("resident memory after start-up and warm-up: %.1f MB\n", before);
    std::printf("growth over 1000 screen switches: %.2f MB (target under 2 MB)\n", after - before);
    std::printf("peak resident memory: %.1f MB (target under 150 MB)\n", peakMb());
    std::printf("idle on the main menu: %.2f %% of one core with music, %.2f %% without "
                "(target under 1 %%)\n",
                menuIdle, menuQuiet);
    std::printf("idle in a running binary puzzle: %.2f %% of one core with music, %.2f %% "
                "without (target under 1 %%)\n",
                gameIdle, gameQuiet);
    return 0;
}
