// The whole campaign, played the way a player plays it: a fresh data folder, a new
// player made in the profile screens, every level's three games won through the real
// screens by players that see only what is shown, every boss beaten, up to the end
// screen. Then the stored progress must be complete and add up to what was shown.

#include "campaign/CampaignPlayer.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <sys/resource.h>

#include <iostream>

namespace {

class Campaign : public ::testing::Test, public campaign::CampaignPlayer {};

} // namespace

TEST_F(Campaign, EveryLevelAndEveryBossToTheEnd) {
    QElapsedTimer clock;
    clock.start();

    ASSERT_NO_FATAL_FAILURE(playAll());
    ASSERT_EQ(screenClass(), QStringLiteral("menu::TheEnd"));

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::cout << "campaign: " << games << " games and 8 bosses in " << clock.elapsed()
              << " ms, peak resident memory " << usage.ru_maxrss / 1024 << " MB\n";

    // Everything won and stored.
    const services::ProfileMap p = service().dao->getProfile(1);
    EXPECT_EQ(p.value("prc"), QStringList(240, "1").join(','));
    EXPECT_EQ(p.value("puzz").count('1'), 200); // the avatar items are no pieces
    EXPECT_EQ(p.value("cmp"), QStringList(80, "gold").join(','));
    EXPECT_EQ(p.value("boss"), QStringLiteral("1,1,1,1,1,1,1,1"));
    EXPECT_EQ(p.value("found"), QStringLiteral("25,25,25,25,25,25,25,25"));
    EXPECT_EQ(p.value("pct"), QStringLiteral("(100.0%)"));
    for (int w = 1; w <= 8; ++w)
        EXPECT_EQ(service().dao->getPuzzlePieces(1, QStringLiteral("reactor%1").arg(w)).size(), 25)
            << w;
    QStringList gear;
    const db::RowSet owned = service().dao->getProfileGear(1);
    for (int i = 0; i < owned.size(); ++i)
        gear << owned.get(i).get(QStringLiteral("DOLL_ITEM"));
    for (const char* item : {"body", "necklace", "feetleft", "feetright", "handleft", "handright",
                             "cloak1", "cloak2", "pants", "shield", "sword", "helmet"})
        EXPECT_TRUE(gear.contains(QLatin1String(item))) << item;
    // All but the one for ten hours of play, which a run at this speed cannot reach.
    QStringList achievements = service().dao->getAchievements(1);
    for (int k = 1; k <= 16; ++k) {
        if (k != 10) {
            EXPECT_TRUE(achievements.contains(QString::number(k))) << k;
        }
    }
    EXPECT_EQ(p.value("multi"), "1");
    EXPECT_EQ(p.value("clocks"), "1");
    EXPECT_EQ(p.value("hints"), "1");

    // The totals are what the end panels showed, game by game. The last boss shows no
    // panel: its 1000 points and score land in the total without one.
    const long long total = p.value("totalScore").toLongLong();
    EXPECT_GE(total, shownScore);
    EXPECT_LE(total, shownScore + 10000 + 1000);
    EXPECT_GE(p.value("totalTime").toLongLong(), shownTime);

    // Nothing went missing on the way.
    for (const QString& line : console.lines()) {
        EXPECT_FALSE(line.contains("Couldn't find file")) << line.toStdString();
        EXPECT_FALSE(line.contains("node not found")) << line.toStdString();
        EXPECT_FALSE(line.contains("failed")) << line.toStdString();
        EXPECT_FALSE(line.contains("not stored")) << line.toStdString();
        EXPECT_FALSE(line.contains("not available")) << line.toStdString();
    }
}
