// Database figures: the median time of the calls the game makes most, each on its own
// connection as in play, and of a first start (create, seed, version check) on an
// empty data folder.
#include "services/DaoService.h"
#include "util/console/Console.h"

#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Runs a call repeatedly and takes the middle of its sorted times, so a few slow runs hardly move
// the figure; 200 runs give index 100, the upper middle. First starts use throwaway folders, then
// the other calls share one DaoService, with profile 1 and its gear stored before they are timed.
double medianMs(int runs, const std::function<void()>& call) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        call();
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// A time equal to the target already counts as over.
void print(const char* what, double ms, double target) {
    std::printf("%-20s median %8.3f ms   (target < %g ms)%s\n", what, ms, target,
                ms < target ? "" : "   OVER TARGET");
}

} // namespace

int main() {
    console::setSink([](console::Stream, const QString&) {});

    const double firstStart = medianMs(15, [] {
        // The variable must point at the new folder before the DaoService is built. Both locals
        // die inside the call, so closing and folder removal are timed too.
        QTemporaryDir home;
        qputenv("XDG_DATA_HOME", home.path().toUtf8());
        services::DaoService dao(QStringLiteral("1.37"));
    });

    // The variable still names the last run's removed folder, so it is set again.
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    services::DaoService dao(QStringLiteral("1.37"));
    services::ProfileMap slot = dao.getProfile(1);
    dao.saveProfile(slot, QStringLiteral("Bench"), 1);
    dao.setDefaultProfile(1);
    dao.addGear(1, 1, QStringLiteral("body"));
    dao.addGear(1, 1, QStringLiteral("sword"));

    const int runs = 200;
    print("getDefaultProfile", medianMs(runs, [&] { dao.getDefaultProfile(); }), 2);
    int level = 0;
    // Cycles through levels 1 to 80; over 200 runs, levels 1 to 40 come up three times and the
    // rest twice.
    print("getLevel", medianMs(runs, [&] { dao.getLevel(level++ % 80 + 1); }), 2);
    long long score = 0;
    print("saveLevelResult",
          medianMs(runs,
                   [&] {
                       ++score;
                       dao.saveLevelResult(1, slot["prc"], QStringLiteral("0.42"), slot["cmp"],
                                           slot["puzz"], slot["found"], score, score);
                   }),
          2);
    print("getProfileGear", medianMs(runs, [&] { dao.getProfileGear(1); }), 2);
    print("first start", firstStart, 300);
}
