// A label on a dense display, or in full screen on a larger one, shows the sharper
// picture's own pixels one for one.
#include "layout/items/gLabel.h"
#include "services/AppService.h"
#include "services/ImageService.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {

// The label drawn at `ratio` device pixels per layout pixel, one row across its middle
// compared with the picture's own.
void expectDrawnOneForOne(const QPixmap& picture, QSize layout, double ratio) {
    items::gLabel label{std::optional<QPixmap>(picture)};
    label.resize(layout);
    const QSize device = (QSizeF(layout) * ratio).toSize();
    QImage screen(device, QImage::Format_ARGB32_Premultiplied);
    screen.setDevicePixelRatio(ratio);
    screen.fill(Qt::transparent);
    label.render(&screen);
    const QImage expected = picture.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int row = device.height() / 2;
    for (int x = 0; x < device.width(); ++x)
        ASSERT_EQ(screen.pixel(x, row), expected.pixel(x, row)) << "column " << x;
}

// Also after the board games have scaled it to their cell size.
TEST(SharpPicture, ADenseDisplayGetsTheSharperPicturesPixels) {
    const QPixmap sharp = testing_support::stripes({40, 20}, 2);
    expectDrawnOneForOne(sharp, {40, 20}, 2);
    const auto halved = services::AppService::scaleIcon(sharp, 0.5);
    ASSERT_TRUE(halved);
    expectDrawnOneForOne(*halved, {20, 10}, 2);
}

// 64 layout pixels are 90 device pixels in full screen on 1080 lines: the picture kept
// at that scale is drawn with no resampling.
TEST(SharpPicture, FullScreenGetsThePictureKeptAtItsScale) {
    const double scale = 1080.0 / 768;
    const QPixmap kept = services::keptAt(testing_support::stripes({64, 32}, 2), scale);
    expectDrawnOneForOne(kept, {64, 32}, scale);
}

} // namespace
