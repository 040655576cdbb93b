// Every boss's picture slid home through the real screen, by a player who reads the
// pieces off the board.

#include "layout/games/boss/BossPlayer.h"
#include "layout/games/level/gEnd.h"
#include "layout/items/gLabel.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <iostream>

namespace {

using Phase = level::gGame::Phase;

TEST(BossAllBosses, EveryPictureCanBeSlidHome) {
    game_testing::GameWorld world;
    QElapsedTimer t;
    t.start();
    for (int id = 10; id <= 80; id += 10) {
        // The result panel reloads the stored profile: the switch is set for each game.
        world.set("timed", "1");
        auto record = world.service->dao->getBoss(id);
        ASSERT_NE(record, nullptr) << id;
        boss::gBoss game(*world.service, record, false, "BOSS_" + QString::number(id));
        game_testing::countDown(game);
        ASSERT_EQ(game.phase(), Phase::Playing) << id;
        game_testing::BossPlayer player(game, *world.service);
        const auto presses = player.plan();
        ASSERT_FALSE(presses.empty()) << id;
        player.play();
        ASSERT_EQ(game.phase(), Phase::Ending) << id;
        EXPECT_TRUE(game.won()) << id;
        // What the player sees is the picture, every piece at home.
        const auto seen = player.seen();
        ASSERT_TRUE(seen.has_value()) << id;
        for (int i = 0; i < 25; ++i)
            EXPECT_EQ((*seen)[i / 5][i % 5], i) << id;
        EXPECT_EQ(game.scoreValue()->text(),
                  services::AppService::formatNumber(play::BossSession::startScore -
                                                     play::BossSession::pressCost *
                                                         static_cast<int>(presses.size())))
            << id;
        game_testing::playOut(game);
        ASSERT_EQ(game.phase(), Phase::Finished) << id;
        ASSERT_NE(game.endPanel(), nullptr) << id;
        // After the last boss the end screen follows instead of the panel.
        EXPECT_EQ(game.endPanel()->isHidden(), id == boss::gBoss::lastBoss) << id;
        std::cout << "boss " << id << ": " << presses.size() << " presses\n";
    }
    EXPECT_EQ(world.navigation.actions, QStringList{"THEEND"});
    EXPECT_EQ(world.service->profile.value("boss"), "1,1,1,1,1,1,1,1");
    std::cout << "8 bosses beaten in " << t.elapsed() << " ms\n";
}

} // namespace
