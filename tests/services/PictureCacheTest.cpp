// The decoded pictures: those a screen holds stay, those left behind go, least
// recently used first, once they exceed the budget.
#include "services/PictureCache.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// 100 x 100 at 32 bits: 40 000 bytes.
QPixmap picture() {
    QImage image(100, 100, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::red);
    return QPixmap::fromImage(image);
}

constexpr qsizetype kOne = 100 * 100 * 4;

} // namespace

TEST(PictureCache, LetsGoOfTheLeastRecentlyUsedOfThoseNobodyHolds) {
    services::PictureCache cache(2 * kOne);
    std::optional<QPixmap> held;
    for (const char* key : {"a", "b", "c", "d"})
        cache.insert(QString::fromLatin1(key), picture());
    held = cache.find(QStringLiteral("a")); // a screen keeps the oldest
    cache.find(QStringLiteral("b"));        // and looked at the next one again
    ASSERT_EQ(services::PictureCache::bytesOf(*held), kOne);
    EXPECT_EQ(cache.idleBytes(), 3 * kOne);

    cache.trim();
    // c was used least recently of the pictures only the cache holds.
    EXPECT_FALSE(cache.find(QStringLiteral("c")));
    EXPECT_TRUE(cache.find(QStringLiteral("b")));
    EXPECT_TRUE(cache.find(QStringLiteral("d")));
    EXPECT_EQ(cache.idleBytes(), 2 * kOne);

    // What a screen holds stays whatever the budget; it would not free a byte.
    cache.setIdleBudget(0);
    EXPECT_EQ(cache.idleBytes(), 0);
    EXPECT_FALSE(cache.find(QStringLiteral("b")));
    std::optional<QPixmap> again = cache.find(QStringLiteral("a"));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->cacheKey(), held->cacheKey()); // the same pixels, not decoded anew

    // Once the last holder is gone its picture is one like any other.
    held.reset();
    cache.trim();
    EXPECT_TRUE(cache.find(QStringLiteral("a")));
    again.reset();
    cache.trim();
    EXPECT_FALSE(cache.find(QStringLiteral("a")));
}

// A kept picture (a background the player comes back to) stays at any budget, held or
// not, until the kept ones are released, as a new picture size makes them useless.
TEST(PictureCache, KeptPicturesStayUntilReleased) {
    services::PictureCache cache(0);
    cache.insert(QStringLiteral("kept"), picture(), true);
    cache.insert(QStringLiteral("idle"), picture());
    EXPECT_EQ(cache.idleBytes(), kOne);
    cache.trim();
    EXPECT_TRUE(cache.find(QStringLiteral("kept")));
    EXPECT_FALSE(cache.find(QStringLiteral("idle")));

    cache.releaseKept();
    EXPECT_EQ(cache.idleBytes(), kOne);
    cache.trim();
    EXPECT_FALSE(cache.find(QStringLiteral("kept")));
}
