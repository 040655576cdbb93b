/*
 * Calls the static helpers of AppService on fixed inputs and compares the results with literals,
 * so no service, database or text file is set up. Most helpers depend on their arguments alone.
 * Number and percent formatting also depends on a language set through setFormatLanguage, which
 * outlives the test that sets it. The test that changes that language and the default QLocale
 * therefore sets both again at its end.
 */
#include "services/AppService.h"

#include <gtest/gtest.h>

#include <QImage>

using services::AppService;

// Minutes are padded only behind hours: 3725 is 1 h, 2 min and 5 s, so "1:02:05", while 185 stays
// "3:05". Hours run on past a day, and a negative time shows as zero.
TEST(AppServiceHelpers, FormatTimeWritesMinutesAndSecondsAndHoursOnceThereAreAny) {
    const struct {
        long long seconds;
        const char* shown;
    } cases[] = {
        {0, "0:00"},           {59, "0:59"},      {60, "1:00"},      {185, "3:05"},
        {3599, "59:59"},       {3600, "1:00:00"}, {3725, "1:02:05"}, {86399, "23:59:59"},
        {360000, "100:00:00"}, {-5, "0:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AppService::formatTime(c.seconds), QString::fromLatin1(c.shown)) << c.seconds;
}

// Numbers and shares are written the way the game's language writes them, whatever the
// desktop's locale, and a share has one form: at most two decimals, no trailing zeros.
TEST(AppServiceHelpers, NumbersAndPercentsFollowTheGamesLanguage) {
    const QString nbsp(QChar(0x00A0));
    // 100/240 is 0.41666..., which shows as "0.42%". The float nearest 62.92 is slightly off it,
    // so rounding to two decimals also has to hide that error.
    const struct {
        const char* language;
        long long number;
        QString grouped;
        float pct;
        QString percent;
    } cases[] = {
        {"EN", 10000, "10,000", 2.5f, "2.5%"},
        {"EN", 999, "999", 0.0f, "0%"},
        {"EN", 1234567, "1,234,567", 100.0f, "100%"},
        {"EN", 5, "5", 100.0f / 240.0f, "0.42%"},
        {"FR", 10000, "10" + nbsp + "000", 2.5f, "2,5" + nbsp + "%"},
        {"FR", 1234567, "1" + nbsp + "234" + nbsp + "567", 62.92f, "62,92" + nbsp + "%"},
        {"NL", 10000, "10.000", 1.25f, "1,25%"},
        {"NL", 0, "0", 0.0f, "0%"},
    };
    // German groups with dots, so an EN row would give "10.000" if the default locale were
    // consulted. The NL rows alone could not tell the difference.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); // not the game's
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        AppService::setFormatLanguage(QString::fromLatin1(c.language));
        EXPECT_EQ(AppService::formatNumber(c.number), c.grouped);
        EXPECT_EQ(AppService::formatPercent(c.pct), c.percent) << c.pct;
    }
    AppService::setFormatLanguage(QStringLiteral("EN"));
    QLocale::setDefault(QLocale::c());
}

TEST(AppServiceHelpers, JoinIntsAndToIntArrayRoundTrip) {
    EXPECT_EQ(AppService::joinInts({1, 2, 3}), QStringLiteral("1,2,3"));
    EXPECT_EQ(AppService::joinInts({}), QString());
    EXPECT_EQ(AppService::joinInts({-1}), QStringLiteral("-1"));

    EXPECT_EQ(AppService::toIntArray(QStringLiteral(" 1, 2 ,3"), QStringLiteral(",")),
              (std::vector<int>{1, 2, 3}));
    // Trailing empty pieces are dropped, as a split does.
    EXPECT_EQ(AppService::toIntArray(QStringLiteral("4,5,,"), QStringLiteral(",")),
              (std::vector<int>{4, 5}));
    // The separator is a pattern: taken literally, "[;,]" does not occur in "7;8" and the whole
    // text would be one bad number.
    EXPECT_EQ(AppService::toIntArray(QStringLiteral("7;8"), QStringLiteral("[;,]")),
              (std::vector<int>{7, 8}));
    EXPECT_THROW(AppService::toIntArray(QStringLiteral("1,x"), QStringLiteral(",")),
                 std::invalid_argument);
    // A leading empty piece is not a number either.
    EXPECT_THROW(AppService::toIntArray(QStringLiteral(",1"), QStringLiteral(",")),
                 std::invalid_argument);
}

TEST(AppServiceHelpers, CountOccurrencesCountsOverlappingHits) {
    // "aa" starts at 0 and at 1; a search that jumped past each hit would find one.
    EXPECT_EQ(AppService::countOccurrences(QStringLiteral("aaa"), QStringLiteral("aa")), 2);
    EXPECT_EQ(AppService::countOccurrences(QStringLiteral("1,0,1,1"), QStringLiteral("1")), 3);
    EXPECT_EQ(AppService::countOccurrences(QStringLiteral("0,0"), QStringLiteral("1")), 0);
    EXPECT_EQ(AppService::countOccurrences(QString(), QStringLiteral("1")), 0);
}

TEST(AppServiceHelpers, RoundToUsesHalfUpInSinglePrecision) {
    const float share = 100.0f / 240.0f;
    EXPECT_FLOAT_EQ(AppService::roundTo(share * 1, 2), 0.42f);
    EXPECT_FLOAT_EQ(AppService::roundTo(share * 6, 2), 2.5f);
    EXPECT_FLOAT_EQ(AppService::roundTo(share * 240, 2), 100.0f);
    EXPECT_FLOAT_EQ(AppService::roundTo(1.005f, 0), 1.0f);
    EXPECT_FLOAT_EQ(AppService::roundTo(2.5f, 0), 3.0f);
    // Half up means towards positive infinity, so -2.5 gives -2, where std::round would give -3.
    EXPECT_FLOAT_EQ(AppService::roundTo(-2.5f, 0), -2.0f);
}

TEST(AppServiceHelpers, ScaleIconTruncatesAndKeepsTheIconAtZero) {
    // An odd side makes half of it 30.5, so truncating (30) and rounding (31) can be told apart.
    QImage image(61, 61, QImage::Format_ARGB32);
    image.fill(Qt::red);
    const AppService::Icon icon = QPixmap::fromImage(image);
    const auto same = AppService::scaleIcon(icon, 0);
    ASSERT_TRUE(same);
    // Equal cache keys mean the same pixmap came back: factor 0 stands for "leave it alone", not
    // for an empty picture.
    EXPECT_EQ(same->cacheKey(), icon->cacheKey());
    const auto half = AppService::scaleIcon(icon, 0.5);
    ASSERT_TRUE(half);
    EXPECT_EQ(half->size(), QSize(30, 30));
    // 730 / 1260 is about 0.579, and 61 times that is 35.3, cut to 35.
    const auto board = AppService::scaleIcon(icon, 730.0 / (14 * 90));
    EXPECT_EQ(board->width(), 35);
    EXPECT_FALSE(AppService::scaleIcon(std::nullopt, 2.0));
}

TEST(AppServiceHelpers, FormatNumberGroupsThousands) {
    const QString shown = AppService::formatNumber(123456);
    // Six digits and one separator; which separator it is stays open, so the test holds for each
    // language used above.
    EXPECT_EQ(shown.size(), 7) << shown.toStdString();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("123")));
    EXPECT_TRUE(shown.endsWith(QStringLiteral("456")));
    EXPECT_EQ(AppService::formatNumber(0), QStringLiteral("0"));
}
