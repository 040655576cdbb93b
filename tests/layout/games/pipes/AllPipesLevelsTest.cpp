// Every level's pipes board, played to a win through the real screen by a player who
// connects the pipes shown without a leak.

#include "layout/games/GameTestSupport.h"
#include "layout/games/level/gEnd.h"
#include "rules/pipes/PipesBoard.h"

#include <gtest/gtest.h>

namespace {

using Phase = level::gGame::Phase;

TEST(AllPipesLevelsTest, EveryBoardHasOneLeakFreeOrientationAndItWins) {
    game_testing::GameWorld world;
    world.set("timed", "0");
    world.storeSwitches();
    int levels = 0;
    for (const auto& row : world.service->dao->getLevels()) {
        const int id = row.get(QStringLiteral("LVL_ID")).toInt();
        SCOPED_TRACE(id);
        pipes::gPipes game(*world.service, world.level(id));
        game_testing::countDown(game);
        ASSERT_EQ(game.phase(), Phase::Playing);
        // What the player is shown first: only crosses and straights may be in place.
        for (level::bTile* t : game.tiles()) {
            const int cell = t->cell();
            EXPECT_TRUE(game.pipesBoard().solutionValue(cell) <= 2 ||
                        !game.pipesBoard().right(cell))
                << "cell " << cell;
        }
        int solutions = 0;
        EXPECT_TRUE(game_testing::playPipes(game, &solutions));
        EXPECT_EQ(solutions, 1);
        ASSERT_EQ(game.phase(), Phase::Ending);
        EXPECT_TRUE(game.victory());
        for (level::bTile* t : game.tiles())
            EXPECT_EQ(t->borderColour(), level::tileColours::green) << "cell " << t->cell();
        game_testing::playOut(game);
        ASSERT_EQ(game.phase(), Phase::Finished);
        ASSERT_NE(game.endPanel(), nullptr);
        EXPECT_TRUE(game.endPanel()->result().won);
        ++levels;
    }
    EXPECT_EQ(levels, 80);
}

} // namespace
