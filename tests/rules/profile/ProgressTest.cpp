/*
 * Checks how a player's stored progress is read and updated. The state is a set of comma-separated
 * lists. In seq, three neighbouring entries give the order of a level's games, and a win is
 * written at the same position in prc, and in puzz too if its gift is a piece. Medals, pieces per
 * world and the percentage follow from the wins. Levels count from 0 and worlds from 1, so level
 * 10 belongs to world 2. The tests build a Progress, record wins and compare the resulting lists
 * and typed reads.
 */
#include "rules/profile/Progress.h"
#include "RulesFixtures.h"

#include <gtest/gtest.h>

#include <QSet>

using profile::Medal;
using profile::Progress;

namespace {

QMap<QString, QString> player(const QString& seqStart) {
    return rules_testing::playerLists(seqStart);
}

// value() gives an empty string for an index outside the list, so a list that is too short fails
// the comparison instead of being read out of range.
QString entry(const QString& list, int index) {
    return list.split(',').value(index);
}

// One code per game type, in the order of types 1, 2 and 3, whatever order seq gives the level's
// games.
const QString kLevel1Gifts = QStringLiteral("p_r1_c5,p_r2_c5,p_r4_c1");

} // namespace

// The fixed seed makes the 80 draws repeatable, so the check that all six orders turn up does not
// depend on luck.
TEST(Progress, FreshPlayerHasARandomOrderAndNothingWon) {
    std::mt19937 random(42);
    const Progress fresh = Progress::fresh(random);
    const QStringList seq = fresh.seq().split(',');
    ASSERT_EQ(seq.size(), 240);
    QSet<QString> orders;
    for (int level = 0; level < 80; ++level) {
        const QString order = seq.mid(3 * level, 3).join(',');
        // Comparing sets shows that each level has all three games: a repeated one would leave a
        // set of only two.
        EXPECT_EQ(QSet<QString>({seq[3 * level], seq[3 * level + 1], seq[3 * level + 2]}),
                  QSet<QString>({"1", "2", "3"}));
        orders.insert(order);
    }
    EXPECT_EQ(orders.size(), 6); // 80 draws reach all six orders
    EXPECT_EQ(fresh.prc(), QStringList(QVector<QString>(240, "0")).join(','));
    EXPECT_EQ(fresh.puzz(), fresh.prc());
    EXPECT_EQ(fresh.cmp(), QStringList(QVector<QString>(80, "none")).join(','));
    EXPECT_EQ(fresh.boss(), QStringLiteral("0,0,0,0,0,0,0,0"));
    EXPECT_EQ(fresh.found(), QStringLiteral("0,0,0,0,0,0,0,0"));
    EXPECT_EQ(fresh.pct(), 0.0f);
}

// The game type picks the gift, but its position in seq picks the entry. With level 2 ordered
// 3,1,2, a win of type 3 sets entry 3 * 2 + 0 = 6 and earns the third code. If there is no third
// code the gift is empty, and a code such as body is given without counting as a piece; in both
// cases puzz and found stay as they were.
TEST(Progress, WinsUpdateTheListsAsTheRulesSay) {
    const struct {
        const char* name;
        const char* seqStart;
        std::vector<std::pair<int, int>> wins; // (level number, game type)
        const char* gifts;
        int prcEntry;      // the entry the last win sets
        const char* medal; // of the last win's level
        const char* gift;  // the last win's gift
        bool piece;
        const char* found;
        float pct;
    } cases[] = {
        {"binary game of level 1",
         "2,1,3",
         {{0, 1}},
         "p_r1_c5,p_r2_c5,p_r4_c1",
         1,
         "bronze",
         "p_r1_c5",
         true,
         "1,0,0,0,0,0,0,0",
         0.42f},
        {"second game of a level",
         "2,1,3",
         {{0, 1}, {0, 3}},
         "p_r1_c5,p_r2_c5,p_r4_c1",
         2,
         "silver",
         "p_r4_c1",
         true,
         "2,0,0,0,0,0,0,0",
         0.83f},
        {"all three games",
         "3,2,1",
         {{0, 1}, {0, 2}, {0, 3}},
         "p_r1_c5,p_r2_c5,p_r4_c1",
         0,
         "gold",
         "p_r4_c1",
         true,
         "3,0,0,0,0,0,0,0",
         1.25f},
        {"match game of a two-gift level",
         "1,2,3,1,2,3,3,1,2",
         {{2, 3}},
         "p_r3_c1,p_r3_c2",
         6,
         "bronze",
         "",
         false,
         "0,0,0,0,0,0,0,0",
         0.42f},
        {"avatar item",
         "1,2,3,1,2,3,3,2,1",
         {{2, 3}},
         "p_r3_c1,p_r3_c2,body",
         6,
         "bronze",
         "body",
         false,
         "0,0,0,0,0,0,0,0",
         0.42f},
        {"a piece of world 2",
         "1,2,3",
         {{10, 2}},
         "p_r1_c3,p_r1_c4,p_r5_c1",
         -1,
         "bronze",
         "p_r1_c4",
         true,
         "0,1,0,0,0,0,0,0",
         0.42f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Progress progress(player(QLatin1String(c.seqStart)));
        profile::Gift gift;
        const QString puzzBefore = progress.puzz();
        for (const auto& [level, type] : c.wins)
            gift = progress.recordWin(level, type, QLatin1String(c.gifts));
        const int level = c.wins.back().first;
        // A row with -1 leaves the single entries unchecked and tests only the medal, gift, piece
        // count and percentage.
        if (c.prcEntry >= 0) {
            EXPECT_EQ(entry(progress.prc(), c.prcEntry), QStringLiteral("1"));
            EXPECT_EQ(entry(progress.puzz(), c.prcEntry),
                      c.piece ? QStringLiteral("1") : QStringLiteral("0"));
        }
        EXPECT_EQ(profile::medalName(progress.medal(level)), QLatin1String(c.medal));
        EXPECT_EQ(progress.earnedMedal(level), progress.medal(level));
        EXPECT_EQ(entry(progress.cmp(), level), QLatin1String(c.medal));
        EXPECT_EQ(gift.code, QLatin1String(c.gift));
        EXPECT_EQ(gift.piece, c.piece);
        EXPECT_EQ(progress.found(), QLatin1String(c.found));
        // The percentage is games won out of 240: one is 0.4167, rounded to 0.42, two are 0.83 and
        // three are 1.25.
        EXPECT_EQ(progress.pct(), c.pct);
        // Only for a single win: with more, an earlier one may rightly have changed puzz since it
        // was copied.
        if (!c.piece && c.wins.size() == 1) {
            EXPECT_EQ(progress.puzz(), puzzBefore);
        }
    }
}

// Only prc is given, so the percentage rests on that list alone. The text keeps at least one
// decimal, as in 0.0, 2.5 and 100.0, and at most two: 239 of 240 is 99.583 and reads 99.58.
TEST(Progress, PctIsSinglePrecisionRoundedToTwoDecimals) {
    const struct {
        int won;
        const char* text;
    } cases[] = {{0, "0.0"},    {1, "0.42"},    {6, "2.5"},    {30, "12.5"},
                 {80, "33.33"}, {239, "99.58"}, {240, "100.0"}};
    for (const auto& c : cases) {
        QStringList prc(QVector<QString>(240, "0"));
        for (int i = 0; i < c.won; ++i)
            prc[i] = QStringLiteral("1");
        Progress progress({{"prc", prc.join(',')}});
        EXPECT_EQ(Progress::pctText(progress.pct()), QLatin1String(c.text)) << c.won;
    }
}

// Type 2 earns the second code both times, but the piece is counted once, so found does not grow
// with repeated wins.
TEST(Progress, WinningAGameAgainChangesNothingButGivesTheGiftAgain) {
    Progress progress(player(QStringLiteral("2,1,3")));
    progress.recordWin(0, 2, kLevel1Gifts);
    const QString prc = progress.prc();
    const QString found = progress.found();
    const profile::Gift again = progress.recordWin(0, 2, kLevel1Gifts);
    EXPECT_EQ(progress.prc(), prc);
    EXPECT_EQ(progress.found(), found);
    EXPECT_EQ(again.code, QStringLiteral("p_r2_c5"));
}

// Worlds run from 1 to 8, so world 3 is the third entry, at index 2. Both neighbours of that
// range, 0 and 9, throw instead of touching the list.
TEST(Progress, BossWinsMarkTheirWorld) {
    Progress progress(player(QStringLiteral("1,2,3")));
    progress.recordBossWin(3);
    EXPECT_EQ(progress.boss(), QStringLiteral("0,0,1,0,0,0,0,0"));
    progress.recordBossWin(8);
    EXPECT_EQ(progress.boss(), QStringLiteral("0,0,1,0,0,0,0,1"));
    EXPECT_THROW(progress.recordBossWin(0), std::invalid_argument);
    EXPECT_THROW(progress.recordBossWin(9), std::invalid_argument);
}

TEST(Progress, ListsWithoutTheLevelAreRefusedNotOverrun) {
    // The braces matter: with empty parentheses after the map type, this line would declare a
    // function instead of an object.
    Progress freeSlot(QMap<QString, QString>{});
    EXPECT_THROW(freeSlot.recordWin(0, 1, kLevel1Gifts), std::invalid_argument);
    EXPECT_THROW(freeSlot.recordBossWin(1), std::invalid_argument);
    Progress progress(player(QStringLiteral("1,2,3")));
    // With 80 levels the last valid number is 79. Below, -1 fails at the other end, and type 4
    // fails because games are numbered 1 to 3.
    EXPECT_THROW(progress.recordWin(80, 1, kLevel1Gifts), std::invalid_argument);
    EXPECT_THROW(progress.recordWin(-1, 1, kLevel1Gifts), std::invalid_argument);
    EXPECT_THROW(progress.recordWin(0, 4, kLevel1Gifts), std::invalid_argument);
}

// One entry too many in prc, 241 instead of 240, must neither block a win nor be cut off when the
// win is written back.
TEST(Progress, OversizedListsAreWarnedAboutAndKept) {
    QMap<QString, QString> profile = player(QStringLiteral("1,2,3"));
    profile["prc"] += QStringLiteral(",0");
    profile["cmp"] = QStringList(QVector<QString>(241, "none")).join(',');
    Progress progress(profile);
    progress.recordWin(0, 1, kLevel1Gifts);
    EXPECT_EQ(progress.oversized(true), QStringList({"prc too big 241", "cmp too big 241"}));
    EXPECT_EQ(progress.prc().split(',').size(), 241);
}

TEST(Progress, TypedReadsFollowTheStoredLists) {
    QMap<QString, QString> profile = player(QStringLiteral("2,1,3,3,1,2"));
    Progress progress(profile);
    EXPECT_FALSE(progress.empty());
    EXPECT_FALSE(progress.anyGameWon());
    // gameBehind() takes a level and a position, both from 0, and returns the game type there.
    // Level 1 is ordered 3,1,2, so position 2 gives 2.
    EXPECT_EQ(progress.gameBehind(0, 0), 2);
    EXPECT_EQ(progress.gameBehind(1, 2), 2);
    progress.recordWin(1, 1, QStringLiteral("p_r1_c3,p_r1_c4,p_r5_c1"));
    EXPECT_TRUE(progress.anyGameWon());
    // Type 1 stands at position 1 of level 1, so the type recorded and the position asked for
    // happen to be the same number here.
    EXPECT_TRUE(progress.won(1, 1));
    EXPECT_FALSE(progress.won(1, 0));
    EXPECT_TRUE(progress.pieceReceived(1, 1));
    EXPECT_EQ(progress.medal(1), Medal::Bronze);
    EXPECT_EQ(progress.medal(0), Medal::None);
    EXPECT_EQ(progress.piecesFound(1), 1);
    progress.recordBossWin(2);
    EXPECT_TRUE(progress.bossBeaten(2));
    EXPECT_FALSE(progress.bossBeaten(1));
    EXPECT_FALSE(progress.allBossesBeaten());
    // World 2 is recorded a second time in this loop, which must leave it beaten.
    for (int world = 1; world <= 8; ++world)
        progress.recordBossWin(world);
    EXPECT_TRUE(progress.allBossesBeaten());
    // Outside the lists nothing is won; a free slot has no lists at all.
    EXPECT_FALSE(progress.won(80, 0));
    EXPECT_EQ(progress.gameBehind(-1, 0), 0);
    EXPECT_EQ(progress.medal(80), Medal::None);
    EXPECT_TRUE(Progress().empty());
    // Without a boss list the answer must be no, although a check over zero entries would hold
    // trivially.
    EXPECT_FALSE(Progress().allBossesBeaten());
}

// The count and the shown number part only above 24: a stored 25 is counted as 25 but shown as 24.
// Values that cannot be real, such as 31 or -5, read as 0 in both, so damaged data does not pass
// for a full world.
TEST(Progress, AWorldsPieceCountNeverReadsAboveWhatItIsShownAgainst) {
    const struct {
        const char* found;
        int counted;
        int shown;
    } cases[] = {{"0,0,0,0,0,0,0,0", 0, 0},
                 {"23,0,0,0,0,0,0,0", 23, 23},
                 {"24,0,0,0,0,0,0,0", 24, 24},
                 {"25,0,0,0,0,0,0,0", 25, 24},
                 // More pieces than a world's games can give, or none at all: damaged, none.
                 {"31,0,0,0,0,0,0,0", 0, 0},
                 {"2147483647,0,0,0,0,0,0,0", 0, 0},
                 {"-5,0,0,0,0,0,0,0", 0, 0}};
    for (const auto& c : cases) {
        QMap<QString, QString> profile = player(QStringLiteral("1,2,3"));
        profile["found"] = QLatin1String(c.found);
        const Progress progress(profile);
        EXPECT_EQ(progress.piecesShown(1), c.shown) << c.found;
        EXPECT_EQ(progress.piecesFound(1), c.counted) << c.found;
    }
}
