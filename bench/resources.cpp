// Memory and idle cost as a player meets them, on the real platform plugin under a
// virtual X screen of the size in question:
//  - resident memory at the title and its peak over a 15-screen tour (title, menus,
//    map, level, each game, a boss), at 1024 x 768 in a window, in full screen on a
//    1920 x 1080 screen (drawn magnified, from the sharper picture set) and at a device
//    pixel ratio of 2;
//  - processor time (share of one core) and wake-ups (context switches of every
//    thread) while the player only looks at the main menu: with no sound device, with
//    music playing (SDL's dummy driver stands in for a device, as it pulls at the same
//    pace) and with sound switched off after playing.
// The game runs as a child of this program (this program again, told what to do), so
// every run starts clean and its threads can be counted from /proc.
//   bench_resources [--shots DIR]   (DIR receives the tours' screens as shown)
#include "NavigationListener.h"
#include "Start.h"
#include "services/AppService.h"
#include "util/files/SessionBus.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScreen>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int idleSeconds = 5;

// ---- inside the game ----

double statusMb(const char* field) {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(int(std::strlen(field))).trimmed().split(' ').value(0).toDouble() /
                   1024;
    return -1;
}

// Lets the screen be drawn and shown, as between a player's clicks.
void look(int millis = 250) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTest::qWait(millis);
}

// The display mode is the stored setting the window opens in; it is stored by a run of
// its own, so the measured run's memory holds nothing of a first window.
int setUp(bool fullScreen) {
    cindermoor::Start window;
    cindermoor::Start::service()->dao->saveSettings(fullScreen, true);
    return 0;
}

std::unique_ptr<cindermoor::Start> startGame() {
    auto window = std::make_unique<cindermoor::Start>();
    window->launch(0);
    look(600);
    return window;
}

void logIn(cindermoor::Start& window) {
    services::AppService& s = *cindermoor::Start::service();
    services::ProfileMap slot = s.dao->getProfile(1);
    s.dao->saveProfile(slot, QStringLiteral("Bench"), 1);
    window.listener().perform(QStringLiteral("LOGIN1"));
}

// The screen as the X server shows it, into the folder given, if any.
void shoot(const QString& folder, const QString& name) {
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    QGuiApplication::primaryScreen()->grabWindow(0).save(QDir(folder).filePath(name + ".png"));
}

int tour(const QString& shots) {
    const auto window = startGame();
    std::printf("TITLE %.1f\n", statusMb("VmRSS:"));
    shoot(shots, QStringLiteral("BOOK"));
    logIn(*window);
    // The title is the first of the fifteen.
    for (const char* action :
         {"MAIN", "PROFILES", "PLAYER1", "SCORES", "ACHIEVEMENTS", "HELP", "STORY", "LEVELS",
          "LEVEL_1", "PUZZLEBAG", "CHEST_1", "CHEST_2", "CHEST_3", "BOSS_10"}) {
        window->listener().perform(QString::fromLatin1(action));
        look();
        shoot(shots, QString::fromLatin1(action));
    }
    std::printf("PEAK %.1f\n", statusMb("VmHWM:"));
    std::fflush(stdout);
    return 0;
}

// Says READY and idles in the event loop until the parent writes a line.
void idleUntilTold(const char* state) {
    std::printf("READY %s\n", state);
    std::fflush(stdout);
    QEventLoop loop;
    QSocketNotifier told(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&told, &QSocketNotifier::activated, &loop, [&] {
        char buffer[64];
        if (read(STDIN_FILENO, buffer, sizeof buffer) >= 0)
            loop.quit();
    });
    loop.exec();
}

int idle() {
    const auto window = startGame();
    logIn(*window);
    window->listener().perform(QStringLiteral("MAIN"));
    look(1500);
    idleUntilTold("on");
    // The button on the menu: music and effects off.
    cindermoor::Start::service()->sound.setSwitches(0, 0);
    look(1000);
    idleUntilTold("off");
    return 0;
}

// ---- outside: the virtual screens and the children ----

class VirtualScreen {
public:
    explicit VirtualScreen(QSize size) {
        server_.start(QStringLiteral("Xvfb"),
                      {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                       QStringLiteral("0"),
                       QStringLiteral("%1x%2x24").arg(size.width()).arg(size.height()),
                       QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        if (server_.waitForStarted() && server_.waitForReadyRead(10000))
            display_ = QStringLiteral(":") + QString::fromLatin1(server_.readLine().trimmed());
    }
    ~VirtualScreen() {
        server_.terminate();
        server_.waitForFinished(5000);
    }
    QString display() const { return display_; }

private:
    QProcess server_;
    QString display_;
};

// What the threads of a process have done so far.
struct Activity {
    double cpuSeconds = 0;
    long long switches = 0;
};

Activity activityOf(qint64 pid) {
    Activity a;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile sched(tasks.filePath(task + QStringLiteral("/schedstat")));
        if (sched.open(QIODevice::ReadOnly))
            a.cpuSeconds += sched.readAll().split(' ').value(0).toDouble() / 1e9;
        QFile status(tasks.filePath(task + QStringLiteral("/status")));
        if (!status.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("voluntary_ctxt_switches:") ||
                line.startsWith("nonvoluntary_ctxt_switches:"))
                a.switches += line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
    }
    return a;
}

class Child {
public:
    Child(const QString& role, bool fullScreen, const QString& display,
          const QStringList& environment, const QString& home, const QString& shots = {}) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"QT_QPA_PLATFORM", "QT_SCALE_FACTOR", "SDL_AUDIODRIVER",
                                 "XDG_RUNTIME_DIR", "QT_SCREEN_SCALE_FACTORS"})
            env.remove(QString::fromLatin1(name));
        env.insert(QStringLiteral("DISPLAY"), display);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
        // No sound server or card is found there.
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home);
        for (const QString& entry : environment)
            env.insert(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1));
        process_.setProcessEnvironment(env);
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(
            QCoreApplication::applicationFilePath(),
            {role, fullScreen ? QStringLiteral("full") : QStringLiteral("window"), shots});
    }
    ~Child() {
        process_.closeWriteChannel();
        if (!process_.waitForFinished(10000))
            process_.kill();
        process_.waitForFinished(2000);
    }

    // The rest of the next line that starts with word, or nothing once the child ends.
    std::optional<QByteArray> await(const QByteArray& word) {
        for (;;) {
            while (!process_.canReadLine())
                if (!process_.waitForReadyRead(60000))
                    return std::nullopt;
            const QByteArray line = process_.readLine().trimmed();
            if (line.startsWith(word + ' '))
                return line.mid(word.size() + 1);
        }
    }
    void tell() {
        process_.write("go\n");
        process_.waitForBytesWritten(1000);
    }
    qint64 pid() const { return process_.processId(); }

private:
    QProcess process_;
};

// A data folder that opens the game in full screen or in a window.
void prepare(const QTemporaryDir& home, bool fullScreen, const QString& display) {
    Child(QStringLiteral("--set-up"), fullScreen, display, {}, home.path());
}

// Prints the figure against its target: under limit, or with atMost, up to it.
bool report(const char* what, double value, const char* unit, double limit, bool atMost) {
    const bool met = value >= 0 && (atMost ? value <= limit : value < limit);
    std::printf("  %-44s %8.2f %-3s (target %s %g): %s\n", what, value, unit,
                atMost ? "at most" : "under", limit, met ? "met" : "NOT met");
    return met;
}

struct TourSetUp {
    const char* name;
    const char* tag; // folder of its screenshots
    QSize screen;
    bool fullScreen;
    const char* scale; // QT_SCALE_FACTOR
    double peakLimitMb;
};

bool tours(const QString& shots) {
    const TourSetUp setUps[] = {
        {"1024 x 768 window", "window", {1024, 768}, false, "1", 70},
        {"full screen 1920 x 1080", "1080p", {1920, 1080}, true, "1", 90},
        {"1024 x 768 window at pixel ratio 2", "ratio2", {2560, 1600}, false, "2", 120},
    };
    bool met = true;
    std::printf("resident memory (MB), the game as a player starts it, sound on a stand-in "
                "device\n");
    for (const TourSetUp& s : setUps) {
        const VirtualScreen screen(s.screen);
        QTemporaryDir home;
        prepare(home, s.fullScreen, screen.display());
        Child child(QStringLiteral("--tour"), s.fullScreen, screen.display(),
                    {QStringLiteral("QT_SCALE_FACTOR=") + QString::fromLatin1(s.scale),
                     QStringLiteral("SDL_AUDIODRIVER=dummy")},
                    home.path(), shots.isEmpty() ? QString() : shots + QLatin1Char('/') + s.tag);
        const double title = child.await("TITLE").value_or("-1").toDouble();
        const double peak = child.await("PEAK").value_or("-1").toDouble();
        std::printf(" %s (screen %dx%d):\n", s.name, s.screen.width(), s.screen.height());
        std::printf("  %-44s %8.2f MB\n", "at the title", title);
        met = report("peak over the 15-screen tour", peak, "MB", s.peakLimitMb, false) && met;
    }
    return met;
}

// Activity of the child over idleSeconds, from the moment it says it idles.
Activity idleActivity(Child& child) {
    if (!child.await("READY").has_value())
        return {-1, -1};
    const Activity from = activityOf(child.pid());
    const auto start = Clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(idleSeconds));
    const Activity to = activityOf(child.pid());
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    child.tell();
    return {(to.cpuSeconds - from.cpuSeconds) / seconds * 100,
            (long long)((to.switches - from.switches) / seconds + 0.5)};
}

bool idleFigures() {
    const VirtualScreen screen({1024, 768});
    struct Figure {
        const char* what;
        Activity activity;
        double cpuLimit;
        bool silent;
    };
    std::vector<Figure> figures;
    {
        QTemporaryDir home;
        prepare(home, false, screen.display());
        Child child(QStringLiteral("--idle"), false, screen.display(), {}, home.path());
        figures.push_back({"no sound device, music switched on", idleActivity(child), 0.05, true});
    }
    {
        QTemporaryDir home;
        prepare(home, false, screen.display());
        Child child(QStringLiteral("--idle"), false, screen.display(),
                    {QStringLiteral("SDL_AUDIODRIVER=dummy")}, home.path());
        figures.push_back({"music playing (stand-in device)", idleActivity(child), 0.3, false});
        figures.push_back({"sound switched off after playing", idleActivity(child), 0.05, true});
    }
    std::printf("idle on the main menu, %d s each (share of one core; wake-ups of all threads "
                "per second)\n",
                idleSeconds);
    bool met = true;
    for (const Figure& f : figures) {
        std::printf(" %s:\n", f.what);
        met = report("processor", f.activity.cpuSeconds, "%", f.cpuLimit, true) && met;
        // A device that plays wakes the program at its own pace.
        if (f.silent)
            met = report("wake-ups", double(f.activity.switches), "/s", 1, true) && met;
        else
            std::printf("  %-44s %8lld /s\n", "wake-ups", f.activity.switches);
    }
    return met;
}

} // namespace

int main(int argc, char** argv) {
    const QString mode = argc > 1 ? QString::fromLatin1(argv[1]) : QString();
    if (!mode.isEmpty() && mode != QLatin1String("--shots")) {
        files::leaveSessionBusAlone();
        QApplication app(argc, argv);
        if (mode == QLatin1String("--set-up"))
            return setUp(argc > 2 && std::strcmp(argv[2], "full") == 0);
        if (mode == QLatin1String("--idle"))
            return idle();
        return tour(argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString());
    }
    QCoreApplication app(argc, argv);
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()) {
        std::printf("bench_resources: needs Xvfb (package xvfb)\n");
        return 1;
    }
    // --shots DIR: the tours' screens as shown, one folder per set-up; no idle figures.
    const QString shots = argc > 2 && std::strcmp(argv[1], "--shots") == 0
                              ? QString::fromLocal8Bit(argv[2])
                              : QString();
    const bool toursMet = tours(shots);
    const bool idleMet = shots.isEmpty() ? idleFigures() : true;
    return toursMet && idleMet ? 0 : 2;
}
