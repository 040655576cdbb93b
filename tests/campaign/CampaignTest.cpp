// The whole campaign, played the way a player plays it: a fresh data folder, a new
// player made in the profile screens, every level's three games won through the real
// screens by players that see only what is shown, every boss beaten, up to the end
// screen. Then the stored progress must be complete and add up to what was shown.

#include "NavigationListener.h"
#include "Start.h"
#include "layout/games/boss/BossPlayer.h"
#include "layout/games/match/MatchPlayer.h"
#include "layout/items/gTextFld.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <sys/resource.h>

#include <iostream>

namespace {

using game_testing::click;
using game_testing::waitFor;

class Campaign : public ::testing::Test {
protected:
    void SetUp() override {
        program.write(QStringLiteral("res/xml/props.xml"),
                      "<settings><LANGUAGE>EN</LANGUAGE><MODE></MODE><SPEED>2</SPEED></settings>");
        window = std::make_unique<cindermoor::Start>();
        window->launch(0);
    }
    void TearDown() override { window.reset(); }

    services::AppService& service() { return *cindermoor::Start::service(); }
    QWidget* screen() { return window->screen(); }
    QString screenClass() { return QString::fromLatin1(screen()->metaObject()->className()); }

    // Clicks the label of that action on the current screen; the screen must change to
    // one of the given class.
    void press(const QString& action, const char* next) {
        QWidget* label = testing_support::findByAction(screen(), action);
        ASSERT_TRUE(label) << action.toStdString() << " on " << screenClass().toStdString();
        click(label);
        ASSERT_TRUE(waitFor([&] { return screenClass() == QLatin1String(next); }, 5000))
            << action.toStdString() << " gave " << screenClass().toStdString();
    }

    // The level and time the end panel shows, added to the running sums.
    void readResult(QWidget* endPanel) {
        ASSERT_TRUE(endPanel);
        for (auto* l : endPanel->findChildren<items::gLabel*>()) {
            if (l->geometry() == QRect(196, 151, 100, 37))
                shownScore += QString(l->text()).remove(QRegularExpression("[^0-9]")).toLongLong();
            if (l->geometry() == QRect(196, 238, 100, 37)) {
                const QStringList hms = l->text().split(QRegularExpression("[:.]"));
                ASSERT_EQ(hms.size(), 3) << l->text().toStdString();
                shownTime += hms[0].toLongLong() * 3600 + hms[1].toLongLong() * 60 + hms[2].toLongLong();
            }
        }
    }

    void playChest(const QString& chest, int levelId) {
        press(chest, chest == "CHEST_1" ? "binary::gBinary"
                     : chest == "CHEST_2" ? "pipes::gPipes"
                                          : "match::gMatch");
        auto* game = qobject_cast<level::gGame*>(screen());
        ASSERT_TRUE(game);
        ASSERT_TRUE(game_testing::waitForPhase(*game, level::gGame::Phase::Playing)) << levelId;
        if (auto* b = qobject_cast<binary::gBinary*>(game)) {
            ASSERT_TRUE(game_testing::playBinary(*b)) << "binary " << levelId;
        } else if (auto* p = qobject_cast<pipes::gPipes*>(game)) {
            ASSERT_TRUE(game_testing::playPipes(*p)) << "pipes " << levelId;
        } else {
            auto* m = qobject_cast<match::gMatch*>(game);
            game_testing::lookAgainPause(*m)->setInterval(0); // the rule runs, only at once
            game_testing::MatchPlayer player(*m);
            ASSERT_TRUE(player.playUntil(0)) << "match " << levelId;
        }
        ASSERT_TRUE(game_testing::waitForPhase(*game, level::gGame::Phase::Finished)) << levelId;
        EXPECT_TRUE(game->victory()) << levelId;
        readResult(game->endPanel());
        ++games;
        press(QStringLiteral("LEVEL_%1").arg(levelId), "menu::Treasures");
    }

    void playBoss(int bossId) {
        press(QStringLiteral("BOSS_%1").arg(bossId), "boss::gBoss");
        auto* game = qobject_cast<boss::gBoss*>(screen());
        ASSERT_TRUE(game);
        ASSERT_TRUE(game_testing::waitForPhase(*game, boss::gBoss::Phase::Playing)) << bossId;
        game_testing::BossPlayer player(*game, service());
        ASSERT_TRUE(player.play().empty()) << bossId;
        if (bossId == boss::gBoss::lastBoss) {
            ASSERT_TRUE(waitFor([&] { return screenClass() == "menu::TheEnd"; }, 10000));
            return;
        }
        ASSERT_TRUE(game_testing::waitForPhase(*game, boss::gBoss::Phase::Finished)) << bossId;
        EXPECT_TRUE(game->won()) << bossId;
        readResult(game->endPanel());
        press(QStringLiteral("LEVELS"), "menu::Levels");
    }

    testing_support::ScopedDataHome home;
    testing_support::ProgramCopy program;
    console::Capture console;
    std::unique_ptr<cindermoor::Start> window;
    long long shownScore = 0;
    long long shownTime = 0;
    int games = 0;
};

} // namespace

TEST_F(Campaign, EveryLevelAndEveryBossToTheEnd) {
    QElapsedTimer clock;
    clock.start();

    // A new player, made in the profile screens.
    ASSERT_NO_FATAL_FAILURE(press(QStringLiteral("MAIN"), "menu::Main"));
    ASSERT_NO_FATAL_FAILURE(press(QStringLiteral("LEVELS"), "menu::Profiles"));
    ASSERT_NO_FATAL_FAILURE(press(QStringLiteral("PLAYER1"), "menu::Profile"));
    auto* field = screen()->findChild<items::gTextFld*>();
    ASSERT_TRUE(field);
    field->setFocus();
    QTest::keyClicks(field, QStringLiteral("Hero"));
    // Untimed play: a won game ends without counting up its time bonus.
    click(testing_support::findByAction(screen(), QStringLiteral("TIMED")));
    press(QStringLiteral("LOGIN1"), "menu::Story");
    press(QStringLiteral("LEVELS"), "menu::Levels");

    for (int id = 1; id <= 80; ++id) {
        ASSERT_NO_FATAL_FAILURE(press(QStringLiteral("LEVEL_%1").arg(id), "menu::Treasures"));
        // The chests in the order the player's lists put them.
        QStringList chests;
        for (auto* l : screen()->findChildren<items::gLabel*>())
            if (l->objectName().startsWith(QLatin1String("CHEST_")))
                chests << l->objectName();
        ASSERT_EQ(chests.size(), 3) << id;
        for (const QString& chest : chests) {
            ASSERT_NO_FATAL_FAILURE(playChest(chest, id));
        }
        press(QStringLiteral("LEVELS"), "menu::Levels");
        if (id % 10 == 0) {
            ASSERT_NO_FATAL_FAILURE(playBoss(id));
        }
    }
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
        EXPECT_EQ(service().dao->getPuzzlePieces(1, QStringLiteral("reactor%1").arg(w)).size(), 25) << w;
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
