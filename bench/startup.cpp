// Start-up time: from process start to the first painted opening screen, without the
// fixed splash wait. Each figure is a fresh process; "cold" starts on an empty data
// folder (the database is created), "warm" on the folder the cold run left.
#include "Start.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

const auto g_processStart = std::chrono::steady_clock::now();

class FirstPaint : public QObject {
public:
    cindermoor::Start* window = nullptr;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !done_ && window) {
            if (watched == window->screen()) {
                done_ = true;
                QMetaObject::invokeMethod(
                    qApp,
                    [] {
                        const double ms = std::chrono::duration<double, std::milli>(
                                              std::chrono::steady_clock::now() - g_processStart)
                                              .count();
                        std::printf("%.2f\n", ms);
                        std::fflush(stdout);
                        QCoreApplication::exit(0);
                    },
                    Qt::QueuedConnection);
            }
        }
        return false;
    }

private:
    bool done_ = false;
};

int child(int argc, char** argv) {
    QApplication app(argc, argv);
    FirstPaint probe;
    app.installEventFilter(&probe);
    cindermoor::Start window;
    probe.window = &window;
    window.launch(0);
    return QApplication::exec();
}

double runOnce(const QString& self, const QString& dataHome) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::SeparateChannels);
    p.start(self, {QStringLiteral("--child")});
    p.waitForFinished(60000);
    const QList<QByteArray> lines = p.readAllStandardOutput().trimmed().split('\n');
    return lines.isEmpty() ? -1 : lines.last().toDouble();
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? -1 : v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1 && QByteArray(argv[1]) == "--child")
        return child(argc, argv);
    QCoreApplication app(argc, argv);
    const QString self = QCoreApplication::applicationFilePath();
    const int runs = 7;
    std::vector<double> cold, warm;
    for (int i = 0; i < runs; ++i) {
        QTemporaryDir home;
        cold.push_back(runOnce(self, home.path()));
        warm.push_back(runOnce(self, home.path()));
    }
    std::printf("startup to first painted screen (ms, %d runs, splash wait excluded)\n", runs);
    std::printf("  cold database: median %.1f  min %.1f  max %.1f\n", median(cold),
                *std::min_element(cold.begin(), cold.end()),
                *std::max_element(cold.begin(), cold.end()));
    std::printf("  warm database: median %.1f  min %.1f  max %.1f\n", median(warm),
                *std::min_element(warm.begin(), warm.end()),
                *std::max_element(warm.begin(), warm.end()));
    std::printf("  target: cold and warm under 150 ms\n");
    return 0;
}
