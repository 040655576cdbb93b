// The pipes game's screen: its board, what its tiles show and how the two mouse
// buttons reach the tile under the pointer. The turning rules are tested beneath it.

#include "layout/games/GameTestSupport.h"
#include "layout/games/level/gEnd.h"
#include "layout/items/gDialog.h"
#include "layout/items/gTextZone.h"
#include "rules/pipes/PipesBoard.h"

#include <gtest/gtest.h>

namespace {

using game_testing::click;
using game_testing::GameWorld;
using pipes::bButton;
using pipes::gPipes;
using pipes::Turning;
using play::Bonus;
using Icon = std::optional<QPixmap>;
using Phase = level::gGame::Phase;
namespace colours = level::tileColours;

bool samePicture(const Icon& shown, const Icon& expected) {
    return shown && expected && !expected->isNull() && shown->toImage() == expected->toImage();
}

class PipesGameTest : public ::testing::Test {
protected:
    std::unique_ptr<gPipes> build(const std::shared_ptr<level::gLevel>& lvl) {
        return std::make_unique<gPipes>(*world.service, lvl);
    }
    std::unique_ptr<gPipes> playing(int id = 1) {
        auto game = build(world.level(id));
        game_testing::countDown(*game);
        EXPECT_EQ(game->phase(), Phase::Playing);
        return game;
    }
    double scale(const gPipes& game) const { return game.pipesBoard().player().scale; }
    Icon codePicture(const gPipes& game, int code) const {
        return services::AppService::scaleIcon(
            world.service->images.getPipeIcon(game.level().skin, QString::number(code)),
            scale(game));
    }
    Icon bonusPicture(const gPipes& game, Bonus b) const {
        return services::AppService::scaleIcon(
            world.service->images.getIcon(play::TileBonus::picture(b)), scale(game));
    }
    static bButton* at(const gPipes& game, int cell) {
        return static_cast<bButton*>(game.tile(cell));
    }
    // The first tile that a quarter turn changes (and, if asked, not in its place).
    static bButton* turnable(const gPipes& game, bool wrongOnly = true) {
        for (level::bTile* t : game.tiles()) {
            auto* b = static_cast<bButton*>(t);
            if (Turning::clockwise(b->code()) != b->code() &&
                !(wrongOnly && game.pipesBoard().right(t->cell())))
                return b;
        }
        return nullptr;
    }
    static std::vector<int> wrongCells(const gPipes& game) {
        std::vector<int> found;
        for (int cell = 0; cell < game.pipesBoard().cellCount(); ++cell)
            if (!game.pipesBoard().right(cell))
                found.push_back(cell);
        return found;
    }

    GameWorld world;
};

TEST_F(PipesGameTest, TenByTenTilesOf49PixelsEachShowingItsCode) {
    const services::AppService& s = *world.service;
    // Two worlds' skins: the pictures come from the level's own.
    for (int id : {1, 80}) {
        SCOPED_TRACE(id);
        auto game = playing(id);
        EXPECT_EQ(game->board()->geometry(), QRect(s.x0 + 383, s.y0 + 64, 490, 490));
        EXPECT_EQ(game->board()->objectName(), QStringLiteral("board"));
        ASSERT_EQ(game->tiles().size(), 100u);
        for (int cell : {0, 1, 12, 99}) {
            bButton* b = game->button(cell / 10, cell % 10);
            EXPECT_EQ(b->parentWidget(), game->board());
            EXPECT_EQ(b->geometry(), QRect(cell % 10 * 49, cell / 10 * 49, 49, 49)) << cell;
        }
        for (level::bTile* t : game->tiles()) {
            auto* b = static_cast<bButton*>(t);
            EXPECT_TRUE(samePicture(b->icon(), codePicture(*game, b->code()))) << t->cell();
            EXPECT_EQ(b->borderColour(), colours::black) << t->cell();
        }
        // A 48 pixel picture and its line.
        EXPECT_EQ(game->tile(0)->icon()->deviceIndependentSize().toSize(), QSize(48, 48));
    }
}

TEST_F(PipesGameTest, TheLeftButtonTurnsTheTileUnderItClockwiseAndTheRightOneBack) {
    auto game = playing();
    bButton* tile = turnable(*game);
    ASSERT_NE(tile, nullptr);
    const int start = tile->code();
    std::vector<int> expected = game_testing::shownCodes(*game);
    const auto shows = [&](int code) {
        expected[static_cast<size_t>(tile->cell())] = code;
        EXPECT_EQ(game_testing::shownCodes(*game), expected);
        EXPECT_TRUE(samePicture(tile->icon(), codePicture(*game, code)));
    };
    click(tile, Qt::LeftButton);
    shows(Turning::clockwise(start));
    click(tile, Qt::RightButton);
    shows(start);
    click(tile, Qt::RightButton);
    shows(Turning::turn(start, "RIGHT"));
    // The middle button is no move.
    click(tile, Qt::MiddleButton);
    shows(Turning::turn(start, "RIGHT"));
}

TEST_F(PipesGameTest, ABonusShowsOnItsTileUntilCollectedOrGone) {
    auto game = playing();
    const int coin = 3, multi = 57;
    game->tileSession().placeBonus(coin, Bonus::Coin);
    game->tileSession().placeBonus(multi, Bonus::Multi);
    EXPECT_TRUE(samePicture(game->tile(coin)->icon(), bonusPicture(*game, Bonus::Coin)));
    EXPECT_TRUE(samePicture(game->tile(multi)->icon(), bonusPicture(*game, Bonus::Multi)));

    // The middle button takes nothing; the right one collects without turning.
    bButton* tile = at(*game, coin);
    const int code = tile->code();
    click(tile, Qt::MiddleButton);
    EXPECT_TRUE(samePicture(tile->icon(), bonusPicture(*game, Bonus::Coin)));
    click(tile, Qt::RightButton);
    EXPECT_EQ(tile->code(), code);
    EXPECT_TRUE(samePicture(tile->icon(), codePicture(*game, code)));
    EXPECT_EQ(game->scoreValue()->text(), QStringLiteral("15"));

    game_testing::passTicks(*game, play::TileSession::expiryTicks);
    EXPECT_TRUE(
        samePicture(game->tile(multi)->icon(), codePicture(*game, at(*game, multi)->code())));
    EXPECT_EQ(game->scoreValue()->text(), QStringLiteral("15"));
}

TEST_F(PipesGameTest, ADisturbedTileIsFramedAmberUntilItsNextPress) {
    // Level 70 is one of the hard ones.
    auto game = playing(70);
    game_testing::passTicks(*game, play::BonusTimetable::firstDelay(play::Event::Disturbance));
    std::vector<bButton*> amber;
    for (level::bTile* t : game->tiles())
        if (t->borderColour() == colours::amber)
            amber.push_back(static_cast<bButton*>(t));
        else
            EXPECT_EQ(t->borderColour(), colours::black) << t->cell();
    ASSERT_EQ(amber.size(), 1u);
    if (game->tileSession().bonus(amber[0]->cell()) == Bonus::None) {
        EXPECT_TRUE(samePicture(amber[0]->icon(), codePicture(*game, amber[0]->code())));
    }
    click(amber[0]);
    EXPECT_EQ(amber[0]->borderColour(), colours::black);
}

TEST_F(PipesGameTest, AHintTurnsOneTileHomeAndFramesItGreen) {
    world.set("hints", "1");
    auto game = playing();
    const std::vector<int> wrongBefore = wrongCells(*game);
    click(game->hintSlot(1));
    EXPECT_EQ(game->hintTokens(), 2);
    const std::vector<int> wrongAfter = wrongCells(*game);
    ASSERT_EQ(wrongAfter.size() + 1, wrongBefore.size());
    int green = 0;
    for (level::bTile* t : game->tiles()) {
        const bool fixed = std::count(wrongAfter.begin(), wrongAfter.end(), t->cell()) == 0 &&
                           std::count(wrongBefore.begin(), wrongBefore.end(), t->cell()) == 1;
        EXPECT_EQ(t->borderColour(), fixed ? colours::green : colours::black) << t->cell();
        green += fixed ? 1 : 0;
    }
    EXPECT_EQ(green, 1);
}

TEST_F(PipesGameTest, AWonBoardIsFramedGreenTakesNoMoreTurnsAndMakesWayForTheResult) {
    auto game = playing();
    ASSERT_TRUE(game_testing::playPipes(*game));
    ASSERT_EQ(game->phase(), Phase::Ending);
    for (level::bTile* t : game->tiles())
        EXPECT_EQ(t->borderColour(), colours::green) << t->cell();
    bButton* tile = turnable(*game, false);
    ASSERT_NE(tile, nullptr);
    const std::vector<int> shown = game_testing::shownCodes(*game);
    click(tile);
    click(tile, Qt::RightButton);
    EXPECT_EQ(game_testing::shownCodes(*game), shown);
    // The result goes where the level puts it, as for the other games.
    game_testing::playOut(*game);
    ASSERT_NE(game->endPanel(), nullptr);
    const services::AppService& s = *world.service;
    EXPECT_EQ(game->endPanel()->pos(),
              QPoint(s.x0 + game->level().gridX - 2, s.y0 + game->level().gridY - 2));
    EXPECT_TRUE(game->board()->isHidden());
}

TEST_F(PipesGameTest, AReviewShowsTheSolvedBoardAndTakesNoPresses) {
    auto lvl = world.level(1);
    lvl->gameStates.insert(QStringLiteral("2"), QStringLiteral("1"));
    auto game = build(lvl);
    ASSERT_EQ(game->phase(), Phase::Review);
    EXPECT_FALSE(game->board()->isHidden());
    const auto solution = lvl->pipesGrid();
    for (level::bTile* t : game->tiles()) {
        auto* b = static_cast<bButton*>(t);
        EXPECT_EQ(b->code(), solution->nodes[t->cell() / 10][t->cell() % 10].value) << t->cell();
        EXPECT_TRUE(samePicture(b->icon(), codePicture(*game, b->code()))) << t->cell();
        EXPECT_EQ(b->borderColour(), colours::black);
        EXPECT_EQ(b->listener(), nullptr);
    }
}

TEST_F(PipesGameTest, TheDesignModeSavesTheBoardAndSaysSo) {
    world.service->mode = play::Mode::BoardDesign;
    auto game = playing();
    // The stored board, every tile in its place.
    EXPECT_TRUE(wrongCells(*game).empty());
    bButton* tile = game->button(0, 0);
    const int start = tile->code();
    click(tile);
    EXPECT_EQ(tile->code(), Turning::clockwise(start));
    click(tile, Qt::RightButton);
    EXPECT_EQ(tile->code(), Turning::nextShape(Turning::clockwise(start)));
    EXPECT_TRUE(samePicture(tile->icon(), codePicture(*game, tile->code())));

    const QString before = world.level(1)->pipSolution;
    ASSERT_NE(game->saveButton(), nullptr);
    click(game->saveButton());
    EXPECT_EQ(world.level(1)->pipSolution, game->tileSession().board().toCsv());
    EXPECT_NE(world.level(1)->pipSolution, before);
    EXPECT_EQ(game->saveButton()->textColor(), world.service->green);
    auto* dialog = game->findChild<items::gDialog*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->isHidden());
    EXPECT_EQ(dialog->message()->text(), QStringLiteral("Saved !"));
    EXPECT_EQ(game->phase(), Phase::Playing);
}

} // namespace
