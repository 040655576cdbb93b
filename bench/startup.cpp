// Start-up as a player waits for it: the game is started from exec, on the real
// platform plugin, on a virtual X screen whose frame buffer this program reads
// directly (Xvfb -fbdir), about every millisecond. It reports exec -> first pixels on
// the screen and exec -> the title's pixels (the title fills the window; the splash
// does not reach its corners), warm (the data folder of an earlier run) and cold (an
// empty one). The peers, when installed, are started in the same rounds, between
// ours: their first pixels are the yardstick.
//   bench_startup [rounds]   (default 11)
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/mman.h>
#include <sys/wait.h>
#include <thread>
#include <vector>

// POSIX leaves this declaration to the program; spawn() copies the inherited variables from it.
extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// The server is started with this size, and the sampling loops and corner checks run over the same
// one, so a change here moves them all together.
constexpr int screenWidth = 1024;
constexpr int screenHeight = 768;
// Together with one frame this makes the title's limit in main(): 2000 + 16.7 = 2016.7 ms after
// the first pixels.
constexpr double splashMillis = 2000;
constexpr double frameMillis = 1000.0 / 60;

double millisSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The virtual screen and a view of its pixels (32 bits each, as XWD lays them out).
class VirtualScreen {
public:
    // Returns false when the server does not start, gives no display number within 10 s, or has a
    // frame buffer that cannot be mapped or is not 32 bits a pixel. Nothing else may be called
    // before it has returned true, as pixels_ is null until then.
    bool start(const QString& folder) {
        server_.start(QStringLiteral("Xvfb"),
                      {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                       QStringLiteral("0"),
                       QStringLiteral("%1x%2x24").arg(screenWidth).arg(screenHeight),
                       QStringLiteral("-fbdir"), folder, QStringLiteral("-br"),
                       QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        // With -displayfd 1 the server picks a free display and writes its number to standard
        // output once it is ready for clients, so this one wait covers both.
        if (!server_.waitForStarted() || !server_.waitForReadyRead(10000))
            return false;
        display_ = QStringLiteral(":") + QString::fromLatin1(server_.readLine().trimmed());
        file_.setFileName(folder + QStringLiteral("/Xvfb_screen0"));
        if (!file_.open(QIODevice::ReadOnly))
            return false;
        // The mapping follows the file, so later reads see what the server draws without any
        // further call. It belongs to file_ and lasts as long as this object.
        const uchar* map = file_.map(0, file_.size());
        if (!map)
            return false;
        // The XWD header is a row of 32-bit numbers, high byte first on any machine: the bytes 0,
        // 0, 0, 32 give 32.
        auto field = [&](int i) {
            const uchar* p = map + 4 * i;
            return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 |
                   std::uint32_t(p[2]) << 8 | p[3];
        };
        const std::uint32_t headerSize = field(0);
        const std::uint32_t colours = field(19);
        stride_ = field(12);
        // The pixels come after the header and the colour table, whose entries take 12 bytes each.
        pixels_ = map + headerSize + colours * 12;
        // lit() steps four bytes a pixel, so any other depth is refused.
        return field(11) == 32;
    }
    ~VirtualScreen() {
        server_.terminate();
        server_.waitForFinished(5000);
    }

    QString display() const { return display_; }

    // No bounds check: x and y must lie on the screen. The mask drops the byte that carries no
    // colour at depth 24, so black counts as unlit whatever that byte holds.
    bool lit(int x, int y) const {
        std::uint32_t v;
        std::memcpy(&v, pixels_ + std::size_t(y) * stride_ + std::size_t(x) * 4, 4);
        return (v & 0xFFFFFF) != 0;
    }
    // Anything at all drawn: a grid of samples 8 pixels apart.
    bool anyLit() const {
        // A blank screen costs 128 x 96 = 12,288 reads. Something smaller than 8 pixels can fall
        // between the samples and go unseen.
        for (int y = 0; y < screenHeight; y += 8)
            for (int x = 0; x < screenWidth; x += 8)
                if (lit(x, y))
                    return true;
        return false;
    }
    // The title: a full 1024 x 768 window at the origin, drawn into its corners.
    bool cornersLit() const {
        // The points lie just inside the edges, from (4, 4) to (1019, 763). All four must be lit,
        // so a half-painted title does not count yet.
        return lit(4, 4) && lit(screenWidth - 5, 4) && lit(4, screenHeight - 5) &&
               lit(screenWidth - 5, screenHeight - 5);
    }
    bool blank() const { return !anyLit(); }

private:
    QProcess server_;
    QString display_;
    QFile file_;
    const uchar* pixels_ = nullptr;
    std::uint32_t stride_ = 0;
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
Times watch(VirtualScreen& screen, const std::string& program, const QString& dataHome,
            bool waitForTitle) {
    const std::vector<std::string> env = {
        "DISPLAY=" + screen.display().toStdString(),
        "XDG_DATA_HOME=" + dataHome.toStdString(),
        "XDG_CONFIG_HOME=" + dataHome.toStdString() + "/config",
    };
    Times times;
    // The clock starts before the spawn, so creating the process is part of the figure.
    const auto start = Clock::now();
    const pid_t pid = spawn(program, env);
    if (pid <= 0)
        return times;
    while (millisSince(start) < 10000) {
        // Once the first pixels are in, the grid is no longer scanned and each turn of the loop
        // reads only the corners.
        if (!times.firstPixels && screen.anyLit())
            times.firstPixels = millisSince(start);
        if (waitForTitle && !times.title && screen.cornersLit())
            times.title = millisSince(start);
        if (times.firstPixels && (!waitForTitle || times.title))
            break;
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    kill(pid, SIGKILL);
    // Reaps the killed child, so that no zombies pile up over the rounds.
    waitpid(pid, nullptr, 0);
    // Pixels left over from this run would count as the next program's first ones, so wait for a
    // black screen, but no longer than 3 s.
    for (const auto gone = Clock::now(); !screen.blank() && millisSince(gone) < 3000;)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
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
    // Text that is no number reads as 0 and becomes one round.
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
    // sgt-net stays first in this list: the target check below looks for it only at the front of
    // peers.
    for (const char* program : {"/usr/games/sgt-net", "/usr/games/knetwalk"})
        if (QFile::exists(QString::fromLatin1(program)))
            peers.push_back({program + std::strlen("/usr/games/"), program, {program, {}}});

    // Declared before the screen, so that the folder is removed only after the server has ended.
    QTemporaryDir frameBuffer;
    VirtualScreen screen;
    if (!screen.start(frameBuffer.path())) {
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
        // A copy takes the longer label, which lives until the end of this turn, past the print.
        Series named = peer.first;
        const std::string label = std::string(peer.name) + ": exec -> first pixels";
        named.name = label.c_str();
        named.print();
    }
    bool met = true;
    if (!peers.empty() && std::string(peers.front().name) == "sgt-net") {
        // A median of 300 ms gives a limit of 150 ms. If no run of sgt-net gave a figure, its
        // median of -1 makes the limit negative and the target counts as not met.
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
    // This is the difference of two medians, not the median of each run's own difference.
    const double titleFrom = warmTitle.median() - warmFirst.median();
    const bool titleOk = warmTitle.median() >= 0 && titleFrom <= titleLimit;
    std::printf("  target: title at most %.0f ms after the first pixels (%.1f): %s\n", titleLimit,
                titleFrom, titleOk ? "met" : "NOT met");
    met = met && titleOk;
    // The exit code is 0 when the targets are met, 2 when one is missed and 1 when the screen
    // could not be set up. Without sgt-net the title's target alone decides.
    return met ? 0 : 2;
}
