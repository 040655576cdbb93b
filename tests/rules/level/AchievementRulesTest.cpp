/*
 * Pins down which achievement ids a finished game earns, in what order they are reported, and
 * which ids open a feature. The first test fills an Input from each row of a table and compares
 * the returned list with the expected one; the second looks up the feature of single ids. Every
 * row builds its own Input, so nothing carries over between rows.
 */
#include "rules/level/AchievementRules.h"

#include <gtest/gtest.h>

namespace {

using level::AchievementRules;

// Gold levels come first, then silver, then bronze, and the rest of the 80 are "none": medals(79,
// 0, 0) leaves just the last level without a medal.
QString medals(int gold, int silver, int bronze) {
    QStringList list;
    for (int i = 0; i < 80; ++i)
        list << (i < gold                     ? "gold"
                 : i < gold + silver          ? "silver"
                 : i < gold + silver + bronze ? "bronze"
                                              : "none");
    return list.join(QLatin1Char(','));
}

TEST(AchievementRules, EarnsInCheckOrder) {
    const QString start = medals(0, 0, 0);
    // Limits are tried from both sides: 2499 points earn nothing and 2500 earn "14"; 35999 seconds
    // earn nothing and 36000 earn "10". Held ids are left out, except a boss's own: "boss again"
    // expects "3" although the player has it.
    const struct Case {
        const char* what;
        QStringList has;
        int game;
        long long time;
        long long score;
        QString cmp;
        QString bossType;
        QStringList earned;
    } cases[] = {
        {"nothing yet", {}, 1, 100, 2499, start, {}, {}},
        {"hints after a binary game", {}, 1, 100, 2500, start, {}, {"14"}},
        {"hints after a match game", {}, 3, 100, 2500, start, {}, {"14"}},
        {"not after a pipes game", {}, 2, 100, 2500, start, {}, {}},
        {"big score after binary", {}, 1, 100, 100000, start, {}, {"9", "14", "16", "15"}},
        {"big score after pipes", {}, 2, 100, 100000, start, {}, {"9"}},
        {"clock bonus only", {"14"}, 3, 100, 55000, start, {}, {"15"}},
        {"ten hours", {}, 2, 36000, 0, start, {}, {"10"}},
        {"just under ten hours", {}, 2, 35999, 0, start, {}, {}},
        {"every level a medal", {}, 2, 0, 0, medals(0, 0, 80), {}, {"11"}},
        {"silver or gold everywhere", {}, 2, 0, 0, medals(40, 40, 0), {}, {"12", "11"}},
        {"all gold", {}, 2, 0, 0, medals(80, 0, 0), {}, {"13", "12", "11"}},
        {"one level short", {}, 2, 0, 0, medals(79, 0, 0), {}, {}},
        {"held ones are skipped",
         {"9", "13", "12", "11", "14", "16", "15"},
         1,
         0,
         200000,
         medals(80, 0, 0),
         {},
         {}},
        {"boss after the score checks", {}, -1, 40000, 100000, start, "elem3", {"9", "10", "3"}},
        {"boss again", {"3"}, -1, 0, 0, start, "elem3", {"3"}},
        {"boss games unlock nothing", {}, -1, 0, 60000, start, "elem8", {"8"}},
        {"no boss type", {}, -1, 0, 0, start, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AchievementRules::Input in;
        in.has = c.has;
        in.gameNumber = c.game;
        in.totalTime = c.time;
        in.totalScore = c.score;
        in.cmp = c.cmp;
        in.bossType = c.bossType;
        // The lists are compared in order, so the right ids in another order fail too.
        EXPECT_EQ(AchievementRules::earned(in), c.earned);
    }
}

TEST(AchievementRules, RewardsUnlockTheirFeature) {
    EXPECT_EQ(AchievementRules::unlockFor("14"), QStringLiteral("hints"));
    EXPECT_EQ(AchievementRules::unlockFor("15"), QStringLiteral("clocks"));
    EXPECT_EQ(AchievementRules::unlockFor("16"), QStringLiteral("multi"));
    for (const char* id : {"1", "9", "13"})
        EXPECT_TRUE(AchievementRules::unlockFor(QString::fromLatin1(id)).isEmpty()) << id;
}

} // namespace
