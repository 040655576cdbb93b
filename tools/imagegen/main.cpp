// Renders the game's whole picture set from the manifest, writes the resource
// collection file for rcc, and on request lays every family out on contact sheets.
#include "ContactSheet.h"
#include "Manifest.h"
#include "Paint.h"
#include "Painters.h"

#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextStream>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

using imagegen::Manifest;
using imagegen::ManifestEntry;

namespace {

// Quality of the lossy forms: well inside what the picture test lets through as
// unseen, at a fifth of the size of the exact form or less. WebP at 100 is exact.
constexpr int kJpegQuality = 92;
constexpr int kLossyWebpQuality = 90;

// True as soon as one pixel is less than fully opaque. An alpha channel alone does not count, so
// an image that has one but is solid throughout may still become a JPEG.
bool hasTransparency(const QImage& image) {
    if (!image.hasAlphaChannel())
        return false;
    // One known layout of 32 bits a pixel lets the loop read each line as QRgb, whatever format
    // came in.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        if (std::any_of(line, line + argb.width(), [](QRgb px) { return qAlpha(px) < 255; }))
            return true;
    }
    return false;
}

// Writes a picture in the format its file name ends in.
bool writePicture(const QImage& image, const QString& fileName, bool lossy, QString& error) {
    // Makes the whole chain of parent folders; one that already exists is no error, so workers may
    // share a folder.
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    const QByteArray format = QFileInfo(fileName).suffix().toLatin1();
    const bool jpeg = format == "jpg";
    // JPEG has no alpha: a picture stored so must cover its whole area
    if (jpeg && hasTransparency(image)) {
        error = fileName + QStringLiteral(": has transparent pixels, which JPEG cannot keep");
        return false;
    }
    QImageWriter writer(fileName, format);
    // PNG "quality" picks the zlib effort; 20 gives files 3 % larger than the
    // strongest level at a fifth of the time. WebP below 100 compresses the colour
    // and keeps the alpha channel exact.
    if (jpeg)
        writer.setQuality(kJpegQuality);
    else if (format == "webp")
        writer.setQuality(lossy ? kLossyWebpQuality : 100);
    else
        writer.setQuality(20);
    // Dropping the alpha channel loses nothing here, as the check above has already turned away
    // any JPEG with see-through pixels.
    const QImage out = jpeg ? image.convertToFormat(QImage::Format_RGB32)
                            : image.convertToFormat(QImage::Format_ARGB32);
    if (!writer.write(out)) {
        error = fileName + QStringLiteral(": ") + writer.errorString();
        return false;
    }
    return true;
}

// One picture to make: an entry at one scale.
struct Job {
    // A copy of the manifest's entry, so a job carries everything a worker needs to render it.
    ManifestEntry entry;
    int scale;
};

// "1,2" -> {1, 2}; empty when the list holds anything but distinct scales 1..4.
std::vector<int> parseScales(const QString& text) {
    // One bad part rejects the whole list: "1,5", "2,2" and "1,,2" all come back empty, and so
    // does an empty text, which splits into one empty part. Blanks around a number are allowed,
    // and the order given is kept.
    std::vector<int> scales;
    for (const QString& part : text.split(QLatin1Char(','))) {
        bool ok = false;
        const int scale = part.trimmed().toInt(&ok);
        if (!ok || scale < 1 || scale > 4 ||
            std::find(scales.begin(), scales.end(), scale) != scales.end())
            return {};
        scales.push_back(scale);
    }
    return scales;
}

// "images.qrc" at scale 2 is "images@2x.qrc".
QString qrcFileAt(const QString& qrcFile, int scale) {
    if (scale == 1)
        return qrcFile;
    const QFileInfo info(qrcFile);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral("@%1x.").arg(scale) +
                               info.suffix());
}

// One collection per scale: the game maps only the set it draws from, and the plain
// pictures do not lie between the large ones on disk.
bool writeQrc(const Manifest& manifest, int scale, const QString& imagesDir,
              const QString& qrcFile) {
    // QSaveFile collects the text in a temporary file and replaces the target only on commit, so a
    // failed run leaves an earlier collection as it was.
    QSaveFile file(qrcFileAt(qrcFile, scale));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream out(&file);
    out << "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/\">\n";
    // File paths are written relative to the collection's own folder, where rcc looks for them.
    // imagesDir should be absolute, as main() passes it, or the relative path would depend on the
    // working folder.
    const QDir qrcDir = QFileInfo(qrcFile).absoluteDir();
    // Entries stored beside the program stay out of the resources, as do those not made at this
    // scale. The list comes from the manifest and not from the pictures just rendered, so a run
    // with --only still writes the full collection.
    for (const ManifestEntry& e : manifest.entries())
        if (!e.beside && e.madeAt(scale)) {
            // The alias fixes the name inside the resources as images/ plus the stored path,
            // wherever the output folder lies on disk.
            const QString path = e.storedPathAt(scale);
            out << "  <file alias=\"images/" << path << "\">"
                << qrcDir.relativeFilePath(imagesDir + QLatin1Char('/') + path) << "</file>\n";
        }
    out << "</qresource>\n</RCC>\n";
    // The stream holds text back in its own buffer; without this the commit could seal a file that
    // lacks its end.
    out.flush();
    return file.commit();
}

} // namespace

// Checks all options first, then loads the manifest, then either lays out contact sheets and
// stops, or renders the chosen pictures on several threads. The collection files are written last
// and only if every picture succeeded. The exit code is 2 for a wrong command line, 1 for failed
// work and 0 for success.
int main(int argc, char** argv) {
    // Lets the tool run without a display. Qt picks its platform while the application object is
    // built, so this must come before it; a value already set by the caller wins.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QCommandLineParser cli;
    cli.setApplicationDescription(QStringLiteral("Renders the picture set of the game."));
    cli.addHelpOption();
    const QCommandLineOption manifestOpt(QStringLiteral("manifest"),
                                         QStringLiteral("Manifest file."), QStringLiteral("file"));
    const QCommandLineOption outOpt(QStringLiteral("out"),
                                    QStringLiteral("Folder of the resource pictures."),
                                    QStringLiteral("dir"));
    const QCommandLineOption besideOpt(QStringLiteral("beside"),
                                       QStringLiteral("Program folder for the files beside it."),
                                       QStringLiteral("dir"));
    const QCommandLineOption qrcOpt(QStringLiteral("qrc"),
                                    QStringLiteral("Resource collection file to write."),
                                    QStringLiteral("file"));
    const QCommandLineOption fontOpt(QStringLiteral("font"),
                                     QStringLiteral("TrueType font for lettering."),
                                     QStringLiteral("ttf"));
    const QCommandLineOption onlyOpt(QStringLiteral("only"),
                                     QStringLiteral("Render only paths matching this expression."),
                                     QStringLiteral("regex"));
    const QCommandLineOption threadsOpt(QStringLiteral("threads"),
                                        QStringLiteral("Worker threads."), QStringLiteral("n"));
    const QCommandLineOption sheetOpt(
        QStringLiteral("sheets"),
        QStringLiteral("Write contact sheets of the rendered set into this folder."),
        QStringLiteral("dir"));
    const QCommandLineOption scalesOpt(
        QStringLiteral("scales"),
        QStringLiteral("Scales to render, e.g. 1,2 (pictures at scale N are named \"@Nx\")."),
        QStringLiteral("list"), QStringLiteral("1,2"));
    const QCommandLineOption losslessOpt(
        QStringLiteral("lossless"),
        QStringLiteral("Write every picture as PNG, whatever it is stored as, to compare."));
    cli.addOptions({manifestOpt, outOpt, besideOpt, qrcOpt, fontOpt, onlyOpt, threadsOpt, sheetOpt,
                    scalesOpt, losslessOpt});
    // Anything the usage does not name is refused with the usage, before a file is made.
    const auto refuse = [&cli](const QString& why) {
        // Goes to stderr, and hands back the exit code so that a check can refuse and leave main()
        // in one statement.
        std::fprintf(stderr, "imagegen: %s\n\n%s", qPrintable(why), qPrintable(cli.helpText()));
        return 2;
    };
    // parse() only reports an error, where process() would print its own message and exit. The
    // price is that --help has to be handled by hand below.
    if (!cli.parse(app.arguments()))
        return refuse(cli.errorText());
    // showHelp() ends the program, so nothing after it runs.
    if (cli.isSet(QStringLiteral("help")))
        cli.showHelp(0);
    if (!cli.positionalArguments().isEmpty())
        return refuse(QStringLiteral("unexpected argument ") + cli.positionalArguments().first());
    if (!cli.isSet(manifestOpt) || !cli.isSet(outOpt))
        return refuse(QStringLiteral("--manifest and --out are required"));
    const std::vector<int> scales = parseScales(cli.value(scalesOpt));
    if (scales.empty())
        return refuse(QStringLiteral("--scales takes distinct scales from 1 to 4, e.g. 1,2"));
    // Starts as true so that leaving the option out passes the check. A count of 0 then means "not
    // asked for", which is why an explicit 0 is refused along with text and negative numbers.
    bool threadsOk = true;
    const unsigned threadsAsked =
        cli.isSet(threadsOpt) ? cli.value(threadsOpt).toUInt(&threadsOk) : 0;
    if (!threadsOk || (cli.isSet(threadsOpt) && threadsAsked == 0))
        return refuse(QStringLiteral("--threads takes a whole number above 0"));
    Manifest manifest;
    try {
        // Reading reports trouble by throwing. It is caught here so the user gets one line and
        // exit code 1.
        manifest = Manifest::fromFile(cli.value(manifestOpt));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "imagegen: %s\n", e.what());
        return 1;
    }
    if (cli.isSet(fontOpt))
        imagegen::registerGameFont(cli.value(fontOpt));

    const QString outDir = cli.value(outOpt);
    // Without --beside the extra files land in the same folder as the resource pictures.
    const QString besideDir = cli.isSet(besideOpt) ? cli.value(besideOpt) : outDir;
    const bool lossless = cli.isSet(losslessOpt);
    // The collection lists the stored names, while a lossless run writes every picture under a
    // .png name, so the two would not match.
    if (lossless && (cli.isSet(qrcOpt) || cli.isSet(sheetOpt)))
        return refuse(QStringLiteral("--lossless makes pictures to compare, not a set"));
    // The single place that decides where a picture lies on disk. Both the workers and the contact
    // sheets go through it, so sheets look for files exactly where a render with the same folders
    // puts them.
    auto fileOf = [&](const ManifestEntry& e, int scale) {
        return (e.beside ? besideDir : outDir) + QLatin1Char('/') +
               (lossless ? imagegen::pathStoredAs(e.pathAt(scale), QStringLiteral("png"))
                         : e.storedPathAt(scale));
    };

    // Nothing is rendered on this path: the pictures must already be there from an earlier run.
    // Not getting a single sheet counts as failure.
    if (cli.isSet(sheetOpt)) {
        const int sheets =
            imagegen::writeContactSheets(manifest, fileOf, cli.value(sheetOpt), scales);
        std::printf("imagegen: %d contact sheets in %s\n", sheets, qPrintable(cli.value(sheetOpt)));
        return sheets > 0 ? 0 : 1;
    }

    std::vector<Job> todo;
    // Matched against the entry's plain path and not anchored, so a match anywhere in it is
    // enough. One hit selects the picture at every requested scale it is made at.
    const QRegularExpression only(cli.value(onlyOpt));
    for (const ManifestEntry& e : manifest.entries())
        for (const int scale : scales)
            if ((!cli.isSet(onlyOpt) || only.match(e.path).hasMatch()) && e.madeAt(scale))
                todo.push_back({e, scale});
    // Big pictures first, so no thread is left with a backdrop at the end.
    auto pixels = [](const Job& j) {
        // Counts real pixels, so the scale enters twice: 500 x 300 at scale 2 weighs 600000, four
        // times its plain form.
        return j.entry.size.width() * j.entry.size.height() * j.scale * j.scale;
    };
    // Stable, so pictures of equal size keep the manifest's order.
    std::stable_sort(todo.begin(), todo.end(),
                     [&](const Job& a, const Job& b) { return pixels(a) > pixels(b); });

    QElapsedTimer clock;
    clock.start();
    // hardware_concurrency() may return 0 when the number is unknown; at least one worker has to
    // run.
    const unsigned hw = std::max(1u, std::thread::hardware_concurrency());
    const unsigned threads = threadsAsked > 0 ? threadsAsked : hw;
    // Index of the next job not yet taken. The job list does not change once the workers start, so
    // this counter is all they need to share it without a lock.
    std::atomic<std::size_t> next{0};
    std::mutex errorsLock;
    QStringList errors;
    auto work = [&] {
        // Taking a number and raising the counter is one atomic step, so no job is done twice or
        // skipped. A worker stops at its first number past the end.
        for (std::size_t i = next++; i < todo.size(); i = next++) {
            QString error;
            try {
                // Success goes straight to the next job. A failed write and an exception both end
                // up in the error list, and the worker carries on, so one run reports every bad
                // picture. An exception leaving a thread would end the whole program.
                if (writePicture(imagegen::renderEntry(todo[i].entry, todo[i].scale),
                                 fileOf(todo[i].entry, todo[i].scale),
                                 todo[i].entry.lossy && !lossless, error))
                    continue;
            } catch (const std::exception& e) {
                error = QString::fromUtf8(e.what());
            }
            // Held only while one line is added; rendering never waits for it.
            const std::lock_guard<std::mutex> lock(errorsLock);
            errors << error;
        }
    };
    // The workers refer to local variables of main(), so all of them must be joined before it goes
    // on or returns.
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t)
        pool.emplace_back(work);
    for (std::thread& t : pool)
        t.join();

    // No lock is needed now that the workers have ended. The lines stand in the order the failures
    // happened, not in manifest order.
    for (const QString& e : errors)
        std::fprintf(stderr, "imagegen: %s\n", qPrintable(e));
    // Stops before the collections, which would otherwise name pictures that were not written.
    if (!errors.isEmpty())
        return 1;
    // Writes one collection for each requested scale and gives up at the first that fails; those
    // already written stay.
    if (cli.isSet(qrcOpt))
        for (const int scale : scales)
            if (!writeQrc(manifest, scale, QFileInfo(outDir).absoluteFilePath(),
                          cli.value(qrcOpt))) {
                std::fprintf(stderr, "imagegen: cannot write %s\n",
                             qPrintable(qrcFileAt(cli.value(qrcOpt), scale)));
                return 1;
            }
    std::printf("imagegen: %zu pictures in %.1f s on %u threads\n", todo.size(),
                clock.elapsed() / 1000.0, threads);
    return 0;
}
