// Every level's binary puzzle, played to a win through the real screen by a player
// who knows only the rules of the puzzle and the cells shown.

#include "layout/games/GameTestSupport.h"

#include <gtest/gtest.h>

namespace {

using Phase = level::gGame::Phase;

TEST(AllBinaryLevelsTest, EveryLevelHasOneRuleSolutionAndItWins) {
    game_testing::GameWorld world(1);
    world.set("timed", "0");
    world.storeSwitches();
    int levels = 0;
    for (const auto& row : world.service->dao->getLevels()) {
        const int id = row.get(QStringLiteral("LVL_ID")).toInt();
        auto lvl = world.level(id);
        binary::gBinary game(*world.service, lvl);
        ASSERT_TRUE(game_testing::waitForPhase(game, Phase::Playing)) << "level " << id;
        int solutions = 0;
        EXPECT_TRUE(game_testing::playBinary(game, &solutions)) << "level " << id;
        EXPECT_EQ(solutions, 1) << "level " << id;
        EXPECT_EQ(game.phase(), Phase::Ending) << "level " << id;
        EXPECT_TRUE(game.victory()) << "level " << id;
        EXPECT_TRUE(game_testing::waitForPhase(game, Phase::Finished)) << "level " << id;
        ++levels;
    }
    EXPECT_EQ(levels, 80);
}

} // namespace
