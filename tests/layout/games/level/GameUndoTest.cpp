// The binary, pipes and boss screens take moves back with Ctrl+Z and their UNDO button,
// and make them again with Ctrl+Shift+Z, Ctrl+Y and REDO; the match game has none.

#include "layout/games/GameTestSupport.h"
#include "layout/games/boss/gBoss.h"
#include "layout/games/match/gMatch.h"
#include "rules/level/gBoss.h"

#include <gtest/gtest.h>

namespace {

// Kept as an int so that joining it with a key gives a plain int, the form in which keyPressed
// takes key and modifiers together.
constexpr int ctrl = Qt::ControlModifier;

class GameUndoTest : public ::testing::Test {
protected:
    game_testing::GameWorld world{1000};
};

TEST_F(GameUndoTest, KeysAndButtonsTakeTheBinaryMovesBackAndForth) {
    binary::gBinary game(*world.service, world.level(1));
    EXPECT_TRUE(game.undoButton()->isHidden()); // not before the board shows
    // Refused while the countdown runs, as the buttons are hidden then too.
    EXPECT_FALSE(game.keyPressed(ctrl | Qt::Key_Z));
    game_testing::countDown(game);
    ASSERT_FALSE(game.undoButton()->isHidden());
    ASSERT_FALSE(game.redoButton()->isHidden());

    binary::bButton* cell = game.button(0, 2);
    // An empty cell holds -1, and each click moves it on: -1, 0, 1. That leaves two moves to take
    // back.
    game_testing::click(cell);
    game_testing::click(cell);
    ASSERT_EQ(cell->value(), 1);
    const int score = game.score();
    // Each step names the value the cell must show after it. From 1, two undos give 0 and -1, two
    // redos 0 and 1, and a last undo and redo 0 and 1 again, so every key and button is used on
    // the same history.
    const struct {
        std::function<void()> act;
        int value;
    } steps[] = {
        {[&] { EXPECT_TRUE(game.keyPressed(ctrl | Qt::Key_Z)); }, 0},
        {[&] { game_testing::click(game.undoButton()); }, -1},
        {[&] { EXPECT_TRUE(game.keyPressed(ctrl | Qt::Key_Y)); }, 0},
        {[&] { EXPECT_TRUE(game.keyPressed(ctrl | Qt::ShiftModifier | Qt::Key_Z)); }, 1},
        {[&] { game_testing::click(game.undoButton()); }, 0},
        {[&] { game_testing::click(game.redoButton()); }, 1},
    };
    for (const auto& s : steps) {
        s.act();
        EXPECT_EQ(cell->value(), s.value);
    }
    // Three undos and three redos end on the same board, and the score must end where it began.
    EXPECT_EQ(game.score(), score);
}

TEST_F(GameUndoTest, TheButtonsStandInTheColumnAboveHelpAndGoAtTheEnd) {
    for (bool fullScreen : {false, true}) {
        // Set before the game is built, so that the screen is laid out for that mode.
        world.service->fullScreen = fullScreen;
        pipes::gPipes game(*world.service, world.level(1));
        game_testing::countDown(game);
        const QRect undo = game.undoButton()->geometry(), redo = game.redoButton()->geometry(),
                    help = game.helpButton()->geometry();
        EXPECT_EQ(undo.x(), help.x());
        EXPECT_EQ(redo.x(), help.x());
        EXPECT_LT(undo.bottom(), redo.top());
        EXPECT_LT(redo.bottom(), help.top());
        EXPECT_FALSE(redo.intersects(game.board()->geometry()));

        const int code = game.button(0, 0)->code();
        // The right button turns the pipe. The check after it makes sure that there is a move for
        // the undo to take back.
        game_testing::click(game.button(0, 0), Qt::RightButton);
        ASSERT_NE(game.button(0, 0)->code(), code);
        EXPECT_TRUE(game.keyPressed(ctrl | Qt::Key_Z));
        EXPECT_EQ(game.button(0, 0)->code(), code);

        game_testing::playOut(game);
        EXPECT_TRUE(game.undoButton()->isHidden());
    }
}

TEST_F(GameUndoTest, TheBossTakesASlideBackAsASlideAndTheMatchGameHasNoUndo) {
    boss::gBoss boss(*world.service, world.service->dao->getBoss(10), false,
                     QStringLiteral("BOSS_10"));
    game_testing::countDown(boss);
    // A copy, so it keeps the opening board while the game's own grid changes.
    const boss::Grid before = boss.grid();
    const int score = boss.score();
    // Right is tried only if Left slid nothing, so exactly one slide is made and paid for,
    // whichever way the board allows.
    ASSERT_TRUE(boss.keyPressed(Qt::Key_Left) || boss.keyPressed(Qt::Key_Right));
    EXPECT_EQ(boss.score(), score - play::BossSession::pressCost);
    EXPECT_TRUE(boss.keyPressed(ctrl | Qt::Key_Z));
    // Taking a slide back is itself a paid slide: one pressCost for the move, a second for the
    // undo and a third for the redo below.
    EXPECT_EQ(boss.score(), score - 2 * play::BossSession::pressCost);
    for (int a = 0; a < boss::Grid::bossSize; ++a)
        for (int b = 0; b < boss::Grid::bossSize; ++b)
            EXPECT_EQ(boss.grid().at(a, b), before.at(a, b));
    game_testing::click(boss.redoButton());
    EXPECT_EQ(boss.score(), score - 3 * play::BossSession::pressCost);

    match::gMatch game(*world.service, world.level(1));
    game_testing::countDown(game);
    // There is no button at all here, unlike the other games before their start, where it exists
    // but is hidden.
    EXPECT_EQ(game.undoButton(), nullptr);
    EXPECT_FALSE(game.keyPressed(ctrl | Qt::Key_Z));
}

} // namespace
