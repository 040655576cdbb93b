// Every level's pipes board, played to a win through the real screen by a player who
// connects the pipes shown without a leak.

#include "layout/games/GameTestSupport.h"

#include <gtest/gtest.h>

namespace {

using Phase = level::gGame::Phase;

TEST(AllPipesLevelsTest, EveryBoardHasOneLeakFreeOrientationAndItWins) {
    game_testing::GameWorld world(1);
    world.set("timed", "0");
    world.storeSwitches();
    int levels = 0;
    for (const auto& row : world.service->dao->getLevels()) {
        const int id = row.get(QStringLiteral("LVL_ID")).toInt();
        pipes::gPipes game(*world.service, world.level(id));
        ASSERT_TRUE(game_testing::waitForPhase(game, Phase::Playing)) << "level " << id;
        // Only crosses and straights may start in their place.
        for (level::bTile* t : game.tiles()) {
            auto* b = static_cast<pipes::bButton*>(t);
            EXPECT_TRUE(b->solutionCode() <= 2 || b->code() != b->solutionCode()) << "level " << id;
        }
        int solutions = 0;
        EXPECT_TRUE(game_testing::playPipes(game, &solutions)) << "level " << id;
        EXPECT_EQ(solutions, 1) << "level " << id;
        EXPECT_EQ(game.phase(), Phase::Ending) << "level " << id;
        EXPECT_TRUE(game.victory()) << "level " << id;
        EXPECT_TRUE(game_testing::waitForPhase(game, Phase::Finished)) << "level " << id;
        ++levels;
    }
    EXPECT_EQ(levels, 80);
}

} // namespace
