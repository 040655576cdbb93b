#include "layout/menu/Controls.h"
#include "layout/items/gPanel.h"
#include "services/AppService.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {

// The menu page as a screen shows it, shrunk far enough that the sharper picture set
// and the plain one give the same small picture.
QImage menuPage(services::AppService& s) {
    items::gPanel panel(s);
    panel.resize(s.width, s.height);
    menu::Controls::paintMenuBackground(panel);
    return panel.grab().toImage().scaled(32, 24, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// A sharper picture covers the same part of the screen as the plain one: it is laid
// out by its size in layout pixels, not by its device pixels.
TEST(Controls, MenuPageCoversTheScreenAtEitherPixelRatio) {
    testing_support::ScopedDataHome home;
    services::AppService s(1024, 768, nullptr);
    const QImage plain = menuPage(s);
    s.usePixelRatios({2, 2});
    ASSERT_EQ(s.images.getIcon(QStringLiteral("bg"))->devicePixelRatio(), 2.0);
    const QImage sharp = menuPage(s);
    EXPECT_LE(testing_support::largestChannelDifference(plain, sharp), 16);
}

} // namespace
