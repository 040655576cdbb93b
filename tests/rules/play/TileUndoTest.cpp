// Undo and redo of the player's moves in the binary puzzle and the pipes game.

#include "RulesFixtures.h"

#include <gtest/gtest.h>

namespace {

using namespace rules_testing;

// One step of a script: a press (left or right) on a cell, an undo or a redo.
struct Step {
    char op; // 'L', 'R' (presses), 'u' (undo), 'r' (redo)
    int cell = 0;
};

std::unique_ptr<play::TileSession> playing(int gameNumber) {
    auto s = gameNumber == 1 ? binarySession() : pipesSession();
    startPlay(*s);
    return s;
}

std::vector<int> valuesAfter(int gameNumber, const std::vector<Step>& script) {
    auto s = playing(gameNumber);
    const int score = s->score();
    for (const Step& step : script) {
        if (step.op == 'u')
            s->undo();
        else if (step.op == 'r')
            s->redo();
        else
            s->release(step.cell, step.op == 'L' ? Qt::LeftButton : Qt::RightButton);
    }
    EXPECT_EQ(s->score(), score); // neither a move nor its undo earns or costs
    return gameNumber == 1 ? valuesOf<binary::BinaryBoard>(*s) : valuesOf<pipes::PipesBoard>(*s);
}

TEST(TileUndo, UndoAndRedoLeaveTheBoardAsTheMovesThatStillCountWould) {
    // Cells 2, 4 and 8 of the first level's binary board are open; every pipes cell turns.
    const struct {
        const char* what;
        int game;
        std::vector<Step> script;
        std::vector<Step> sameAs;
    } cases[] = {
        {"undo, latest first", 1, {{'L', 2}, {'L', 2}, {'L', 4}, {'u'}, {'u'}}, {{'L', 2}}},
        {"undo back to the start", 1, {{'L', 2}, {'L', 4}, {'u'}, {'u'}, {'u'}, {'u'}}, {}},
        {"redo in order",
         1,
         {{'L', 2}, {'L', 2}, {'L', 4}, {'u'}, {'u'}, {'u'}, {'r'}, {'r'}},
         {{'L', 2}, {'L', 2}}},
        {"redo beyond the undone does nothing",
         1,
         {{'L', 2}, {'u'}, {'r'}, {'r'}, {'r'}},
         {{'L', 2}}},
        {"nothing to redo without an undo", 1, {{'L', 2}, {'r'}}, {{'L', 2}}},
        {"a new move drops what was undone",
         1,
         {{'L', 2}, {'L', 4}, {'u'}, {'L', 8}, {'r'}},
         {{'L', 2}, {'L', 8}}},
        {"a given cell takes no move to undo", 1, {{'L', 2}, {'L', 0}, {'u'}}, {}},
        {"right turns and left turns",
         2,
         {{'L', 5}, {'R', 5}, {'R', 5}, {'L', 6}, {'u'}, {'u'}},
         {{'L', 5}, {'R', 5}}},
        {"a pipes redo turns the same way again",
         2,
         {{'R', 9}, {'R', 9}, {'u'}, {'u'}, {'r'}},
         {{'R', 9}}},
        {"unlimited",
         2,
         {{'L', 1},
          {'L', 2},
          {'L', 3},
          {'L', 4},
          {'L', 5},
          {'L', 6},
          {'L', 7},
          {'u'},
          {'u'},
          {'u'},
          {'u'},
          {'u'},
          {'u'},
          {'u'}},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(valuesAfter(c.game, c.script), valuesAfter(c.game, c.sameAs));
    }
}

TEST(TileUndo, ACollectedBonusIsNoMoveAndKeepsItsPoints) {
    auto s = playing(1);
    s->release(2, Qt::LeftButton);
    s->placeBonus(4, play::Bonus::Coin);
    s->release(4, Qt::LeftButton); // collects the coin; the cell stays open
    const int score = s->score();
    s->undo(); // takes back the move on cell 2, not the coin
    EXPECT_EQ(s->board().value(2), -1);
    EXPECT_EQ(s->board().value(4), -1);
    EXPECT_EQ(s->score(), score);
    EXPECT_FALSE(s->canUndo());
}

TEST(TileUndo, WhatAHintOrADisturbanceChangedIsNotTakenBack) {
    // Every open cell is played once but one, which goes round to empty again: the hint
    // can only fill that one, over three moves of the player's own there.
    auto s = binarySession({/*hints*/ true});
    startPlay(*s);
    const std::vector<int> start = valuesOf<binary::BinaryBoard>(*s);
    int kept = -1;
    for (int cell = 0; cell < s->board().cellCount(); ++cell) {
        if (start[cell] != -1)
            continue;
        if (kept < 0) {
            kept = cell;
            for (int i = 0; i < 3; ++i)
                s->release(cell, Qt::LeftButton);
        } else {
            s->release(cell, Qt::LeftButton);
        }
    }
    ASSERT_EQ(s->board().value(kept), -1);
    s->useHint();
    const int revealed = s->board().value(kept);
    ASSERT_NE(revealed, -1);
    while (s->canUndo())
        s->undo();
    EXPECT_EQ(s->board().value(kept), revealed);
    std::vector<int> expected = start;
    expected[kept] = revealed;
    EXPECT_EQ(valuesOf<binary::BinaryBoard>(*s), expected);
    while (s->canRedo())
        s->redo();
    EXPECT_EQ(s->board().value(kept), revealed);

    // A disturbance on a pipes board where every tile has been turned once.
    auto p = playing(2);
    const std::vector<int> dealt = valuesOf<pipes::PipesBoard>(*p);
    for (int cell = 0; cell < p->board().cellCount(); ++cell)
        p->release(cell, Qt::LeftButton);
    p->disturb();
    int disturbed = -1;
    for (int cell = 0; cell < p->board().cellCount(); ++cell)
        if (p->mark(cell) == play::Mark::Disturbed)
            disturbed = cell;
    ASSERT_GE(disturbed, 0);
    const int left = p->board().value(disturbed);
    while (p->canUndo())
        p->undo();
    std::vector<int> expectedPipes = dealt;
    expectedPipes[disturbed] = left;
    EXPECT_EQ(valuesOf<pipes::PipesBoard>(*p), expectedPipes);
}

TEST(TileUndo, NothingIsUndoneWhilePausedOrOnceTheGameIsOver) {
    auto s = playing(1);
    s->release(2, Qt::LeftButton);
    s->pause();
    s->undo();
    EXPECT_EQ(s->board().value(2), 0);
    s->resume();
    s->undo();
    EXPECT_EQ(s->board().value(2), -1);
    s->redo();
    runOut(*s); // the clock runs out
    ASSERT_FALSE(s->inPlay());
    s->undo();
    EXPECT_EQ(s->board().value(2), 0);
}

} // namespace
