// What a player waits for and what the game costs, on the real platform plugin under a
// virtual X screen of the size in question, watched from outside: input goes in through
// XTest and the screen's pixels are read through the server.
//  - every screen switch of a tour (title, menus, map, level, each game, a boss, the
//    free-play book and a free board of every game at its largest size): from the key
//    press to the last change of the screen, several rounds in full screen;
//  - free play's "New puzzle" -> the board, against a peer's "new game" at the same size
//    (sgt-unruly, sgt-net, sgt-fifteen, run on a screen of their own between our
//    samples; a missing peer is said and skipped);
//  - resident memory at the title and its peak over the tour, at 1024 x 768 in a
//    window, in full screen on a 1920 x 1080 screen (drawn magnified, from the sharper
//    picture set) and at a device pixel ratio of 2;
//  - processor time (share of one core) and wake-ups (context switches of every
//    thread) while the player only looks at the main menu: with no sound device, with
//    music playing (SDL's dummy driver stands in for a device, as it pulls at the same
//    pace) and with sound switched off after playing.
// The game runs as a child of this program (this program again, told what to do), so
// every run starts clean and its threads can be counted from /proc. The child is told
// on its standard input what the next key press does; the press itself comes through
// the X server like a player's.
//   bench_resources [--rounds N] [--samples N] [--shots DIR]
//     (DIR receives the tour's screens as the server showed them; no idle figures then)
#include "NavigationListener.h"
#include "Start.h"
#include "app/Navigator.h"
#include "rules/freeplay/Puzzle.h"
#include "services/AppService.h"
#include "support/XScreen.h"
#include "util/files/SessionBus.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGraphicsProxyWidget>
#include <QGraphicsView>
#include <QImage>
#include <QKeyEvent>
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

using bench::Clock;
using bench::Frame;
using bench::Series;
using bench::watchChange;
using bench::XScreen;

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

// Answers the parent's lines, one at a time, and performs the armed action when F9
// comes through the X server:
//   arm ACTION     the next F9 performs ACTION                    -> ARMED
//   free G S D     free play's choice: game, size, difficulty     -> CHOSEN
//   where NAME     the centre of the shown control NAME, in the screen's pixels -> AT x y
//   corner         a point just inside the window's top left corner  -> AT x y
//   memory         resident memory now and at its peak (MB)       -> MEMORY now peak
class Driver : public QObject {
public:
    explicit Driver(cindermoor::Start& window) : window_(window) {
        qApp->installEventFilter(this);
        connect(&told_, &QSocketNotifier::activated, this, [this] { readLines(); });
    }

    bool eventFilter(QObject* target, QEvent* event) override {
        const bool press = event->type() == QEvent::KeyPress;
        if ((press || event->type() == QEvent::KeyRelease) &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_F9) {
            // The window sees the key before its focus widget: taken there, seen once.
            if (press && !armed_.isEmpty())
                window_.listener().perform(std::exchange(armed_, QString()));
            return true;
        }
        return QObject::eventFilter(target, event);
    }

private:
    void readLines() {
        char buffer[256];
        const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            told_.setEnabled(false);
            QCoreApplication::quit();
            return;
        }
        pending_.append(buffer, int(n));
        for (int end; (end = pending_.indexOf('\n')) >= 0;) {
            const QList<QByteArray> words = pending_.left(end).trimmed().split(' ');
            pending_.remove(0, end + 1);
            answer(words);
        }
        std::fflush(stdout);
    }

    void answer(const QList<QByteArray>& words) {
        const QByteArray& command = words.value(0);
        if (command == "arm") {
            armed_ = QString::fromLatin1(words.value(1));
            std::printf("ARMED\n");
        } else if (command == "free") {
            freeplay::Puzzle choice;
            choice.game = static_cast<freeplay::Game>(words.value(1).toInt());
            // Size 0: the largest the game is offered in.
            choice.size = words.value(2).toInt();
            if (choice.size == 0)
                choice.size = freeplay::Puzzle::sizes(choice.game).back();
            choice.difficulty = static_cast<freeplay::Difficulty>(words.value(3).toInt());
            if (choice.game == freeplay::Game::Sliding)
                choice.difficulty = static_cast<freeplay::Difficulty>(
                    choice.size - freeplay::Puzzle::slidingSize(freeplay::Difficulty::Easy));
            window_.navigator().freeChoice = choice;
            std::printf("CHOSEN\n");
        } else if (command == "where") {
            const QPoint at = where(QString::fromLatin1(words.value(1)));
            std::printf("AT %d %d\n", at.x(), at.y());
        } else if (command == "corner") {
            const QPoint at = window_.mapToGlobal(QPoint(4, 4)) * window_.devicePixelRatioF();
            std::printf("AT %d %d\n", at.x(), at.y());
        } else if (command == "memory") {
            std::printf("MEMORY %.1f %.1f\n", statusMb("VmRSS:"), statusMb("VmHWM:"));
        }
    }

    // Through the stage's scene and its scale, as the player sees the control.
    QPoint where(const QString& name) const {
        auto* stage = window_.findChild<QGraphicsView*>();
        QWidget* screen = window_.screen();
        if (!stage || !screen || !screen->graphicsProxyWidget())
            return {-1, -1};
        for (QWidget* control : screen->findChildren<QWidget*>(name)) {
            if (!control->isVisible())
                continue;
            const QPointF inScreen = control->mapTo(screen, control->rect().center());
            const QPointF inScene = screen->graphicsProxyWidget()->mapToScene(inScreen);
            const QPoint global = stage->viewport()->mapToGlobal(stage->mapFromScene(inScene));
            const qreal ratio = window_.devicePixelRatioF();
            return {qRound(global.x() * ratio), qRound(global.y() * ratio)};
        }
        return {-1, -1};
    }

    cindermoor::Start& window_;
    QSocketNotifier told_{STDIN_FILENO, QSocketNotifier::Read};
    QByteArray pending_;
    QString armed_;
};

int driven() {
    const auto window = startGame();
    logIn(*window);
    Driver driver(*window);
    std::printf("READY driven\n");
    std::fflush(stdout);
    return QCoreApplication::exec();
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
          const QStringList& environment, const QString& home) {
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
        process_.start(QCoreApplication::applicationFilePath(),
                       {role, fullScreen ? QStringLiteral("full") : QStringLiteral("window")});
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
            if (line == word || line.startsWith(word + ' '))
                return line.mid(word.size() + 1);
        }
    }
    void tell(const QByteArray& line = "go") {
        process_.write(line + '\n');
        process_.waitForBytesWritten(1000);
    }
    std::optional<QByteArray> ask(const QByteArray& line, const QByteArray& word) {
        tell(line);
        return await(word);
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

// A step of the tour: a key press the child turns into an action, or a click on a
// control of the screen shown; `free` is free play's choice the next book shows.
struct Step {
    const char* action;
    const char* click = nullptr;
    const char* free = nullptr;
};

std::vector<Step> tourSteps() {
    std::vector<Step> steps;
    for (const char* action :
         {"MAIN", "PROFILES", "PLAYER1", "SCORES", "ACHIEVEMENTS", "HELP", "STORY", "LEVELS",
          "LEVEL_1", "PUZZLEBAG", "CHEST_1", "CHEST_2", "CHEST_3", "BOSS_10", "LEVELS", "MAIN"})
        steps.push_back({action});
    // Free boards of every game at its largest size.
    for (const char* free : {"1 0 2", "2 0 2", "3 0 1", "4 0 2"}) {
        steps.push_back({"FREEPLAY", nullptr, free});
        steps.push_back({"NEW board", "NEW"});
    }
    steps.push_back({"MAIN"});
    return steps;
}

// Presses F9 (armed with the action) or clicks the control; the time to the drawn screen.
std::optional<double> perform(XScreen& screen, Child& child, const Step& step) {
    if (step.free)
        child.ask(QByteArray("free ") + step.free, "CHOSEN");
    Frame before;
    if (step.click) {
        const QList<QByteArray> at =
            child.ask(QByteArray("where ") + step.click, "AT").value_or("-1 -1").split(' ');
        const QPoint point(at.value(0).toInt(), at.value(1).toInt());
        if (point.x() < 0)
            return std::nullopt;
        // The pointer's arrival (a hover) is not part of the click.
        screen.moveTo(point);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        screen.grab(before);
        const auto from = Clock::now();
        screen.click(point);
        return watchChange(screen, before, from).last;
    }
    child.ask(QByteArray("arm ") + step.action, "ARMED");
    screen.grab(before);
    const auto from = Clock::now();
    screen.key("F9");
    return watchChange(screen, before, from).last;
}

void save(const Frame& frame, QSize size, const QString& file) {
    QImage image(reinterpret_cast<const uchar*>(frame.pixels.data()), size.width(), size.height(),
                 size.width() * 4, QImage::Format_RGB32);
    image.save(file);
}

struct TourSetUp {
    const char* name;
    const char* tag; // folder of its screenshots
    QSize screen;
    bool fullScreen;
    const char* scale; // QT_SCALE_FACTOR
    double peakLimitMb;
    int rounds; // of the tour, for the switches' spread
};

struct Options {
    int rounds = 5;
    int samples = 20;
    QString shots;
};

// A peer on a screen of its own, started at a board size; its "new game" is the key n.
class Peer {
public:
    Peer(const char* program, const QString& parameters)
        : screen_({1024, 768}), name_(QString::fromLatin1(program)) {
        const QString path = QStringLiteral("/usr/games/") + name_;
        if (!QFile::exists(path) || !screen_.ok())
            return;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), screen_.display());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home_.path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), home_.path());
        env.insert(QStringLiteral("GDK_BACKEND"), QStringLiteral("x11"));
        process_.setProcessEnvironment(env);
        Frame blank;
        screen_.grab(blank);
        process_.start(path, {parameters});
        started_ = process_.waitForStarted() &&
                   watchChange(screen_, blank, Clock::now(), 500, 10000).last.has_value();
        screen_.moveTo({40, 120});
    }
    ~Peer() {
        process_.kill();
        process_.waitForFinished(2000);
    }
    bool started() const { return started_; }
    std::optional<double> newGame() {
        Frame before;
        screen_.grab(before);
        const auto from = Clock::now();
        screen_.key("n");
        return watchChange(screen_, before, from, 250, 5000, 20).last;
    }

private:
    XScreen screen_;
    QString name_;
    QTemporaryDir home_;
    QProcess process_;
    bool started_ = false;
};

double p90(const Series& s) {
    return s.quantile(0.9);
}

// Free play's "New puzzle" -> the board against the peer's "new game", alternating.
bool newPuzzles(XScreen& screen, Child& child, int samples) {
    struct Board {
        const char* label;
        const char* choice;
        const char* peer;
        const char* parameters;
    };
    const Board boards[] = {
        {"binary 6x6", "1 6 1", "sgt-unruly", "6x6"},
        {"binary 14x14", "1 14 1", "sgt-unruly", "14x14"},
        {"pipes 6x6", "2 6 1", "sgt-net", "6x6"},
        {"pipes 10x10", "2 10 1", "sgt-net", "10x10"},
        {"sliding 5x5", "4 5 2", "sgt-fifteen", "5x5"},
    };
    std::printf(" free play \"New puzzle\" -> the board (ms, %d samples each, the peer's \"new "
                "game\" between ours):\n",
                samples);
    bool met = true;
    for (const Board& b : boards) {
        perform(screen, child, {"FREEPLAY", nullptr, b.choice});
        Peer peer(b.peer, QString::fromLatin1(b.parameters));
        Series ours, theirs;
        for (int i = 0; i < samples; ++i) {
            if (const auto t = perform(screen, child, {"NEW board", "NEW"}))
                ours.values.push_back(*t);
            perform(screen, child, {"FREEPLAY"});
            if (peer.started())
                if (const auto t = peer.newGame())
                    theirs.values.push_back(*t);
        }
        std::printf("  %-14s ours median %6.1f p90 %6.1f max %6.1f", b.label, ours.median(),
                    p90(ours), ours.quantile(1));
        if (theirs.values.empty()) {
            std::printf("   %s: not installed or not shown, no comparison\n", b.peer);
        } else {
            std::printf("   %s median %6.1f p90 %6.1f (%.1fx)\n", b.peer, theirs.median(),
                        p90(theirs), ours.median() / theirs.median());
            met = report("    median at most 2x the peer's", ours.median(), "ms",
                         2 * theirs.median(), true) &&
                  met;
        }
        met = report("    p90", p90(ours), "ms", 1000.0 / 60, false) && met;
    }
    return met;
}

bool tours(const Options& options) {
    const TourSetUp setUps[] = {
        {"1024 x 768 window", "window", {1024, 768}, false, "1", 70, 1},
        {"full screen 1920 x 1080", "1080p", {1920, 1080}, true, "1", 90, options.rounds},
        {"1024 x 768 window at pixel ratio 2", "ratio2", {2560, 1600}, false, "2", 120, 1},
    };
    const std::vector<Step> steps = tourSteps();
    bool met = true;
    std::printf("the tour: %zu screen switches (ms from the key press or click to the last "
                "change on the screen) and resident memory (MB); sound on a stand-in device\n",
                steps.size());
    for (const TourSetUp& s : setUps) {
        XScreen screen(s.screen);
        QTemporaryDir home;
        prepare(home, s.fullScreen, screen.display());
        Child child(QStringLiteral("--driven"), s.fullScreen, screen.display(),
                    {QStringLiteral("QT_SCALE_FACTOR=") + QString::fromLatin1(s.scale),
                     QStringLiteral("SDL_AUDIODRIVER=dummy")},
                    home.path());
        const bool ready = child.await("READY").has_value();
        const QList<QByteArray> title = child.ask("memory", "MEMORY").value_or("-1").split(' ');
        // Where keys go when no window manager gives the focus, and out of the controls' way.
        const QList<QByteArray> corner = child.ask("corner", "AT").value_or("0 0").split(' ');
        screen.moveTo({corner.value(0).toInt(), corner.value(1).toInt()});
        std::vector<Series> times(steps.size());
        for (int round = 0; ready && round < s.rounds; ++round)
            for (std::size_t i = 0; i < steps.size(); ++i) {
                if (const auto t = perform(screen, child, steps[i]))
                    times[i].values.push_back(*t);
                if (round > 0 || options.shots.isEmpty())
                    continue;
                const QString folder = options.shots + QLatin1Char('/') + s.tag;
                QDir().mkpath(folder);
                Frame shown;
                screen.grab(shown);
                save(shown, s.screen,
                     QStringLiteral("%1/%2-%3.png")
                         .arg(folder)
                         .arg(i + 1, 2, 10, QLatin1Char('0'))
                         .arg(QString::fromLatin1(steps[i].action).replace(' ', '_')));
            }
        const QList<QByteArray> memory = child.ask("memory", "MEMORY").value_or("-1 -1").split(' ');
        std::printf(" %s (screen %dx%d), %d round%s:\n", s.name, s.screen.width(),
                    s.screen.height(), s.rounds, s.rounds == 1 ? "" : "s");
        Series all;
        double worst = -1;
        for (std::size_t i = 0; i < steps.size(); ++i) {
            const Series& t = times[i];
            all.values.insert(all.values.end(), t.values.begin(), t.values.end());
            worst = std::max(worst, t.values.empty() ? 1e9 : p90(t));
            std::printf("  %2zu %-14s median %6.1f p90 %6.1f\n", i + 1, steps[i].action, t.median(),
                        p90(t));
        }
        std::printf("  %-44s median %.1f, p90 %.1f, max %.1f ms\n", "switches", all.median(),
                    p90(all), all.quantile(1));
        if (s.fullScreen)
            met = report("every switch's p90 (the worst)", worst, "ms", 1000.0 / 60, false) && met;
        std::printf("  %-44s %8.2f MB\n", "at the title", title.value(0).toDouble());
        met =
            report("peak over the tour", memory.value(1).toDouble(), "MB", s.peakLimitMb, false) &&
            met;
        if (!s.fullScreen && std::strcmp(s.scale, "1") == 0)
            met = newPuzzles(screen, child, options.samples) && met;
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
    const XScreen screen({1024, 768});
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
    if (mode == QLatin1String("--set-up") || mode == QLatin1String("--idle") ||
        mode == QLatin1String("--driven")) {
        files::leaveSessionBusAlone();
        QApplication app(argc, argv);
        if (mode == QLatin1String("--set-up"))
            return setUp(argc > 2 && std::strcmp(argv[2], "full") == 0);
        if (mode == QLatin1String("--idle"))
            return idle();
        return driven();
    }
    QCoreApplication app(argc, argv);
    // Each figure as soon as it is known: a long run may be cut short.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()) {
        std::printf("bench_resources: needs Xvfb (package xvfb)\n");
        return 1;
    }
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--rounds") == 0)
            options.rounds = std::max(1, std::atoi(argv[i + 1]));
        else if (std::strcmp(argv[i], "--samples") == 0)
            options.samples = std::max(1, std::atoi(argv[i + 1]));
        else if (std::strcmp(argv[i], "--shots") == 0)
            options.shots = QString::fromLocal8Bit(argv[i + 1]);
    }
    const bool toursMet = tours(options);
    const bool idleMet = options.shots.isEmpty() ? idleFigures() : true;
    return toursMet && idleMet ? 0 : 2;
}
