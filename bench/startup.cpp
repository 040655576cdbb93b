// Start-up as a player waits for it: the game is started from exec, on the real
// platform plugin, on a virtual X screen whose pixels this program reads through the
// server, about every millisecond, against a frame taken just before the exec. It reports exec ->
// first pixels on the screen and exec -> the title's pixels (the title fills the window; the splash
// does not reach its corners), warm (the data folder of an earlier run) and cold (an
// empty one). The peers, when installed, are started in the same rounds, between
// ours: their first pixels are the yardstick.
//   bench_startup [rounds]   (default 11)
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "support/XScreen.h"

#include <csignal>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

// POSIX leaves this declaration to the program; spawn() copies the inherited variables from it.
extern char** environ;

namespace {

using bench::Clock;
using bench::millisSince;

// The server is started with this size, and the sampling loops and corner checks run over the same
// one, so a change here moves them all together.
constexpr int screenWidth = 1024;
constexpr int screenHeight = 768;
// Together with one frame this makes the title's limit in main(): 2000 + 16.7 = 2016.7 ms after
// the first pixels.
constexpr double splashMillis = 2000;
constexpr double frameMillis = 1000.0 / 60;

// What a start changed on the screen, against the frame taken just before its exec.
class StartWatch {
public:
    explicit StartWatch(bench::XScreen& screen) : screen_(screen) { screen_.grab(before_); }

    void look() { screen_.grab(now_); }
    // Anything at all drawn: a grid of samples 8 pixels apart.
    bool anyChanged() const { return now_.differences(before_, screen_.rect(), 8) > 0; }
    // The title: a full 1024 x 768 window at the origin, drawn into its corners.
    bool cornersChanged() const {
        for (const QPoint p :
             {QPoint(4, 4), QPoint(screenWidth - 5, 4), QPoint(4, screenHeight - 5),
              QPoint(screenWidth - 5, screenHeight - 5)})
            if (now_.at(p.x(), p.y()) == before_.at(p.x(), p.y()))
                return false;
        return true;
    }
    bool back() const { return !anyChanged(); }

private:
    bench::XScreen& screen_;
    bench::Frame before_;
    bench::Frame now_;
};

// An empty value means that the pixels did not show within the time watch() allows, or that the
// program did not start.
struct Times {
    std::optional<double> firstPixels;
    std::optional<double> title;
};

// Starts the program with the given variables plus the inherited ones, less the four names below.
// Dropping them keeps a second DISPLAY or data folder out of the list, and lets Qt choose its
// platform plugin itself. Returns -1 on failure.
pid_t spawn(const std::string& program, const std::vector<std::string>& environment) {
    std::vector<char*> env;
    std::vector<std::string> owned = environment;
    for (char** e = environ; *e; ++e) {
        const std::string entry(*e);
        const std::string name = entry.substr(0, entry.find('='));
        if (name == "DISPLAY" || name == "QT_QPA_PLATFORM" || name == "XDG_DATA_HOME" ||
            name == "XDG_CONFIG_HOME")
            continue;
        owned.push_back(entry);
    }
    // Pointers are taken only now that the list is complete: another push_back could move the
    // strings and leave them dangling.
    for (std::string& s : owned)
        env.push_back(s.data());
    env.push_back(nullptr);
    std::string arg0 = program;
    char* argv[] = {arg0.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, env.data()) != 0)
        return -1;
    return pid;
}

// One start, watched until the title (or, for a peer, the first pixels) is out.
Times watch(bench::XScreen& screen, const std::string& program, const QString& dataHome,
            bool waitForTitle) {
    const std::vector<std::string> env = {
        "DISPLAY=" + screen.display().toStdString(),
        "XDG_DATA_HOME=" + dataHome.toStdString(),
        "XDG_CONFIG_HOME=" + dataHome.toStdString() + "/config",
    };
    Times times;
    StartWatch changes(screen);
    const auto start = Clock::now();
    const pid_t pid = spawn(program, env);
    if (pid <= 0)
        return times;
    while (millisSince(start) < 10000) {
        const double at = millisSince(start);
        changes.look();
        if (!times.firstPixels && changes.anyChanged())
            times.firstPixels = at;
        if (waitForTitle && !times.title && changes.cornersChanged())
            times.title = at;
        if (times.firstPixels && (!waitForTitle || times.title))
            break;
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    for (const auto gone = Clock::now(); millisSince(gone) < 3000; changes.look()) {
        if (changes.back())
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // The server frees what the killed program held after its pixels are gone; the
    // next start should not wait for that.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    return times;
}

// The name is only pointed to, so its text must outlive the series.
struct Series {
    const char* name;
    std::vector<double> values;

    // A run without a figure is left out, so print() may show fewer runs than there were rounds.
    void add(const std::optional<double>& v) {
        if (v)
            values.push_back(*v);
    }
    // Gives -1 when there are no values, which main() checks for. With an even count it takes the
    // upper of the middle two: 10, 20, 30, 40 gives 30.
    double median() const {
        if (values.empty())
            return -1;
        std::vector<double> v = values;
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    }
    void print() const {
        if (values.empty()) {
            std::printf("  %-36s no figure\n", name);
            return;
        }
        std::printf("  %-36s median %7.1f  min %7.1f  max %7.1f  (%zu runs)\n", name, median(),
                    *std::min_element(values.begin(), values.end()),
                    *std::max_element(values.begin(), values.end()), values.size());
    }
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 11;
    const std::string game = QDir(QCoreApplication::applicationDirPath())
                                 .filePath(QStringLiteral("cindermoor"))
                                 .toStdString();
    struct Peer {
        const char* name;
        std::string program;
        Series first;
    };
    std::vector<Peer> peers;
    for (const char* program : {"/usr/games/sgt-net", "/usr/games/knetwalk"})
        if (QFile::exists(QString::fromLatin1(program)))
            peers.push_back({program + std::strlen("/usr/games/"), program, {program, {}}});

    bench::XScreen screen({screenWidth, screenHeight});
    if (!screen.ok()) {
        std::printf("bench_startup: needs Xvfb (package xvfb)\n");
        return 1;
    }
    QTemporaryDir warmHome;
    watch(screen, game, warmHome.path(), true); // the warm runs' data folder, made once

    Series warmFirst{"ours warm: exec -> first pixels", {}};
    Series warmTitle{"ours warm: exec -> title pixels", {}};
    Series coldFirst{"ours cold: exec -> first pixels", {}};
    Series coldTitle{"ours cold: exec -> title pixels", {}};
    for (int round = 0; round < rounds; ++round) {
        const Times warm = watch(screen, game, warmHome.path(), true);
        warmFirst.add(warm.firstPixels);
        warmTitle.add(warm.title);
        for (Peer& peer : peers) {
            QTemporaryDir home;
            peer.first.add(watch(screen, peer.program, home.path(), false).firstPixels);
        }
        QTemporaryDir coldHome;
        const Times cold = watch(screen, game, coldHome.path(), true);
        coldFirst.add(cold.firstPixels);
        coldTitle.add(cold.title);
    }

    std::printf("start-up read off a %dx%d virtual screen (ms, %d rounds, peers between ours)\n",
                screenWidth, screenHeight, rounds);
    for (const Series* s : {&warmFirst, &warmTitle, &coldFirst, &coldTitle})
        s->print();
    for (const Peer& peer : peers) {
        Series named = peer.first;
        const std::string label = std::string(peer.name) + ": exec -> first pixels";
        named.name = label.c_str();
        named.print();
    }
    bool met = true;
    if (!peers.empty() && std::string(peers.front().name) == "sgt-net") {
        const double limit = peers.front().first.median() / 2;
        const bool ok = warmFirst.median() >= 0 && warmFirst.median() <= limit;
        std::printf("  target: warm first pixels at most half of sgt-net's (%.1f ms): %s\n", limit,
                    ok ? "met" : "NOT met");
        met = met && ok;
    } else {
        std::printf(
            "  target: warm first pixels at most half of sgt-net's: sgt-net not installed\n");
    }
    const double titleLimit = splashMillis + frameMillis;
    const double titleFrom = warmTitle.median() - warmFirst.median();
    const bool titleOk = warmTitle.median() >= 0 && titleFrom <= titleLimit;
    std::printf("  target: title at most %.0f ms after the first pixels (%.1f): %s\n", titleLimit,
                titleFrom, titleOk ? "met" : "NOT met");
    met = met && titleOk;
    return met ? 0 : 2;
}
