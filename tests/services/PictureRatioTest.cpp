// The sharper "@2x" picture set: chosen by name, drawn at the layout's size with its
// extra device pixels, and falling back to the plain picture where there is none.
#include "services/AppService.h"
#include "services/ImageService.h"
#include "support/ServiceSupport.h"
#include "util/console/Console.h"
#include "util/files/ProgramFiles.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

QByteArray png(QSize size, QColor colour, const char* format = "PNG") {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, 100);
    return bytes;
}

} // namespace

TEST(PictureRatio, NamesTheSharperFormBesideThePlainOne) {
    const struct {
        const char* path;
        int ratio;
        const char* expected;
    } cases[] = {
        {"res/img/title.png", 2, "res/img/title@2x.png"},
        {"elem/elem1/p_r1_c1.jpg", 2, "elem/elem1/p_r1_c1@2x.jpg"},
        {"icons/btn_.png", 2, "icons/btn_@2x.png"},
        {"icons/btn.png", 1, "icons/btn.png"},
        {"a.b/picture", 2, "a.b/picture@2x"}, // a dot in a folder is no extension
    };
    for (const auto& c : cases)
        EXPECT_EQ(services::pathAtRatio(QString::fromLatin1(c.path), c.ratio),
                  QString::fromLatin1(c.expected));
}

TEST(PictureRatio, LoadsTheSharperFileAndFallsBackToThePlainOne) {
    testing_support::ScopedDataHome home;
    testing_support::ProgramCopy program;
    program.write(QStringLiteral("res/img/pic.png"), png({10, 6}, Qt::red));
    program.write(QStringLiteral("res/img/pic@2x.png"), png({20, 12}, Qt::blue));
    program.write(QStringLiteral("res/img/only.png"), png({10, 6}, Qt::green));

    services::ImageService images;
    console::Capture console;
    const auto plain = images.loadFileIcon(QStringLiteral("res/img/pic.png"));
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->toImage().pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(plain->devicePixelRatio(), 1.0);

    EXPECT_TRUE(images.setPixelRatios({2, 1}));
    EXPECT_FALSE(images.setPixelRatios({2, 1}));
    const auto sharp = images.loadFileIcon(QStringLiteral("res/img/pic.png"));
    ASSERT_TRUE(sharp);
    EXPECT_EQ(sharp->toImage().pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_EQ(sharp->devicePixelRatio(), 2.0);
    EXPECT_EQ(sharp->deviceIndependentSize().toSize(), QSize(10, 6));

    const auto fallback = images.loadFileIcon(QStringLiteral("res/img/only.png"));
    ASSERT_TRUE(fallback);
    EXPECT_EQ(fallback->toImage().pixelColor(0, 0), QColor(Qt::green));
    EXPECT_EQ(fallback->devicePixelRatio(), 1.0);
    EXPECT_TRUE(console.lines().isEmpty()) << console.lines().join(QLatin1Char('\n')).toStdString();

    EXPECT_FALSE(images.loadFileIcon(QStringLiteral("res/img/none.png")));
    EXPECT_EQ(console.lines(), QStringList{QStringLiteral("Couldn't find file: res/img/none.png")});
}

// The set keeps pictures asked for as ".png" in other formats: the loader finds the
// stored file by the name, the name's own format first, at either ratio.
TEST(PictureRatio, FindsAPictureStoredInAnotherFormatByItsName) {
    testing_support::ScopedDataHome home;
    testing_support::ProgramCopy program;
    program.write(QStringLiteral("res/img/soft.webp"), png({10, 6}, Qt::red, "WEBP"));
    program.write(QStringLiteral("res/img/soft@2x.webp"), png({20, 12}, Qt::blue, "WEBP"));
    program.write(QStringLiteral("res/img/photo.jpg"), png({10, 6}, Qt::green, "JPEG"));
    program.write(QStringLiteral("res/img/both.png"), png({10, 6}, Qt::yellow));
    program.write(QStringLiteral("res/img/both.webp"), png({10, 6}, Qt::red, "WEBP"));
    const struct {
        const char* name;
        int ratio;
        QColor colour;
    } cases[] = {
        {"res/img/soft.png", 1, Qt::red},    {"res/img/soft.png", 2, Qt::blue},
        {"res/img/photo.png", 1, Qt::green}, {"res/img/photo.png", 2, Qt::green},
        {"res/img/both.png", 1, Qt::yellow},
    };
    console::Capture console;
    for (const auto& c : cases) {
        services::ImageService images;
        images.setPixelRatios({c.ratio, 1});
        const auto picture = images.loadFileIcon(QString::fromLatin1(c.name));
        ASSERT_TRUE(picture) << c.name;
        const QColor seen = picture->toImage().pixelColor(0, 0);
        // JPEG may round a flat colour by a step
        EXPECT_LE(std::abs(seen.red() - c.colour.red()) +
                      std::abs(seen.green() - c.colour.green()) +
                      std::abs(seen.blue() - c.colour.blue()),
                  3)
            << c.name << " at " << c.ratio << ": " << seen.name().toStdString();
    }
    EXPECT_TRUE(console.lines().isEmpty()) << console.lines().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(services::storedPicture(QStringLiteral("res.d/none")), QStringLiteral("res.d/none"));
}

// A sharper picture drawn smaller is decoded at the drawn size, with no full-size
// copy for keptAt to scale; a plain picture is never enlarged.
TEST(PictureRatio, DecodesStraightToTheDrawnSize) {
    testing_support::ScopedDataHome home;
    testing_support::ProgramCopy program;
    program.write(QStringLiteral("res/img/a@2x.jpg"), png({200, 120}, Qt::green, "JPEG"));
    program.write(QStringLiteral("res/img/b@2x.webp"), png({200, 120}, Qt::green, "WEBP"));
    program.write(QStringLiteral("res/img/c@2x.png"), png({200, 120}, Qt::green));
    program.write(QStringLiteral("res/img/d.jpg"), png({100, 60}, Qt::green, "JPEG"));
    const double scale = 1080.0 / 768;
    const struct {
        const char* name;
        double pixelRatio;
        QSize size;
    } cases[] = {
        {"res/img/a.png", scale, {141, 84}},
        {"res/img/b.png", scale, {141, 84}},
        {"res/img/c.png", scale, {141, 84}},
        {"res/img/d.png", 1, {100, 60}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QPixmap picture;
        ASSERT_TRUE(
            services::loadAtRatio(picture, files::beside(QString::fromLatin1(c.name)), 2, scale));
        EXPECT_DOUBLE_EQ(picture.devicePixelRatio(), c.pixelRatio);
        EXPECT_EQ(picture.size(), c.size);
        const QColor seen = picture.toImage().pixelColor(50, 30);
        EXPECT_LE(std::abs(seen.green() - 255) + seen.red() + seen.blue(), 6);
    }
}

// Pictures asked for ahead come from a thread of their own: a screen being built, which
// takes only pictures decoded already, finds them once that thread is done.
TEST(PictureRatio, APreparedPictureIsReadyWithoutBeingAskedFor) {
    testing_support::ScopedDataHome home;
    services::AppService service(1024, 768, nullptr);
    services::ImageService& images = service.images;
    {
        const services::ImageService::OnlyDecoded onlyDecoded;
        EXPECT_FALSE(images.getIcon(QStringLiteral("book")));
    }
    images.prepare(QStringLiteral("icons/book.png"));
    bool ready = false;
    for (int i = 0; i < 1000 && !ready; ++i) {
        const services::ImageService::OnlyDecoded onlyDecoded;
        ready = images.getIcon(QStringLiteral("book")).has_value();
        if (!ready)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(ready);
    EXPECT_EQ(images.getIcon(QStringLiteral("book"))->size(), QSize(1024, 768));
}

// The backgrounds met most stay decoded when their screens are gone; others go beyond
// the small budget of pictures nobody holds.
TEST(PictureRatio, TheMostFrequentBackgroundsStayDecoded) {
    testing_support::ScopedDataHome home;
    services::AppService service(1024, 768, nullptr);
    services::ImageService& images = service.images;
    // The plain set's budget, whatever an earlier test left.
    images.setPixelRatios({1, 1, 1.0});
    for (const char* name : {"panel", "bg", "levels", "book", "story", "highscores"})
        ASSERT_TRUE(images.getIcon(QString::fromLatin1(name))) << name;
    services::ImageService::letGoOfUnused();
    const services::ImageService::OnlyDecoded onlyDecoded;
    for (const char* name : {"panel", "bg", "levels"})
        EXPECT_TRUE(images.getIcon(QString::fromLatin1(name))) << name;
    for (const char* name : {"book", "story", "highscores"})
        EXPECT_FALSE(images.getIcon(QString::fromLatin1(name))) << name;
}

// The board games scale a sharper picture to their cell size: it keeps its extra
// device pixels at the layout size a plain one would get.
TEST(PictureRatio, ScalesTheSharperPictureToItsLayoutSize) {
    const QPixmap sharp = testing_support::stripes({40, 20}, 2);
    const auto halved = services::AppService::scaleIcon(sharp, 0.5);
    ASSERT_TRUE(halved);
    EXPECT_EQ(halved->devicePixelRatio(), 2.0);
    EXPECT_EQ(halved->deviceIndependentSize().toSize(), QSize(20, 10));
    // The layout size is the one a plain picture would get, whatever the ratio.
    const auto plainScaled =
        services::AppService::scaleIcon(testing_support::stripes({90, 90}, 1), 0.577);
    const auto sharpScaled =
        services::AppService::scaleIcon(testing_support::stripes({90, 90}, 2), 0.577);
    EXPECT_EQ(sharpScaled->deviceIndependentSize().toSize(), plainScaled->size());
}

// Full screen on 1080 lines draws the layout 1.40625 times: the sharper picture is
// kept scaled down to that once, filtered, at the plain picture's layout size.
TEST(PictureRatio, KeepsTheSharperPictureAtTheSizeItIsDrawn) {
    const struct {
        int set;
        double drawn;
        double kept;
    } scales[] = {
        {2, 1080.0 / 768, 1080.0 / 768},
        {2, 2.8, 2}, // never enlarged
        {2, 0.7, 1}, // never below the plain set
        {1, 0.7, 1},
        {2, 0, 2}, // not known: as the set
    };
    for (const auto& c : scales)
        EXPECT_DOUBLE_EQ(services::keptScale(c.set, c.drawn), c.kept) << c.set << " " << c.drawn;

    const double scale = 1080.0 / 768;
    for (const QSize logical : {QSize(64, 32), QSize(37, 53), QSize(1, 1), QSize(1024, 768)}) {
        const QPixmap kept = services::keptAt(testing_support::stripes(logical, 2), scale);
        EXPECT_DOUBLE_EQ(kept.devicePixelRatio(), scale);
        EXPECT_EQ(kept.deviceIndependentSize().toSize(), logical);
    }
    // One-device-pixel stripes of the 2x picture average out; a picture taken pixel by
    // pixel would keep pure black and white.
    const QImage averaged =
        services::keptAt(testing_support::stripes({64, 32}, 2), scale).toImage();
    for (int x = 0; x < averaged.width(); ++x) {
        const int grey = qGray(averaged.pixel(x, 10));
        ASSERT_GT(grey, 50) << "column " << x;
        ASSERT_LT(grey, 210) << "column " << x;
    }
    // A picture no sharper than the scale stays as it is.
    const QPixmap plain = testing_support::stripes({20, 10}, 1);
    EXPECT_EQ(services::keptAt(plain, scale).cacheKey(), plain.cacheKey());
}

// The game's own set: every picture the service holds or hands out comes sharper
// at the same layout size once the display asks for it, and plain again after.
TEST(PictureRatio, TheServiceSwitchesItsWholeSet) {
    testing_support::ScopedDataHome home;
    services::AppService service(1024, 768, nullptr);
    const auto plainButton = service.images.getIcon(QStringLiteral("btn"));
    const auto plainBook = service.images.getIcon(QStringLiteral("book"));
    ASSERT_TRUE(plainButton && plainBook);

    console::Capture console;
    service.usePixelRatios({2, 2});
    const auto sharpButton = service.images.getIcon(QStringLiteral("btn"));
    const auto sharpPiece =
        service.images.getPieceIcon(QStringLiteral("elem_1"), QStringLiteral("p_r3_c4"));
    ASSERT_TRUE(sharpButton && service.images.getIcon(QStringLiteral("book")) && sharpPiece);
    EXPECT_EQ(sharpButton->devicePixelRatio(), 2.0);
    EXPECT_EQ(sharpButton->deviceIndependentSize(), plainButton->deviceIndependentSize());
    EXPECT_EQ(service.images.getIcon(QStringLiteral("book"))->devicePixelRatio(), 2.0);
    EXPECT_EQ(service.images.getIcon(QStringLiteral("book"))->deviceIndependentSize(),
              plainBook->deviceIndependentSize());
    EXPECT_EQ(sharpPiece->devicePixelRatio(), 2.0);
    EXPECT_TRUE(console.lines().isEmpty()) << console.lines().join(QLatin1Char('\n')).toStdString();

    // Full screen on 1080 lines: the sharper set, kept at the size it is drawn.
    const double fullHd = 1080.0 / 768;
    service.usePixelRatios({2, 1, fullHd});
    const auto drawnButton = service.images.getIcon(QStringLiteral("btn"));
    ASSERT_TRUE(drawnButton && service.images.getIcon(QStringLiteral("book")));
    EXPECT_DOUBLE_EQ(drawnButton->devicePixelRatio(), fullHd);
    EXPECT_EQ(drawnButton->deviceIndependentSize().toSize(),
              plainButton->deviceIndependentSize().toSize());
    EXPECT_EQ(service.images.getIcon(QStringLiteral("book"))->size(), QSize(1440, 1080));
    EXPECT_EQ(service.images.getCursorIcon(QStringLiteral("cursor"))->devicePixelRatio(), 1.0);

    service.usePixelRatios({1, 1});
    EXPECT_EQ(service.images.getIcon(QStringLiteral("btn"))->devicePixelRatio(), 1.0);
    EXPECT_EQ(service.images.getIcon(QStringLiteral("book"))->devicePixelRatio(), 1.0);
}
