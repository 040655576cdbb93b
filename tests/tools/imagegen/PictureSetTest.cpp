// The compiled picture set as the game sees it: every picture the code can ask for
// is there at its size, the set holds nothing else, and the looks that matter at
// play size (lit hover states, tiles told apart when small, puzzle pieces that fit)
// hold.
#include "Manifest.h"
#include "services/ImageService.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QResource>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

using imagegen::Manifest;
using imagegen::ManifestEntry;

namespace {

class PictureSetTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        registered_ = QResource::registerResource(QStringLiteral(CM_PROGRAM_DIR "/images.rcc")) &&
                      QResource::registerResource(QStringLiteral(CM_PROGRAM_DIR "/images@2x.rcc"));
        manifest_ = Manifest::fromFile(QStringLiteral(CM_IMAGE_MANIFEST));
    }
    void SetUp() override { ASSERT_TRUE(registered_) << "the picture sets do not register"; }

    // a picture by the name the game asks for, from the file the game finds for it
    static QImage picture(const QString& path) {
        return QImage(services::storedPicture(QStringLiteral(":/images/") + path));
    }
    // an entry's picture at a scale, from the set or beside the program
    static QImage file(const ManifestEntry& e, int scale) {
        return e.beside ? QImage(QStringLiteral(CM_PROGRAM_DIR "/") + e.pathAt(scale))
                        : QImage(QStringLiteral(":/images/") + e.storedPathAt(scale));
    }
    static QImage icon(const QString& name) {
        return picture(QStringLiteral("icons/") + name + QStringLiteral(".png"));
    }

    static bool registered_;
    static Manifest manifest_;
};

bool PictureSetTest::registered_ = false;
Manifest PictureSetTest::manifest_;

// Mean brightness of the visible part of a picture.
double brightness(const QImage& image) {
    const QImage img = image.convertToFormat(QImage::Format_ARGB32);
    double sum = 0, weight = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb px = img.pixel(x, y);
            const double a = qAlpha(px) / 255.0;
            sum += a * (0.3 * qRed(px) + 0.59 * qGreen(px) + 0.11 * qBlue(px));
            weight += a;
        }
    return weight > 0 ? sum / weight : 0;
}

// Mean per-channel difference of two pictures drawn over the same backdrop.
double difference(const QImage& a, const QImage& b, bool greyOnly) {
    auto flat = [](const QImage& src) {
        QImage out(src.size(), QImage::Format_RGB32);
        out.fill(QColor(90, 70, 50));
        QPainter p(&out);
        p.drawImage(0, 0, src);
        return out;
    };
    const QImage fa = flat(a), fb = flat(b);
    double sum = 0;
    for (int y = 0; y < fa.height(); ++y)
        for (int x = 0; x < fa.width(); ++x) {
            const QRgb pa = fa.pixel(x, y), pb = fb.pixel(x, y);
            if (greyOnly)
                sum += std::abs(qGray(pa) - qGray(pb));
            else
                sum += (std::abs(qRed(pa) - qRed(pb)) + std::abs(qGreen(pa) - qGreen(pb)) +
                        std::abs(qBlue(pa) - qBlue(pb))) /
                       3.0;
        }
    return sum / (fa.width() * fa.height());
}

QImage shrink(const QImage& image, int side) {
    return image.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

TEST_F(PictureSetTest, EveryPictureOfTheManifestExistsAtItsSizeInBothResolutions) {
    ASSERT_GT(manifest_.entries().size(), 600);
    QStringList wrong, plainOnly;
    for (const ManifestEntry& e : manifest_.entries())
        for (const int scale : {1, 2}) {
            if (!e.madeAt(scale)) {
                plainOnly << e.path;
                continue;
            }
            const QString path = e.pathAt(scale);
            const QImage image = file(e, scale);
            if (image.isNull())
                wrong << path + QStringLiteral(" missing");
            else if (image.size() != e.size * scale)
                wrong << QStringLiteral("%1 is %2 x %3")
                             .arg(path)
                             .arg(image.width())
                             .arg(image.height());
            else if (image.devicePixelRatio() != scale) // the loader takes it from the name
                wrong << QStringLiteral("%1 loads with pixel ratio %2")
                             .arg(path)
                             .arg(image.devicePixelRatio());
        }
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(plainOnly, QStringList{QStringLiteral("cindermoor.png")})
        << "only the launcher's icon has no @2x form";
    EXPECT_FALSE(QFile::exists(QStringLiteral(CM_PROGRAM_DIR "/cindermoor@2x.png")));
}

// How far the @2x form, brought down to the plain size, strays from the plain picture:
// the mean per-channel difference (premultiplied, alpha included) over the whole
// picture, and the worst mean over blocks of 8 x 8 pixels, where a shifted part or a
// missing detail shows even in a big picture.
struct Stray {
    double mean = 0;
    double worstBlock = 0;
};

Stray strayOf(const QImage& sharp, const QImage& plain) {
    const QImage a = sharp.scaled(plain.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                         .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage b = plain.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int block = 8;
    const int cols = (b.width() + block - 1) / block, rows = (b.height() + block - 1) / block;
    std::vector<double> sums(std::size_t(cols) * rows, 0.0), counts(sums.size(), 0.0);
    double total = 0;
    for (int y = 0; y < b.height(); ++y) {
        const QRgb* la = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const QRgb* lb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < b.width(); ++x) {
            const double d =
                (std::abs(qRed(la[x]) - qRed(lb[x])) + std::abs(qGreen(la[x]) - qGreen(lb[x])) +
                 std::abs(qBlue(la[x]) - qBlue(lb[x])) + std::abs(qAlpha(la[x]) - qAlpha(lb[x]))) /
                4.0;
            total += d;
            const std::size_t cell = std::size_t(y / block) * cols + std::size_t(x / block);
            sums[cell] += d;
            counts[cell] += 1;
        }
    }
    Stray s;
    s.mean = total / (double(b.width()) * b.height());
    for (std::size_t i = 0; i < sums.size(); ++i)
        s.worstBlock = std::max(s.worstBlock, sums[i] / counts[i]);
    return s;
}

TEST_F(PictureSetTest, EverySharpPictureIsThePlainPictureInFinerDetail) {
    // A correct @2x form strays by at most about 5 on the whole (the smallest icons,
    // all edge) and 26 in a block (a tiny gift blown up, soft in the plain form); a
    // crop taken in the wrong place, a glow blurred by half or left out, or a texture
    // sampled finer than the plain picture's goes well past one of the two.
    QStringList strays;
    for (const ManifestEntry& e : manifest_.entries()) {
        if (!e.madeAt(2))
            continue;
        const QImage sharp = file(e, 2), plain = file(e, 1);
        if (sharp.isNull() || plain.isNull()) {
            strays << e.path + QStringLiteral(" missing");
            continue;
        }
        const Stray s = strayOf(sharp, plain);
        if (s.mean > 6 || s.worstBlock > 32)
            strays << QStringLiteral("%1: mean %2, worst block %3")
                          .arg(e.pathAt(2))
                          .arg(s.mean, 0, 'f', 2)
                          .arg(s.worstBlock, 0, 'f', 2);
    }
    EXPECT_TRUE(strays.isEmpty()) << strays.join(QLatin1Char('\n')).toStdString();
}

TEST_F(PictureSetTest, TheSetHoldsOnlyManifestPictures) {
    QSet<QString> listed;
    for (const ManifestEntry& e : manifest_.entries())
        if (!e.beside) {
            listed.insert(QStringLiteral(":/images/") + e.storedPathAt(1));
            listed.insert(QStringLiteral(":/images/") + e.storedPathAt(2));
        }
    QStringList strays;
    int files = 0;
    for (QDirIterator it(QStringLiteral(":/images"), QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();) {
        const QString path = it.next();
        ++files;
        if (!listed.contains(path))
            strays << path;
    }
    EXPECT_TRUE(strays.isEmpty()) << strays.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(files, listed.size());
}

TEST_F(PictureSetTest, TheNamesTheScreensAskForResolve) {
    // names written the way the game's picture service builds paths
    const char* asked[] = {
        "icons/btn.png",
        "icons/btn_.png",
        "icons/app_.png",
        "icons/cursor__.png",
        "icons/chest2__.png",
        "icons/aw_gold.png",
        "elem/elem1/elem1_.png",
        "elem/elem1/elem1___.png",
        "elem/elem2/p_r3_c4.jpg",
        "elem/elem8/p_r5_c5.jpg",
        "avat/2/doll_.png",
        "avat/1/sword_.png",
        "avat/2/gifts/cloak2.png",
        "match/28.png",
        "match/-1.png",
        "skins/reactor7/1_.png",
        "skins/reactor8/pipe/14.png",
        "icons/levels.png",        // kept as JPEG
        "icons/bg.png",            // kept as exact WebP
        "skins/reactor3/bgp.png",  // kept as lossy WebP
        "elem/elem5/elem5___.png", // kept as exact WebP
    };
    for (const char* path : asked)
        EXPECT_FALSE(picture(QString::fromLatin1(path)).isNull()) << path;
    EXPECT_TRUE(picture(QStringLiteral("avat/1/doll_.png")).isNull())
        << "doll 1 has no second look";
}

TEST_F(PictureSetTest, HoverPicturesAreVisiblyLit) {
    struct Pair {
        QString normal, lit;
    };
    QList<Pair> pairs;
    for (const char* b : {"btn", "btn2", "paragraph", "btnl", "btnr", "help", "reset", "chest1",
                          "chest2", "chest3", "bag", "male", "female"})
        pairs.append({QStringLiteral("icons/%1.png").arg(QLatin1String(b)),
                      QStringLiteral("icons/%1_.png").arg(QLatin1String(b))});
    pairs.append({QStringLiteral("icons/none_.png"),
                  QStringLiteral("icons/none.png")}); // map marker: hover is "none"
    pairs.append({QStringLiteral("icons/shint_.png"),
                  QStringLiteral("icons/shint.png")}); // hint slot: hover is plain
    for (int w = 1; w <= 8; ++w) // boss marker: normal "elemN_", hover "elemN"
        pairs.append({QStringLiteral("elem/elem%1/elem%1_.png").arg(w),
                      QStringLiteral("elem/elem%1/elem%1.png").arg(w)});
    for (const Pair& p : pairs) {
        const double normal = brightness(picture(p.normal)), lit = brightness(picture(p.lit));
        EXPECT_GT(lit, normal + 6)
            << p.lit.toStdString() << " is not lighter than " << p.normal.toStdString();
    }
}

TEST_F(PictureSetTest, BinaryTilesAreToldApartAtTheSmallestBoard) {
    const QStringList names = {QStringLiteral("-1"), QStringLiteral("0"), QStringLiteral("1"),
                               QStringLiteral("0_"), QStringLiteral("1_")};
    for (int w = 1; w <= 8; ++w)
        for (int i = 0; i < names.size(); ++i)
            for (int j = i + 1; j < names.size(); ++j) {
                const QImage a = shrink(
                    picture(QStringLiteral("skins/reactor%1/%2.png").arg(w).arg(names[i])), 34);
                const QImage b = shrink(
                    picture(QStringLiteral("skins/reactor%1/%2.png").arg(w).arg(names[j])), 34);
                EXPECT_GT(difference(a, b, true), 10)
                    << "reactor" << w << ": " << names[i].toStdString() << " vs "
                    << names[j].toStdString();
            }
}

TEST_F(PictureSetTest, MatchCardsDifferInShapeNotOnlyColour) {
    // in grey the faces must still differ: shape and tone, not hue alone
    QList<QImage> faces;
    for (int id = 0; id <= 28; ++id)
        faces.append(shrink(picture(QStringLiteral("match/%1.png").arg(id)), 34));
    double closest = 1e9;
    QString pair;
    for (int i = 0; i < faces.size(); ++i)
        for (int j = i + 1; j < faces.size(); ++j) {
            const double d = difference(faces[i], faces[j], true);
            if (d < closest) {
                closest = d;
                pair = QStringLiteral("%1 and %2").arg(i).arg(j);
            }
        }
    EXPECT_GT(closest, 4) << "closest cards: " << pair.toStdString();
}

TEST_F(PictureSetTest, PuzzlePiecesContinueIntoTheirNeighbours) {
    // A piece's right edge matches the left edge of the piece beside it far better
    // than the left edge of an unrelated piece: the pieces are cut in their places.
    auto column = [](const QImage& img, int x) {
        QList<QRgb> c;
        for (int y = 0; y < img.height(); ++y)
            c.append(img.pixel(x, y));
        return c;
    };
    auto gap = [](const QList<QRgb>& a, const QList<QRgb>& b) {
        double s = 0;
        for (int i = 0; i < a.size(); ++i)
            s += std::abs(qGray(a[i]) - qGray(b[i]));
        return s / a.size();
    };
    for (int w = 1; w <= 8; ++w) {
        double neighbours = 0, strangers = 0;
        int n = 0;
        for (int r = 1; r <= 5; ++r)
            for (int c = 1; c <= 4; ++c) {
                const QImage left =
                    picture(QStringLiteral("elem/elem%1/p_r%2_c%3.jpg").arg(w).arg(r).arg(c));
                const QImage right =
                    picture(QStringLiteral("elem/elem%1/p_r%2_c%3.jpg").arg(w).arg(r).arg(c + 1));
                const QImage other = picture(
                    QStringLiteral("elem/elem%1/p_r%2_c%3.jpg").arg(w).arg(6 - r).arg(5 - c + 1));
                neighbours += gap(column(left, left.width() - 1), column(right, 0));
                strangers += gap(column(left, left.width() - 1), column(other, 0));
                ++n;
            }
        EXPECT_LT(neighbours / n, 0.6 * strangers / n) << "world " << w;
    }
}

TEST_F(PictureSetTest, TheTimeOverlayHidesNeitherBoardNorClockBar) {
    // The overlay lies at y0 + 522 over the bottom of the boards, which reach y0 + 580
    // at the largest size, and above the clock bar at (x0 + 380, y0 + 587, 490 x 30).
    const QImage overlay =
        icon(QStringLiteral("timeoverlay")).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(overlay.isNull());
    auto opaqueIn = [&](const QRect& area) {
        int opaque = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                opaque += qAlpha(overlay.pixel(x, y)) > 8;
        return opaque;
    };
    EXPECT_EQ(opaqueIn(QRect(0, 0, overlay.width(), 58)), 0) << "covers the board";
    EXPECT_EQ(opaqueIn(QRect(52, 67, 470, 26)), 0) << "covers the clock bar";
}

// Runs the generator over the pictures matching `only` into `dir`; returns its exit code.
int generate(const QString& dir, const QString& only, const QStringList& more = {}) {
    QProcess gen;
    gen.start(QStringLiteral(CM_IMAGEGEN),
              QStringList{QStringLiteral("--manifest"), QStringLiteral(CM_IMAGE_MANIFEST),
                          QStringLiteral("--out"), dir, QStringLiteral("--beside"), dir,
                          QStringLiteral("--only"), only} +
                  more);
    if (!gen.waitForFinished(180000)) // a slow machine renders the large pictures for a while
        return -1;
    return gen.exitCode();
}

TEST_F(PictureSetTest, TheGeneratorRendersTheScalesAskedFor) {
    struct Case {
        const char* scales;
        int exitCode;
        QStringList files;
    };
    const Case cases[] = {
        {"1", 0, {"icons/btn.webp"}},
        {"2", 0, {"icons/btn@2x.webp"}},
        {"1,2", 0, {"icons/btn.webp", "icons/btn@2x.webp"}},
        {"0", 2, {}},
        {"1,1", 2, {}},
        {"2,x", 2, {}},
        {"5", 2, {}},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        EXPECT_EQ(generate(dir.path(), QStringLiteral("^icons/btn\\.png$"),
                           {QStringLiteral("--scales"), QString::fromLatin1(c.scales)}),
                  c.exitCode)
            << c.scales;
        QStringList files;
        for (QDirIterator it(dir.path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
            files << it.next().mid(dir.path().size() + 1);
        files.sort();
        EXPECT_EQ(files, c.files) << c.scales;
    }
}

TEST_F(PictureSetTest, TheGeneratorIsDeterministic) {
    QTemporaryDir first, second;
    const QString only =
        QStringLiteral("^(icons/(levels|btn_|chest1__|help_|time)\\.png|elem/elem3/"
                       "p_r2_c4\\.jpg|avat/2/doll_\\.png|skins/reactor5/(pipe/7|0|1_)\\.png)$");
    // one worker, then several: what a worker painted before must not show in a picture
    for (const auto& [dir, threads] : {std::pair{&first, "1"}, std::pair{&second, "3"}})
        ASSERT_EQ(generate(dir->path(), only,
                           {QStringLiteral("--threads"), QString::fromLatin1(threads)}),
                  0);
    int compared = 0;
    for (QDirIterator it(first.path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString a = it.next();
        QFile fa(a), fb(second.path() + a.mid(first.path().size()));
        ASSERT_TRUE(fa.open(QIODevice::ReadOnly) && fb.open(QIODevice::ReadOnly))
            << a.toStdString();
        EXPECT_EQ(fa.readAll(), fb.readAll()) << a.toStdString();
        ++compared;
    }
    EXPECT_EQ(compared, 20) << "ten pictures, plain and @2x";
}

// How far a stored lossy picture strays from its lossless render, on premultiplied
// RGBA (a transparent pixel's colour does not count): the peak signal-to-noise ratio
// over the whole picture, the worst mean absolute difference over blocks of 8 x 8
// pixels (where a smeared detail or a band shows even in a big picture), and the
// largest difference of one channel of one pixel, given for the record: JPEG and WebP
// leave single pixels at sharp edges far off without its showing.
struct Loss {
    double psnr = 0;
    double worstBlock = 0;
    int worstPixel = 0;
};

Loss lossOf(const QImage& stored, const QImage& lossless) {
    const QImage a = stored.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage b = lossless.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int block = 8;
    const int cols = (b.width() + block - 1) / block, rows = (b.height() + block - 1) / block;
    std::vector<double> sums(std::size_t(cols) * rows, 0.0), counts(sums.size(), 0.0);
    double squares = 0;
    Loss loss;
    for (int y = 0; y < b.height(); ++y) {
        const QRgb* la = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const QRgb* lb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < b.width(); ++x) {
            const int d[4] = {qRed(la[x]) - qRed(lb[x]), qGreen(la[x]) - qGreen(lb[x]),
                              qBlue(la[x]) - qBlue(lb[x]), qAlpha(la[x]) - qAlpha(lb[x])};
            const std::size_t cell = std::size_t(y / block) * cols + std::size_t(x / block);
            for (const int c : d) {
                squares += double(c) * c;
                sums[cell] += std::abs(c);
                loss.worstPixel = std::max(loss.worstPixel, std::abs(c));
            }
            counts[cell] += 4;
        }
    }
    const double meanSquare = squares / (4.0 * b.width() * b.height());
    loss.psnr = meanSquare > 0 ? 10 * std::log10(255.0 * 255.0 / meanSquare) : 99;
    for (std::size_t i = 0; i < sums.size(); ++i)
        loss.worstBlock = std::max(loss.worstBlock, sums[i] / counts[i]);
    return loss;
}

// Unseen at the size drawn: the stored forms reach 39 dB and worst blocks of about 13
// (grain in a dark stone); a picture saved at a quality that shows blocks, bands,
// blur or lost colour falls below the PSNR or past the block bound.
bool looksLossless(const Loss& loss) {
    return loss.psnr >= 36 && loss.worstBlock <= 16;
}

QString describe(const Loss& loss) {
    return QStringLiteral("%1 dB, worst block %2, worst pixel %3")
        .arg(loss.psnr, 0, 'f', 1)
        .arg(loss.worstBlock, 0, 'f', 1)
        .arg(loss.worstPixel);
}

QImage recoded(const QImage& image, const char* format, int quality) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    writer.write(image);
    return QImage::fromData(bytes, format);
}

TEST_F(PictureSetTest, StoredPicturesLookLikeTheirLosslessRender) {
    // every picture stored lossy in another format than its name's, and the exact
    // ones of two families (the puzzle pieces were JPEG from the start)
    const QRegularExpression exactToo(QStringLiteral("^(icons|skins/reactor3)/"));
    QList<ManifestEntry> compared;
    QStringList names;
    for (const ManifestEntry& e : manifest_.entries())
        if (!e.storedAs.isEmpty() && (e.lossy || exactToo.match(e.path).hasMatch())) {
            compared << e;
            names << QRegularExpression::escape(e.path);
        }
    ASSERT_GT(compared.size(), 150);
    QTemporaryDir dir;
    // the lettering of the tutorial pages is in the game's font, as in the set
    ASSERT_EQ(generate(dir.path(), QStringLiteral("^(%1)$").arg(names.join(QLatin1Char('|'))),
                       {QStringLiteral("--lossless"), QStringLiteral("--font"),
                        QStringLiteral(CM_FONT_SOURCE)}),
              0);
    auto losslessOf = [&](const ManifestEntry& e, int scale) {
        return QImage(dir.filePath(imagegen::pathStoredAs(e.pathAt(scale), QStringLiteral("png"))));
    };
    QStringList seen;
    for (const ManifestEntry& e : compared)
        for (const int scale : {1, 2}) {
            const QImage stored = file(e, scale);
            const QImage lossless = losslessOf(e, scale);
            ASSERT_FALSE(stored.isNull() || lossless.isNull()) << e.pathAt(scale).toStdString();
            if (e.storedAs == QLatin1String("jpg")) {
                EXPECT_FALSE(stored.hasAlphaChannel())
                    << e.storedPathAt(scale).toStdString() << ": decodes with alpha";
            }
            const Loss loss = lossOf(stored, lossless);
            if (e.lossy ? !looksLossless(loss) : loss.worstPixel != 0)
                seen << e.storedPathAt(scale) + QStringLiteral(": ") + describe(loss);
        }
    EXPECT_TRUE(seen.isEmpty()) << seen.join(QLatin1Char('\n')).toStdString();

    // the bounds see a picture compressed too hard, or one with fine coloured lines
    // stored lossy
    const QImage levels = QImage(dir.filePath(QStringLiteral("icons/levels.png")));
    const QImage help = QImage(dir.filePath(QStringLiteral("icons/help5.png")));
    for (const auto& [image, format, quality] :
         {std::tuple{levels, "jpg", 50}, std::tuple{help, "webp", 90}})
        EXPECT_FALSE(looksLossless(lossOf(recoded(image, format, quality), image)))
            << format << " at " << quality << ": "
            << describe(lossOf(recoded(image, format, quality), image)).toStdString();
}
