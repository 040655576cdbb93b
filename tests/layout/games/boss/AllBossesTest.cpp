// Every boss's picture slid home through the real screen, by a player who reads the
// pieces off the board.

#include "layout/games/boss/BossPlayer.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <iostream>

namespace {

using Phase = boss::gBoss::Phase;

TEST(BossAllBosses, EveryPictureCanBeSlidHome) {
    game_testing::GameWorld world(1);
    QElapsedTimer t;
    t.start();
    for (int id = 10; id <= 80; id += 10) {
        // Untimed, so a win ends at once; the end panel reloads the stored profile.
        world.set("timed", "0");
        auto record = world.service->dao->getBoss(id);
        boss::gBoss game(*world.service, record, false, "BOSS_" + QString::number(id));
        ASSERT_TRUE(game_testing::waitForPhase(game, Phase::Playing)) << id;
        game_testing::BossPlayer player(game, *world.service);
        const auto presses = player.plan();
        ASSERT_FALSE(presses.empty()) << id;
        player.play();
        EXPECT_TRUE(game.won()) << id;
        EXPECT_TRUE(game.grid().isSolved()) << id;
        EXPECT_EQ(game.score(), boss::gBoss::startScore -
                                    boss::gBoss::pressCost * static_cast<int>(presses.size()))
            << id;
        ASSERT_TRUE(game_testing::waitForPhase(game, Phase::Finished)) << id;
        ASSERT_NE(game.endPanel(), nullptr) << id;
        EXPECT_EQ(game.endPanel()->isHidden(), id == boss::gBoss::lastBoss) << id;
        std::cout << "boss " << id << ": " << presses.size() << " presses\n";
    }
    EXPECT_EQ(world.navigation.actions, QStringList{"THEEND"});
    EXPECT_EQ(world.service->profile.value("boss"), "1,1,1,1,1,1,1,1");
    std::cout << "8 bosses beaten in " << t.elapsed() << " ms\n";
}

} // namespace
