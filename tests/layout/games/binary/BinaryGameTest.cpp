#include "layout/games/GameTestSupport.h"
#include "layout/games/binary/BinaryRules.h"
#include "layout/games/binary/board/Grid.h"
#include "layout/games/level/BoardList.h"
#include "layout/items/gDialog.h"
#include "layout/items/gTextZone.h"

#include <gtest/gtest.h>

namespace {

using binary::bButton;
using binary::gBinary;
using game_testing::GameWorld;
using level::Bonus;
using Phase = level::gGame::Phase;
namespace colours = level::tileColours;

class BinaryGameTest : public ::testing::Test {
protected:
    std::unique_ptr<gBinary> playing(std::shared_ptr<level::gLevel> l = nullptr, int speed = 5) {
        world.service->speed = speed;
        auto game = std::make_unique<gBinary>(*world.service, l ? l : lvl);
        game->seed(5);
        EXPECT_TRUE(game_testing::waitForPhase(*game, Phase::Playing));
        return game;
    }
    static std::vector<bButton*> cells(const gBinary& game, const std::function<bool(bButton*)>& which) {
        std::vector<bButton*> found;
        for (level::bTile* t : game.tiles())
            if (which(static_cast<bButton*>(t)))
                found.push_back(static_cast<bButton*>(t));
        return found;
    }
    static std::vector<bButton*> freeEmpty(const gBinary& game) {
        return cells(game, [](bButton* b) { return !b->given() && b->value() == -1; });
    }

    GameWorld world;
    std::shared_ptr<level::gLevel> lvl = world.level(1);
};

TEST(BinaryRulesTest, PlayCyclesAndDesignToggles) {
    EXPECT_EQ(binary::BinaryRules::next(-1), 0);
    EXPECT_EQ(binary::BinaryRules::next(0), 1);
    EXPECT_EQ(binary::BinaryRules::next(1), -1);
    EXPECT_EQ(binary::BinaryRules::designToggle(-1, 1), 1);
    EXPECT_EQ(binary::BinaryRules::designToggle(-1, 0), 0);
    EXPECT_EQ(binary::BinaryRules::designToggle(0, 1), -1);
    EXPECT_EQ(binary::BinaryRules::designToggle(1, 1), -1);
}

TEST_F(BinaryGameTest, BoardOfLevelOne) {
    auto game = playing();
    EXPECT_EQ(game->tileSide(), 60);
    EXPECT_EQ(game->board()->geometry(), QRect(-15 + lvl->gridX, 60 + lvl->gridY, 512, 512));
    EXPECT_EQ(game->board()->objectName(), QStringLiteral("board"));
    EXPECT_EQ(game->button(0, 1)->geometry(), QRect(2 + 64, 2, 60, 60));
    EXPECT_EQ(cells(*game, [](bButton* b) { return b->given(); }).size(), 34u);
    EXPECT_EQ(freeEmpty(*game).size(), 30u);
}

TEST_F(BinaryGameTest, GivenCellsStayAndFreeCellsCycleBackToEmpty) {
    auto game = playing();
    bButton* given = game->button(0, 0);
    ASSERT_TRUE(given->given());
    const int value = given->value();
    game_testing::click(given);
    EXPECT_EQ(given->value(), value);
    EXPECT_EQ(game->playerBoard().nodes[0][0].value, value);

    bButton* free = game->button(0, 2);
    ASSERT_FALSE(free->given());
    std::vector<int> seen;
    for (int i = 0; i < 3; ++i) {
        game_testing::click(free);
        seen.push_back(free->value());
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, -1}));
    EXPECT_EQ(game->playerBoard().nodes[0][2].value, -1);
    // Right and left buttons do the same.
    game_testing::click(free, Qt::RightButton);
    EXPECT_EQ(free->value(), 0);
}

TEST_F(BinaryGameTest, ACoinIsCollectedInsteadOfTheMove) {
    auto game = playing(nullptr, 50);
    bButton* free = game->button(0, 2);
    game_testing::click(free);
    ASSERT_EQ(free->value(), 0);
    free->placeBonus(Bonus::Coin);
    game_testing::click(free);
    EXPECT_EQ(free->value(), 0);
    EXPECT_EQ(game->score(), 15);
    EXPECT_EQ(free->bonus(), Bonus::None);
    game_testing::click(free);
    EXPECT_EQ(free->value(), 1);
}

TEST_F(BinaryGameTest, OnlyTheStoredSolutionWins) {
    // A 4 x 4 board without givens has several rule-keeping fillings.
    QMap<QString, QString> row;
    row.insert("LVL_ID", "1");
    row.insert("LVL_SKIN", "reactor1");
    row.insert("LVL_DIM", "4");
    row.insert("NBR", "0");
    row.insert("GRID_X", "380");
    row.insert("GRID_Y", "20");
    row.insert("GRID_P", "0");
    row.insert("GRID_T", "0");
    row.insert("BIN_DATA", "-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1");
    row.insert("BIN_SOLUTION", "0,1,0,1,1,0,1,0,0,1,1,0,1,0,0,1");
    row.insert("PIP_SOLUTION", lvl->pipSolution);
    auto small = std::make_shared<level::gLevel>(1, row);
    auto game = playing(small);
    const int other[16] = {1, 0, 1, 0, 0, 1, 0, 1, 1, 0, 0, 1, 0, 1, 1, 0};
    for (int i = 0; i < 16; ++i) {
        bButton* b = game->button(i / 4, i % 4);
        game_testing::clickUntil([b] { return b->value(); }, b, other[i]);
    }
    EXPECT_EQ(game->playerBoard().toCsv(), QStringLiteral("1,0,1,0,0,1,0,1,1,0,0,1,0,1,1,0"));
    EXPECT_EQ(game->phase(), Phase::Playing);
    for (int i = 0; i < 16; ++i) {
        bButton* b = game->button(i / 4, i % 4);
        game_testing::clickUntil([b] { return b->value(); }, b, 1 - other[i]);
    }
    EXPECT_EQ(game->phase(), Phase::Ending);
    EXPECT_TRUE(game->victory());
}

TEST_F(BinaryGameTest, HintRevealsAnEmptyFreeCellAndNeverAWrongOne) {
    world.set("hints", "1");
    auto game = playing(nullptr, 50);
    // Fill every free cell wrongly but one.
    std::vector<bButton*> empty = freeEmpty(*game);
    bButton* last = empty.back();
    empty.pop_back();
    for (bButton* b : empty)
        game_testing::clickUntil([b] { return b->value(); }, b, 1 - b->solutionValue());

    QTest::mousePress(game->hintSlot(1), Qt::LeftButton);
    EXPECT_EQ(game->hintTokens(), 2);
    EXPECT_EQ(last->value(), last->solutionValue());
    EXPECT_EQ(last->borderColour(), colours::green);
    for (bButton* b : empty)
        EXPECT_NE(b->value(), b->solutionValue());

    // No empty free cell left: the hint keeps its token.
    QTest::mousePress(game->hintSlot(1), Qt::LeftButton);
    EXPECT_EQ(game->hintTokens(), 2);
    for (bButton* b : empty)
        EXPECT_NE(b->value(), b->solutionValue());
    // A revealed cell cannot be changed back by a hint, but the player may.
    game_testing::click(last);
    EXPECT_NE(last->value(), last->solutionValue());
}

TEST_F(BinaryGameTest, DisturbanceStrikesFreeCellsOnly) {
    lvl->number = 60;
    auto game = playing(nullptr, 50);
    for (int i = 0; i < 60; ++i)
        game->disturb();
    const auto amber = cells(*game, [](bButton* b) { return b->borderColour() == colours::amber; });
    ASSERT_GT(amber.size(), 10u);
    bool hitAnEmptyOne = false;
    for (bButton* b : amber) {
        EXPECT_FALSE(b->given());
        EXPECT_TRUE(b->value() == 0 || b->value() == 1);
        hitAnEmptyOne = hitAnEmptyOne || lvl->binData[b->y() / 64][b->x() / 64] == -1;
    }
    EXPECT_TRUE(hitAnEmptyOne);
    // The next press takes the amber frame off.
    game_testing::click(amber.front());
    EXPECT_EQ(amber.front()->borderColour(), colours::black);
}

TEST_F(BinaryGameTest, EndDisplayShowsTheSolutionFramedRightAndWrong) {
    auto game = playing();
    std::vector<bButton*> empty = freeEmpty(*game);
    ASSERT_GE(empty.size(), 3u);
    bButton* right = empty[0];
    bButton* wrong = empty[1];
    bButton* untouched = empty[2];
    game_testing::clickUntil([right] { return right->value(); }, right, right->solutionValue());
    game_testing::clickUntil([wrong] { return wrong->value(); }, wrong, 1 - wrong->solutionValue());
    // Test mode ends the game at the next press, solved or not.
    world.service->mode = 3;
    QTest::mousePress(game->button(0, 0), Qt::LeftButton);
    ASSERT_EQ(game->phase(), Phase::Ending);

    for (level::bTile* t : game->tiles()) {
        auto* b = static_cast<bButton*>(t);
        EXPECT_EQ(b->value(), b->solutionValue());
        if (b->given()) {
            EXPECT_EQ(b->borderColour(), colours::green);
        }
    }
    EXPECT_EQ(right->borderColour(), colours::green);
    EXPECT_EQ(wrong->borderColour(), colours::lightRed);
    EXPECT_EQ(untouched->borderColour(), colours::lightRed);
    // The player's own board is left as it was.
    EXPECT_EQ(game->playerBoard().nodes[wrong->y() / 64][wrong->x() / 64].value,
              1 - wrong->solutionValue());
    // Tiles take no more moves.
    const int shown = wrong->value();
    game_testing::click(wrong);
    EXPECT_EQ(wrong->value(), shown);
}

TEST_F(BinaryGameTest, ReviewShowsTheSolutionWithTheGivenCellsMarked) {
    lvl->gameStates.insert("1", "1");
    world.service->speed = 5;
    gBinary game(*world.service, lvl);
    const auto solution = lvl->binarySolutionGrid();
    for (int r = 0; r < lvl->rows; ++r) {
        for (int c = 0; c < lvl->cols; ++c) {
            bButton* b = game.button(r, c);
            EXPECT_EQ(b->value(), solution->nodes[r][c].value);
            EXPECT_EQ(b->given(), lvl->binData[r][c] != -1);
            EXPECT_EQ(b->borderColour(), colours::black);
            EXPECT_EQ(b->listener(), nullptr);
        }
    }
}

TEST_F(BinaryGameTest, DesignModeTogglesCellsAndSavesTheStartingBoard) {
    world.service->mode = 1;
    auto game = playing();
    EXPECT_TRUE(cells(*game, [](bButton* b) { return b->given(); }).empty());
    bButton* given = game->button(0, 0);
    ASSERT_NE(lvl->binData[0][0], -1);
    game_testing::click(given); // no longer given: it becomes empty
    EXPECT_EQ(given->value(), -1);
    bButton* empty = game->button(0, 2);
    ASSERT_EQ(lvl->binData[0][2], -1);
    game_testing::click(empty); // shows its solution value
    EXPECT_EQ(empty->value(), empty->solutionValue());
    game_testing::click(empty);
    game_testing::click(empty);
    EXPECT_EQ(empty->value(), empty->solutionValue());

    QTest::mousePress(game->saveButton(), Qt::LeftButton);
    EXPECT_EQ(game->saveButton()->textColor(), QColor(102, 255, 51));
    EXPECT_EQ(level::BoardList::encode(world.level(1)->binData), game->playerBoard().toCsv());
    auto* dialog = game->findChild<items::gDialog*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->isHidden());
    EXPECT_EQ(dialog->message()->text(), QStringLiteral("Saved !"));
    // A design game is never won.
    EXPECT_EQ(game->phase(), Phase::Playing);
}

} // namespace
