// Every level game plays by keyboard: the arrows move a cursor over the board, Enter and
// Space press its cell as the left button does, Backspace as the right one.

#include "layout/games/GameTestSupport.h"
#include "layout/games/level/BoardCursor.h"
#include "layout/games/match/bButton.h"
#include "layout/games/match/gMatch.h"

#include <gtest/gtest.h>

namespace {

using Phase = level::gGame::Phase;

// Walks the cursor from where it is to the cell by arrow keys alone.
void walkTo(level::gGame& game, int cell) {
    const level::BoardCursor& cursor = *game.cursor();
    const int n = cursor.columns();
    const auto walk = [&](auto away, int less, int more) {
        while (away() != 0 && game.keyPressed(away() < 0 ? less : more)) {
        }
    };
    walk([&] { return cursor.cell() / n - cell / n; }, Qt::Key_Down, Qt::Key_Up);
    walk([&] { return cursor.cell() % n - cell % n; }, Qt::Key_Right, Qt::Key_Left);
    ASSERT_EQ(cursor.cell(), cell);
}

class KeyboardPlayTest : public ::testing::Test {
protected:
    game_testing::GameWorld world{1000};
};

TEST_F(KeyboardPlayTest, TheTileGamesAreWonByKeysAlone) {
    const auto lvl = world.level(1);
    for (int game : {1, 2}) {
        SCOPED_TRACE(game);
        std::unique_ptr<level::gBoardGame> screen;
        if (game == 1)
            screen = std::make_unique<binary::gBinary>(*world.service, lvl);
        else
            screen = std::make_unique<pipes::gPipes>(*world.service, lvl);
        EXPECT_FALSE(screen->keyPressed(Qt::Key_Right)); // the board is not shown yet
        game_testing::countDown(*screen);
        ASSERT_TRUE(screen->cursor()->isHidden()); // until the keys are used
        const play::TileBoard& tiles = screen->tileSession().board();
        // The binary cells take Enter and Space alike; the pipes turn back with Backspace.
        const std::vector<int> keys = game == 1 ? std::vector<int>{Qt::Key_Return, Qt::Key_Space}
                                                : std::vector<int>{Qt::Key_Backspace};
        for (int cell = 0; cell < tiles.cellCount() && screen->phase() == Phase::Playing; ++cell) {
            walkTo(*screen, cell);
            for (int i = 0; i < 8 && !tiles.right(cell); ++i)
                screen->keyPressed(keys[static_cast<size_t>(i) % keys.size()]);
            if (cell > 0 && screen->phase() == Phase::Playing) {
                EXPECT_FALSE(screen->cursor()->isHidden());
            }
        }
        EXPECT_TRUE(screen->victory());
        EXPECT_TRUE(screen->cursor()->isHidden()); // nothing left to press
    }
}

TEST_F(KeyboardPlayTest, TheMatchGameFlipsWithEnterAndTheMouseTakesTheCursorAlong) {
    match::gMatch game(*world.service, world.level(1));
    game_testing::countDown(game);
    const match::Pairs& pairs = game.matchSession().pairs();
    for (int i = 0; i < pairs.size() && game.phase() == Phase::Playing; ++i) {
        if (pairs.paired(i))
            continue;
        int j = i + 1;
        while (pairs.value(j) != pairs.value(i))
            ++j;
        for (int cell : {i, j}) {
            walkTo(game, cell);
            game.keyPressed(Qt::Key_Enter);
            EXPECT_TRUE(game.tiles()[static_cast<size_t>(cell)]->faceUp());
        }
        if (game.phase() == Phase::Playing)
            game.advance(play::MatchSession::lookAgainMillis);
    }
    EXPECT_TRUE(game.victory());

    // A click on a tile moves the cursor there and hides it until the next key.
    match::gMatch again(*world.service, world.level(1));
    game_testing::countDown(again);
    again.keyPressed(Qt::Key_Down);
    ASSERT_FALSE(again.cursor()->isHidden());
    game_testing::click(again.tiles()[5]);
    EXPECT_TRUE(again.cursor()->isHidden());
    EXPECT_EQ(again.cursor()->cell(), 5);
    again.keyPressed(Qt::Key_Right);
    EXPECT_EQ(again.cursor()->cell(), 6);
    EXPECT_FALSE(again.cursor()->isHidden());
}

TEST_F(KeyboardPlayTest, TheCursorStaysOnTheBoardAndWaitsWhilePaused) {
    binary::gBinary game(*world.service, world.level(1));
    game_testing::countDown(game);
    const int n = game.level().cols;
    for (int i = 0; i < n + 2; ++i) {
        game.keyPressed(Qt::Key_Up);
        game.keyPressed(Qt::Key_Left);
    }
    EXPECT_EQ(game.cursor()->cell(), 0);
    for (int i = 0; i < n + 2; ++i) {
        game.keyPressed(Qt::Key_Down);
        game.keyPressed(Qt::Key_Right);
    }
    EXPECT_EQ(game.cursor()->cell(), n * n - 1);
    // It frames its cell on the board, over the tiles.
    const QRect framed = game.tile(n * n - 1)->geometry();
    EXPECT_EQ(game.cursor()->parentWidget(), game.board());
    EXPECT_TRUE(game.cursor()->geometry().contains(framed));

    game.pause();
    EXPECT_FALSE(game.keyPressed(Qt::Key_Up));
    EXPECT_FALSE(game.keyPressed(Qt::Key_Return));
    EXPECT_EQ(game.cursor()->cell(), n * n - 1);
}

} // namespace
