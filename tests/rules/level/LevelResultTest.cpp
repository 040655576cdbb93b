// What a finished game changes, worked out from the stored player and the session's
// outcome alone.

#include "rules/level/LevelResult.h"
#include "RulesFixtures.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using level::LevelResult;
using level::PlayedGame;
using level::StoredPlayer;
using profile::Medal;
using profile::Progress;

// A player whose first levels have a known game order, and its totals.
StoredPlayer player(const QString& seqStart, long long score = 0, long long time = 0) {
    // seqStart lists game numbers by their place in the level: with "2,1,3" game 1 stands second,
    // so winning it on the first level shows up as won(0, 1).
    StoredPlayer p;
    p.progress = Progress(rules_testing::playerLists(seqStart));
    p.totalScore = score;
    p.totalTime = time;
    return p;
}

PlayedGame levelGame(int game, bool won, int score = 500, long long seconds = 60) {
    PlayedGame g;
    g.gameNumber = game;
    g.levelNumber = 0;
    // Gifts go by game number, not by place or by order of winning: game 1 earns the first entry,
    // even when it stands second in the level.
    g.gifts = QStringLiteral("p_r1_c5,p_r2_c5,p_r4_c1");
    g.won = won;
    g.score = score;
    g.seconds = seconds;
    return g;
}

PlayedGame bossGame(bool won, int score, int world = 3) {
    PlayedGame g;
    // A boss game belongs to no level game, so gameNumber is -1 and the boss fields carry the
    // rest: world 3 gives bossId 30 and bossType "elem3".
    g.gameNumber = -1;
    g.bossId = 10 * world;
    g.bossType = QStringLiteral("elem%1").arg(world);
    g.won = won;
    g.score = score;
    g.seconds = 90;
    return g;
}

LevelResult resultOf(const StoredPlayer& p, const PlayedGame& g, unsigned seed = 1) {
    // A fresh generator for each call makes the bonus depend on the seed alone and not on the
    // calls made before.
    std::mt19937 random(seed);
    return LevelResult::of(p, g, random);
}

TEST(LevelResult, TheFirstBinaryWinOnLevelOne) {
    const StoredPlayer p = player("2,1,3", 1000, 100);
    const LevelResult r = resultOf(p, levelGame(1, true, 517, 61));
    EXPECT_TRUE(r.won);
    // The bonus is drawn at random, so the test bounds it and then builds the expected score and
    // total from the value drawn.
    EXPECT_GE(r.bonus, 400);
    EXPECT_LE(r.bonus, 599);
    EXPECT_EQ(r.score, 517 + r.bonus);
    EXPECT_EQ(r.totalScore, 1000 + 517 + r.bonus);
    EXPECT_EQ(r.totalTime, 161);
    EXPECT_TRUE(r.progress.won(0, 1));
    EXPECT_EQ(r.medal, Medal::Bronze);
    EXPECT_EQ(r.progress.medal(0), Medal::Bronze);
    EXPECT_EQ(r.gift.code, QStringLiteral("p_r1_c5"));
    EXPECT_TRUE(r.gift.piece);
    EXPECT_TRUE(r.progress.pieceReceived(0, 1));
    EXPECT_EQ(r.progress.found(), QStringLiteral("1,0,0,0,0,0,0,0"));
    // One game won out of 240 (80 levels of three) is 0.4167 percent, shown as 0.42.
    EXPECT_EQ(Progress::pctText(r.progress.pct()), QStringLiteral("0.42"));
    EXPECT_TRUE(r.achievements.isEmpty());
    EXPECT_TRUE(r.warnings.isEmpty());
}

TEST(LevelResult, AWinAlwaysAddsFourHundredToFiveHundredNinetyNine) {
    std::set<int> bonuses;
    for (unsigned seed = 0; seed < 2000; ++seed)
        bonuses.insert(resultOf(player("1,2,3"), levelGame(1, true), seed).bonus);
    // The set is sorted, so its first and last elements are the smallest and largest bonus seen.
    // With 2000 draws over 200 possible values, each is expected about ten times, enough to
    // require both ends and more than 190 different values.
    EXPECT_EQ(*bonuses.begin(), 400);
    EXPECT_EQ(*bonuses.rbegin(), 599);
    EXPECT_GT(bonuses.size(), 190u);
}

TEST(LevelResult, ALossAddsOnlyItsPlayTime) {
    const StoredPlayer p = player("2,1,3", 1000, 100);
    const LevelResult r = resultOf(p, levelGame(1, false, 330, 45));
    EXPECT_FALSE(r.won);
    EXPECT_EQ(r.bonus, 0);
    EXPECT_EQ(r.score, 330); // shown, never stored
    EXPECT_EQ(r.totalScore, 1000);
    EXPECT_EQ(r.totalTime, 145);
    // A loss must leave both the games won and the medals as they were.
    EXPECT_EQ(r.progress.prc(), p.progress.prc());
    EXPECT_EQ(r.progress.cmp(), p.progress.cmp());
    EXPECT_TRUE(r.gift.code.isEmpty());
    EXPECT_TRUE(r.achievements.isEmpty());
}

TEST(LevelResult, AGameBeyondTheGiftListGetsNothingButStillCounts) {
    // Game 3 would take the third gift, but the list below has two. The piece lists then stay
    // unchanged while the win itself is still recorded.
    PlayedGame g = levelGame(3, true);
    g.gifts = QStringLiteral("p_r3_c1,p_r3_c2");
    const StoredPlayer p = player("1,2,3");
    const LevelResult r = resultOf(p, g);
    EXPECT_TRUE(r.gift.code.isEmpty());
    EXPECT_EQ(r.progress.puzz(), p.progress.puzz());
    EXPECT_EQ(r.progress.found(), p.progress.found());
    EXPECT_TRUE(r.progress.won(0, 2));
}

TEST(LevelResult, TheMedalGrowsWithEachGameOfTheLevel) {
    // With the order "3,1,2", games 1, 2 and 3 stand at places 1, 2 and 0, so the medal is seen to
    // follow the number of wins and not their places.
    StoredPlayer p = player("3,1,2");
    const Medal medals[] = {Medal::Bronze, Medal::Silver, Medal::Gold};
    for (int game = 1; game <= 3; ++game) {
        const LevelResult r = resultOf(p, levelGame(game, true));
        EXPECT_EQ(r.medal, medals[game - 1]) << game;
        // Each result starts from the progress passed in, so it has to be carried over; otherwise
        // every round would be a first win and give bronze.
        p.progress = r.progress;
    }
}

TEST(LevelResult, ABeatenBossAddsItsThousandAndMarksItsWorld) {
    const StoredPlayer p = player("1,2,3", 5000, 10);
    const LevelResult r = resultOf(p, bossGame(true, 9100));
    EXPECT_EQ(r.bonus, 1000);
    // 9100 points and the bonus of 1000 make 10100, which is added to the 5000 held before. The
    // time goes from 10 to 100 with the fight's 90 seconds.
    EXPECT_EQ(r.score, 10100);
    EXPECT_EQ(r.totalScore, 15100);
    EXPECT_EQ(r.totalTime, 100);
    EXPECT_EQ(r.progress.boss(), QStringLiteral("0,0,1,0,0,0,0,0"));
    EXPECT_EQ(r.achievements, QStringList({"3"}));
}

TEST(LevelResult, ALostBossFightEarnsItsBossButNotOnTheScoreItNeverStores) {
    // A lost fight's 9,990 points would carry the total past 100,000; they are not kept,
    // so the achievement for 100,000 points must not come from them.
    const StoredPlayer p = player("1,2,3", 95000, 10);
    // Achievement 3 comes from having fought the boss of world 3, so it is earned on a loss too,
    // while the boss list stays as it was.
    const LevelResult lost = resultOf(p, bossGame(false, 9990));
    EXPECT_EQ(lost.totalScore, 95000);
    EXPECT_EQ(lost.totalTime, 100);
    EXPECT_EQ(lost.score, 9990);
    EXPECT_EQ(lost.progress.boss(), p.progress.boss());
    EXPECT_EQ(lost.achievements, QStringList({"3"}));
    // Won, the same fight does reach it.
    EXPECT_EQ(resultOf(p, bossGame(true, 9990)).achievements, QStringList({"9", "3"}));
}

TEST(LevelResult, AchievementsComeInCheckOrderAndOnlyFromTheirGames) {
    // 99500 plus the default 500 points and a bonus of at least 400 makes 100400 or more, so the
    // total passes 100,000 whatever bonus is drawn.
    StoredPlayer p = player("1,2,3", 99500);
    // The binary puzzle crossing 100,000: 9, then 14, 16 and 15 in that order.
    EXPECT_EQ(resultOf(p, levelGame(1, true)).achievements, QStringList({"9", "14", "16", "15"}));
    // What the player holds is not earned again.
    p.achievements = {"9", "14"};
    EXPECT_EQ(resultOf(p, levelGame(3, true)).achievements, QStringList({"16", "15"}));
    // The pipes game unlocks nothing.
    p.achievements.clear();
    // p keeps its total of 99500 through all these calls, because results are returned and not
    // written back. With the list cleared, 9 can be earned again.
    EXPECT_EQ(resultOf(p, levelGame(2, true)).achievements, QStringList({"9"}));
}

TEST(LevelResult, TheGameThatCompletesTheMedalsEarnsTheirAchievements) {
    StoredPlayer p = player("1,2,3");
    QMap<QString, QString> lists;
    p.progress.writeTo(lists);
    QStringList prc = lists["prc"].split(','), cmp = lists["cmp"].split(',');
    // The list holds three entries per level, so index 3 is where the second level starts.
    // Together with the two set below, every game but the very first is won.
    for (int i = 3; i < 240; ++i)
        prc[i] = "1";
    prc[1] = prc[2] = "1";
    for (int level = 1; level < 80; ++level)
        cmp[level] = "gold";
    // Two of three games won is silver. The medal list has to agree with the games marked as won,
    // so that the last win turns this level gold.
    cmp[0] = "silver";
    lists["prc"] = prc.join(',');
    lists["cmp"] = cmp.join(',');
    p.progress = Progress(lists);
    // These three would come with the binary win as well; holding them already leaves just the
    // medal achievements in the result.
    p.achievements = {"14", "15", "16"};
    const LevelResult r = resultOf(p, levelGame(1, true));
    EXPECT_EQ(r.medal, Medal::Gold);
    EXPECT_EQ(r.achievements, QStringList({"13", "12", "11"}));
}

} // namespace

// A play time below zero (a clock that went back) adds nothing and takes nothing away.
TEST(LevelResult, PlayTimeBelowZeroCountsAsNone) {
    std::mt19937 random(5);
    for (bool won : {false, true}) {
        SCOPED_TRACE(won ? "won" : "lost");
        const LevelResult r = LevelResult::of(player(QStringLiteral("1"), 100, 3600),
                                              levelGame(1, won, 0, -7196), random);
        // The negative time is cut to 0 in the result itself, not merely left out of the total,
        // and this holds for a win and a loss alike.
        EXPECT_EQ(r.seconds, 0);
        EXPECT_EQ(r.totalTime, 3600);
    }
}

// The store keeps totals up to 10^12: a player at or near it who wins again stays at it,
// rather than reaching a total the store's reader would call damaged.
TEST(LevelResult, TotalsStopAtTheMostTheStoreKeeps) {
    constexpr long long kMost = 1'000'000'000'000LL;
    // The cases reach the limit by score, by time or by both. In the last one 9 x 10^15 seconds
    // still fit in 64 bits when 7 is added, so the sum is cut to 10^12 and does not overflow.
    const struct {
        const char* what;
        PlayedGame game;
        long long score;
        long long time;
    } cases[] = {
        {"a won level game near the top", levelGame(1, true, 682, 60), kMost - 10, kMost - 5},
        {"a won level game at the top", levelGame(1, true, 682, 60), kMost, kMost},
        {"a lost level game", levelGame(1, false, 682, 60), kMost, kMost - 1},
        {"a won boss", bossGame(true, 900), kMost - 1, kMost},
        {"a game of endless seconds", levelGame(1, true, 10, 9'000'000'000'000'000LL), 5, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const LevelResult r = resultOf(player("1,2,3", c.score, c.time), c.game);
        // r.score already includes the bonus, so nothing random has to be known here. A loss
        // reports a score too, which is why it is counted as 0: the lost game shows 682 but leaves
        // the total at the limit.
        EXPECT_EQ(r.totalScore, std::min(kMost, c.score + (c.game.won ? r.score : 0)));
        EXPECT_EQ(r.totalTime, std::min(kMost, c.time + c.game.seconds));
    }
}
