// Every level's memory board played to a win through the real screen by a player who
// sees only the turned pictures and forgets none of them.

#include "layout/games/level/gEnd.h"
#include "layout/games/match/MatchPlayer.h"
#include "layout/items/gLabel.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <iostream>

namespace {

using Phase = level::gGame::Phase;

TEST(MatchAllLevels, EveryBoardCanBeCleared) {
    game_testing::GameWorld world;
    QElapsedTimer t;
    t.start();
    for (int id = 1; id <= 80; ++id) {
        // The result panel reloads the stored profile: the switch is set for each game.
        world.set("timed", "1");
        auto lvl = world.level(id);
        ASSERT_NE(lvl, nullptr) << id;
        match::gMatch game(*world.service, lvl);
        game_testing::countDown(game);
        ASSERT_EQ(game.phase(), Phase::Playing) << id;
        game_testing::MatchPlayer player(game);
        ASSERT_TRUE(player.playUntil(0)) << id;
        ASSERT_EQ(game.phase(), Phase::Ending) << id;
        EXPECT_TRUE(game.victory()) << id;
        EXPECT_EQ(game.remaining(), 0) << id;
        EXPECT_EQ(game.scoreValue()->text(),
                  services::AppService::formatNumber(lvl->rows * lvl->cols / 2 *
                                                     play::MatchSession::pairPoints))
            << id;
        // Every tile shows its face at the end.
        for (const match::bButton* tile : game.tiles())
            EXPECT_TRUE(tile->faceUp() && tile->icon().has_value()) << id << " " << tile->index();
        game_testing::playOut(game);
        ASSERT_EQ(game.phase(), Phase::Finished) << id;
        ASSERT_NE(game.endPanel(), nullptr) << id;
        EXPECT_FALSE(game.endPanel()->isHidden()) << id;
    }
    std::cout << "80 match boards cleared in " << t.elapsed() << " ms\n";
}

} // namespace
