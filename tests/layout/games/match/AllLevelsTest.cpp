// Every level's memory board played to a win through the real screen by a player who
// sees only the turned pictures and forgets none of them.

#include "layout/games/match/MatchPlayer.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <iostream>

namespace {

using Phase = level::gGame::Phase;

TEST(MatchAllLevels, EveryBoardCanBeCleared) {
    game_testing::GameWorld world(1);
    QElapsedTimer t;
    t.start();
    for (int id = 1; id <= 80; ++id) {
        // Untimed, so a win ends at once; the end panel reloads the stored profile.
        world.set("timed", "0");
        auto lvl = world.level(id);
        ASSERT_NE(lvl, nullptr) << id;
        match::gMatch game(*world.service, lvl);
        ASSERT_TRUE(game_testing::waitForPhase(game, Phase::Playing)) << id;
        // The pause is part of the rules, not of this test: it runs, but at once.
        game_testing::lookAgainPause(game)->setInterval(0);
        game_testing::MatchPlayer player(game);
        ASSERT_TRUE(player.playUntil(0)) << id;
        EXPECT_EQ(game.remaining(), 0) << id;
        EXPECT_TRUE(game.victory()) << id;
        EXPECT_EQ(game.score(), lvl->rows * lvl->cols / 2 * match::gMatch::pairPoints) << id;
        ASSERT_TRUE(game_testing::waitForPhase(game, Phase::Finished)) << id;
        EXPECT_NE(game.endPanel(), nullptr) << id;
    }
    std::cout << "80 match boards cleared in " << t.elapsed() << " ms\n";
}

} // namespace
