// What the picture sets cost: the size of each set, and the decode time of each large
// picture, as stored, from the mapped set (the median of several decodes, after one to
// warm the file cache).
//   bench_pictures [--sets DIR] [--rounds N]
// DIR holds images.rcc and images@2x.rcc (by default the folder of this program), so
// the sets of another build can be measured with the same program.
#include <QCommandLineParser>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QResource>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Screens, boards and large panels: 256 x 256 and more, counted in stored pixels.
constexpr qint64 kLargePixels = 256 * 256;

struct Decoded {
    QString path;
    qint64 bytes = 0;
    QSize size;
    bool alpha = false;
    double ms = 0;
};

double medianDecodeMs(const QString& path, int rounds, QImage& image) {
    std::vector<double> times;
    for (int i = 0; i <= rounds; ++i) {
        QElapsedTimer clock;
        clock.start();
        image = QImageReader(path).read();
        if (i > 0)
            times.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser cli;
    cli.setApplicationDescription(QStringLiteral("Sizes of the picture sets and decode times."));
    cli.addHelpOption();
    const QCommandLineOption setsOpt(QStringLiteral("sets"),
                                     QStringLiteral("Folder of images.rcc and images@2x.rcc."),
                                     QStringLiteral("dir"), app.applicationDirPath());
    const QCommandLineOption roundsOpt(QStringLiteral("rounds"),
                                       QStringLiteral("Decodes per picture."), QStringLiteral("n"),
                                       QStringLiteral("7"));
    cli.addOptions({setsOpt, roundsOpt});
    cli.process(app);
    if (!cli.positionalArguments().isEmpty())
        cli.showHelp(2);
    const int rounds = std::max(1, cli.value(roundsOpt).toInt());

    std::printf("%-14s %10s\n", "set", "bytes");
    qint64 allSets = 0;
    for (const char* name : {"images.rcc", "images@2x.rcc"}) {
        const QString rcc = cli.value(setsOpt) + QLatin1Char('/') + QLatin1String(name);
        if (!QResource::registerResource(rcc)) {
            std::fprintf(stderr, "bench_pictures: cannot map %s\n", qPrintable(rcc));
            return 1;
        }
        allSets += QFileInfo(rcc).size();
        std::printf("%-14s %10lld\n", name, QFileInfo(rcc).size());
    }
    std::printf("%-14s %10lld (%.1f MB)\n\n", "both", allSets, allSets / 1e6);

    std::vector<Decoded> large;
    qint64 pictures = 0;
    for (QDirIterator it(QStringLiteral(":/images"), QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();) {
        const QString path = it.next();
        ++pictures;
        const QSize size = QImageReader(path).size();
        if (qint64(size.width()) * size.height() < kLargePixels)
            continue;
        Decoded d{path.mid(9), QFileInfo(path).size(), size};
        QImage image;
        d.ms = medianDecodeMs(path, rounds, image);
        if (image.isNull()) {
            std::fprintf(stderr, "bench_pictures: cannot decode %s\n", qPrintable(path));
            return 1;
        }
        d.alpha = image.hasAlphaChannel();
        large.push_back(d);
    }
    std::sort(large.begin(), large.end(),
              [](const Decoded& a, const Decoded& b) { return a.path < b.path; });
    std::printf("%-34s %11s %6s %9s\n", "large picture (stored as)", "size", "alpha", "decode ms");
    double total = 0;
    for (const Decoded& d : large) {
        std::printf("%-34s %5d x %-4d %6s %9.2f  (%lld bytes)\n", qPrintable(d.path),
                    d.size.width(), d.size.height(), d.alpha ? "yes" : "no", d.ms, d.bytes);
        total += d.ms;
    }
    std::printf("\n%zu large pictures of %lld decode in %.1f ms together (median of %d each)\n",
                large.size(), pictures, total, rounds);
    return 0;
}
