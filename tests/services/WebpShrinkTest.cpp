// WebP pictures decoded straight to a smaller size look as the full picture scaled
// down would, and bytes that cannot be shrunk give nothing.
#include "services/WebpShrink.h"
#include "support/ServiceSupport.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

namespace {

QByteArray webp(const QImage& image, int quality) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "WEBP", quality);
    return bytes;
}

// Soft shading, a hard edge and a clear band, as on the game's overlays.
QImage overlay(QSize size) {
    QImage image(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const int alpha = x < size.width() / 3 ? 0 : y < size.height() / 2 ? 255 : 140;
            image.setPixel(x, y, qRgba(40 + x % 200, 200 - y % 150, (x * y) % 256, alpha));
        }
    return image;
}

} // namespace

TEST(WebpShrink, DecodesToTheSizeAskedAndLooksLikeTheFullPictureScaled) {
    const QSize full(300, 200);
    const QSize kept(211, 141); // the sharper set drawn at 1.41
    const struct {
        const char* what;
        QImage picture;
        QImage::Format format;
    } cases[] = {
        {"with transparency", overlay(full), QImage::Format_ARGB32_Premultiplied},
        {"opaque", overlay(full).convertToFormat(QImage::Format_RGB32), QImage::Format_RGB32},
    };
    for (const auto& c : cases) {
        const QByteArray bytes = webp(c.picture, 100);
        EXPECT_EQ(services::webpSize(bytes), full) << c.what;
        const auto shrunk = services::decodeWebpShrunk(bytes, kept);
        ASSERT_TRUE(shrunk) << c.what;
        EXPECT_EQ(shrunk->size(), kept) << c.what;
        EXPECT_EQ(shrunk->format(), c.format) << c.what;
        const QImage expected = QImage::fromData(bytes).convertToFormat(c.format).scaled(
            kept, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // Both resamplers average the pixels each kept pixel covers; they round apart.
        EXPECT_LE(testing_support::largestChannelDifference(*shrunk, expected), 2) << c.what;
        // The clear band stays clear, not tinted by its hidden colours.
        EXPECT_EQ(qAlpha(shrunk->pixel(10, 10)), c.picture.hasAlphaChannel() ? 0 : 255) << c.what;
        if (c.picture.hasAlphaChannel()) {
            EXPECT_EQ(shrunk->pixel(10, 10), 0u) << c.what;
        }
    }
}

TEST(WebpShrink, GivesNothingItCannotShrink) {
    const QByteArray picture = webp(overlay({60, 40}), 100);
    const struct {
        const char* what;
        QByteArray bytes;
        QSize size;
    } cases[] = {
        {"not a picture", QByteArray("RIFF....WEBPVP8L not really"), {30, 20}},
        {"no bytes", QByteArray(), {30, 20}},
        {"cut short", picture.left(picture.size() / 2), {30, 20}},
        {"the same size", picture, {60, 40}},
        {"larger", picture, {120, 80}},
        {"wider only", picture, {30, 60}},
        {"empty size", picture, {0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(services::decodeWebpShrunk(c.bytes, c.size)) << c.what;
    EXPECT_FALSE(services::webpSize(QByteArray("nothing")).isValid());
}
