#include "layout/games/GameTestSupport.h"
#include "layout/games/pipes/board/Grid.h"
#include "layout/items/gDialog.h"
#include "layout/items/gTextZone.h"

#include <gtest/gtest.h>

namespace {

using game_testing::GameWorld;
using level::Bonus;
using pipes::bButton;
using pipes::gPipes;
using pipes::Turning;
using Phase = level::gGame::Phase;
namespace colours = level::tileColours;

int family(int code) {
    if (code == 0)
        return 0;
    if (code <= 2)
        return 1;
    if (code <= 6)
        return 2;
    return code <= 10 ? 3 : 4;
}

TEST(TurningTest, TheTurningTable) {
    struct Case {
        int from;
        int clockwise;
        int counter;
    };
    const Case cases[] = {{0, 0, 0},   {1, 2, 2},   {2, 1, 1},   {3, 4, 6},   {4, 5, 3},
                          {5, 6, 4},   {6, 3, 5},   {7, 8, 10},  {8, 9, 7},   {9, 10, 8},
                          {10, 7, 9},  {11, 12, 14}, {12, 13, 11}, {13, 14, 12}, {14, 11, 13}};
    for (const Case& c : cases) {
        EXPECT_EQ(Turning::turn(c.from, "LEFT"), c.clockwise) << c.from;
        EXPECT_EQ(Turning::turn(c.from, "RIGHT"), c.counter) << c.from;
        EXPECT_EQ(Turning::turn(c.from, ""), c.from);
        // Left then right, and four quarter turns, restore every tile.
        EXPECT_EQ(Turning::turn(Turning::turn(c.from, "LEFT"), "RIGHT"), c.from);
        int code = c.from;
        for (int i = 0; i < 4; ++i)
            code = Turning::turn(code, "LEFT");
        EXPECT_EQ(code, c.from);
    }
    EXPECT_EQ(Turning::turn(15, "LEFT"), 15);
    EXPECT_EQ(Turning::turn(-1, "RIGHT"), -1);
}

TEST(TurningTest, NextShapeGoesThroughTheFamilies) {
    const int expected[15] = {1, 3, 3, 7, 7, 7, 7, 11, 11, 11, 11, 0, 0, 0, 0};
    for (int code = 0; code < 15; ++code)
        EXPECT_EQ(Turning::nextShape(code), expected[code]) << code;
}

class PipesGameTest : public ::testing::Test {
protected:
    std::unique_ptr<gPipes> playing(int speed = 5) {
        world.service->speed = speed;
        auto game = std::make_unique<gPipes>(*world.service, lvl);
        game->seed(3);
        EXPECT_TRUE(game_testing::waitForPhase(*game, Phase::Playing));
        return game;
    }
    std::vector<bButton*> wrongTiles(const gPipes& game) const {
        std::vector<bButton*> found;
        for (level::bTile* t : game.tiles()) {
            auto* b = static_cast<bButton*>(t);
            if (b->code() != b->solutionCode())
                found.push_back(b);
        }
        return found;
    }
    bButton* firstOfFamily(const gPipes& game, int wanted) const {
        for (level::bTile* t : game.tiles()) {
            auto* b = static_cast<bButton*>(t);
            if (family(b->code()) == wanted)
                return b;
        }
        return nullptr;
    }

    GameWorld world;
    std::shared_ptr<level::gLevel> lvl = world.level(1);
};

TEST_F(PipesGameTest, AFreshBoardShowsNoBendTeeOrDeadEndInItsPlace) {
    for (int id : {1, 27, 80}) {
        lvl = world.level(id);
        world.service->speed = 5;
        gPipes game(*world.service, lvl);
        EXPECT_EQ(game.board()->geometry(), QRect(-15 + 383, 60 + 64, 490, 490));
        EXPECT_EQ(game.button(1, 2)->geometry(), QRect(2 * 49, 49, 49, 49));
        for (level::bTile* t : game.tiles()) {
            auto* b = static_cast<bButton*>(t);
            EXPECT_EQ(family(b->code()), family(b->solutionCode()));
            if (b->solutionCode() == 0) {
                EXPECT_EQ(b->code(), 0);
            } else if (b->solutionCode() >= 3) {
                EXPECT_NE(b->code(), b->solutionCode()) << "level " << id;
            }
        }
    }
}

TEST_F(PipesGameTest, LeftTurnsClockwiseAndRightTurnsBack) {
    auto game = playing(50);
    bButton* bend = firstOfFamily(*game, 2);
    ASSERT_NE(bend, nullptr);
    const int start = bend->code();
    game_testing::click(bend);
    EXPECT_EQ(bend->code(), Turning::clockwise(start));
    game_testing::click(bend, Qt::RightButton);
    EXPECT_EQ(bend->code(), start);
    for (int i = 0; i < 4; ++i)
        game_testing::click(bend);
    EXPECT_EQ(bend->code(), start);
    if (bButton* cross = firstOfFamily(*game, 0)) {
        game_testing::click(cross);
        game_testing::click(cross, Qt::RightButton);
        EXPECT_EQ(cross->code(), 0);
    }
}

TEST_F(PipesGameTest, OneWrongTileKeepsTheBoardUnsolved) {
    auto game = playing(50);
    std::vector<bButton*> wrong = wrongTiles(*game);
    ASSERT_GT(wrong.size(), 1u);
    bButton* last = wrong.back();
    wrong.pop_back();
    for (bButton* b : wrong)
        game_testing::clickUntil([b] { return b->code(); }, b, b->solutionCode());
    EXPECT_EQ(game->phase(), Phase::Playing);
    EXPECT_TRUE(game->boardActive());
    game_testing::clickUntil([last] { return last->code(); }, last, last->solutionCode());
    EXPECT_EQ(game->phase(), Phase::Ending);
    EXPECT_TRUE(game->victory());
    EXPECT_FALSE(game->boardActive());
}

TEST_F(PipesGameTest, TimeBonusAddsFourteenTicksBelow693) {
    world.set("clocks", "1");
    auto game = playing(20);
    bButton* tile = game->button(0, 0);
    ASSERT_TRUE(game_testing::waitFor([&] { return game->clock().left() <= 690.0f; }));
    tile->placeBonus(Bonus::Time);
    const float before = game->clock().left();
    const int code = tile->code();
    game_testing::click(tile);
    EXPECT_FLOAT_EQ(game->clock().left(), before + 14.0f);
    EXPECT_EQ(game->score(), 75);
    EXPECT_EQ(tile->code(), code);
}

TEST_F(PipesGameTest, HintFixesOneWrongTile) {
    world.set("hints", "1");
    auto game = playing(50);
    const size_t wrongBefore = wrongTiles(*game).size();
    QTest::mousePress(game->hintSlot(1), Qt::LeftButton);
    EXPECT_EQ(game->hintTokens(), 2);
    EXPECT_EQ(wrongTiles(*game).size(), wrongBefore - 1);
    int green = 0;
    for (level::bTile* t : game->tiles())
        green += t->borderColour() == colours::green ? 1 : 0;
    EXPECT_EQ(green, 1);
}

TEST_F(PipesGameTest, DisturbanceTurnsATileAndFramesItAmber) {
    lvl->number = 70;
    auto game = playing(50);
    std::vector<int> before;
    for (level::bTile* t : game->tiles())
        before.push_back(static_cast<bButton*>(t)->code());
    game->disturb();
    int amber = 0;
    for (size_t i = 0; i < before.size(); ++i) {
        auto* b = static_cast<bButton*>(game->tiles()[i]);
        EXPECT_EQ(family(b->code()), family(before[i]));
        if (b->borderColour() == colours::amber) {
            ++amber;
            game_testing::click(b);
            EXPECT_EQ(b->borderColour(), colours::black);
        }
    }
    EXPECT_EQ(amber, 1);
}

TEST_F(PipesGameTest, EndDisplayShowsTheSolutionFramedRightAndWrong) {
    auto game = playing(50);
    std::vector<bButton*> wrong = wrongTiles(*game);
    ASSERT_GE(wrong.size(), 2u);
    bButton* fixed = wrong[0];
    game_testing::clickUntil([fixed] { return fixed->code(); }, fixed, fixed->solutionCode());
    world.service->mode = 3;
    QTest::mousePress(wrong[1], Qt::LeftButton);
    ASSERT_EQ(game->phase(), Phase::Ending);
    for (level::bTile* t : game->tiles()) {
        auto* b = static_cast<bButton*>(t);
        EXPECT_EQ(b->code(), b->solutionCode());
    }
    EXPECT_EQ(fixed->borderColour(), colours::green);
    EXPECT_EQ(wrong[1]->borderColour(), colours::lightRed);
}

TEST_F(PipesGameTest, ReviewShowsTheSolutionAndTakesNoClicks) {
    lvl->gameStates.insert("2", "1");
    gPipes game(*world.service, lvl);
    EXPECT_EQ(game.phase(), Phase::Review);
    EXPECT_TRUE(wrongTiles(game).empty());
    for (level::bTile* t : game.tiles()) {
        EXPECT_EQ(t->borderColour(), colours::black);
        EXPECT_EQ(t->listener(), nullptr);
    }
}

TEST_F(PipesGameTest, DesignModeStartsSolvedTurnsChangesShapesAndSaves) {
    world.service->mode = 1;
    auto game = playing();
    EXPECT_TRUE(wrongTiles(*game).empty());
    bButton* tile = game->button(0, 0);
    const int start = tile->code();
    game_testing::click(tile);
    EXPECT_EQ(tile->code(), Turning::clockwise(start));
    game_testing::click(tile, Qt::RightButton);
    EXPECT_EQ(tile->code(), Turning::nextShape(Turning::clockwise(start)));

    QTest::mousePress(game->saveButton(), Qt::LeftButton);
    EXPECT_EQ(world.level(1)->pipSolution, game->playerBoard().toCsv());
    EXPECT_NE(world.level(1)->pipSolution, lvl->pipSolution);
    EXPECT_EQ(game->saveButton()->textColor(), QColor(102, 255, 51));
    auto* dialog = game->findChild<items::gDialog*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->message()->text(), QStringLiteral("Saved !"));
}

TEST_F(PipesGameTest, TheHintOverlayCountsAsReadAndHelpSitsHigherInFullScreen) {
    world.set("hints", "1");
    world.set("hints_man", "N");
    world.service->fullScreen = true;
    gPipes game(*world.service, lvl);
    QStringList texts;
    for (auto* zone : game.findChildren<items::gTextZone*>(Qt::FindDirectChildrenOnly))
        texts << zone->text();
    EXPECT_EQ(texts, QStringList{world.service->getText("help8")});
    EXPECT_NE(world.service->dao->getProfile(1).value("hints_man"), QStringLiteral("N"));
    // A fresh game (RESET) shows the beginner's overlay instead.
    gPipes again(*world.service, lvl);
    const auto zones = again.findChildren<items::gTextZone*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(zones.size(), 1);
    EXPECT_EQ(zones.front()->text(), world.service->getText("help5"));
    EXPECT_EQ(testing_support::findByAction(&game, "HELP")->geometry(), QRect(971, 676, 36, 35));
    EXPECT_EQ(testing_support::findByAction(&game, "CHEST_2")->geometry(), QRect(971, 724, 36, 35));
}

} // namespace
