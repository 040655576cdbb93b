// How the two tile games look mid-play (bonuses and a disturbed tile on the board), at
// their end and in review, on the smallest and the largest boards: what is drawn, not
// what the widgets hold. Set CM_GAME_SHOTS to a folder to keep the pictures for review.

#include "layout/games/GameTestSupport.h"
#include "layout/games/level/gEnd.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {

using game_testing::GameWorld;
using play::Bonus;
using Phase = level::gGame::Phase;
namespace colours = level::tileColours;

// The colour drawn on the tile's left edge, halfway down: its frame.
QColor drawnFrame(level::bTile* tile) {
    return tile->grab().toImage().pixelColor(0, tile->height() / 2);
}

// A bonus put on a tile changes what the tile draws, and its going changes it back.
void expectBonusShows(level::gBoardGame& game, int cell, Bonus b) {
    level::bTile* tile = game.tile(cell);
    const QImage before = tile->grab().toImage();
    game.tileSession().placeBonus(cell, b);
    ASSERT_EQ(game.tileSession().bonus(cell), b);
    EXPECT_NE(tile->grab().toImage(), before) << "cell " << cell;
}

// Every tile draws the frame of its cell's mark.
void expectFramesDrawn(level::gBoardGame& game) {
    for (level::bTile* t : game.tiles())
        EXPECT_EQ(drawnFrame(t), colours::of(game.tileSession().mark(t->cell())))
            << "cell " << t->cell();
}

// Plays on until the clock ends the game, draws the end, then the end panel.
void playToTheEnd(level::gBoardGame& game, const QString& name) {
    game_testing::passTicks(game, static_cast<int>(game.session().setup().timeLimit));
    ASSERT_EQ(game.phase(), Phase::Ending);
    EXPECT_FALSE(game.resultBanner()->isHidden());
    bool right = false, wrong = false;
    for (level::bTile* t : game.tiles()) {
        const QColor frame = drawnFrame(t);
        EXPECT_TRUE(frame == colours::green || frame == colours::lightRed) << "cell " << t->cell();
        right = right || frame == colours::green;
        wrong = wrong || frame == colours::lightRed;
    }
    EXPECT_TRUE(right && wrong);
    testing_support::keepShot(&game, name + QStringLiteral("-end-display"));
    game_testing::playOut(game);
    ASSERT_EQ(game.phase(), Phase::Finished);
    EXPECT_TRUE(game.board()->isHidden());
    ASSERT_NE(game.endPanel(), nullptr);
    EXPECT_FALSE(game.endPanel()->isHidden());
    testing_support::keepShot(&game, name + QStringLiteral("-end-panel"));
}

class GameLooksTest : public ::testing::TestWithParam<int> {
protected:
    GameWorld world;
};

TEST_P(GameLooksTest, BinaryMidPlayAndAtTheEnd) {
    world.set("hints", "1");
    world.set("clocks", "1");
    auto lvl = world.level(GetParam());
    binary::gBinary game(*world.service, lvl);
    game_testing::countDown(game);
    // A row filled, four bonuses out, one cell struck.
    for (int c = 0; c < lvl->cols; ++c)
        game_testing::click(game.button(1, c));
    const int n = lvl->cols;
    expectBonusShows(game, 2 * n + 1, Bonus::Coin);
    expectBonusShows(game, 3 * n + 4, Bonus::Time);
    expectBonusShows(game, 5 * n + 2, Bonus::Multi);
    expectBonusShows(game, 6 * n + 6, Bonus::Hint);
    game.tileSession().disturb();
    expectFramesDrawn(game);
    const QString name = QStringLiteral("binary-") + QString::number(lvl->rows);
    testing_support::keepShot(&game, name + QStringLiteral("-play"));
    playToTheEnd(game, name);
}

TEST_P(GameLooksTest, PipesMidPlayAndAtTheEnd) {
    world.set("hints", "1");
    world.set("clocks", "1");
    auto lvl = world.level(GetParam());
    pipes::gPipes game(*world.service, lvl);
    game_testing::countDown(game);
    expectBonusShows(game, 21, Bonus::Coin);
    expectBonusShows(game, 34, Bonus::Time);
    expectBonusShows(game, 78, Bonus::Multi);
    expectBonusShows(game, 66, Bonus::Hint);
    game.tileSession().disturb();
    game_testing::click(game.hintSlot(1));
    expectFramesDrawn(game);
    const QString name = QStringLiteral("pipes-level") + QString::number(GetParam());
    testing_support::keepShot(&game, name + QStringLiteral("-play"));
    playToTheEnd(game, name);
}

TEST_P(GameLooksTest, ReviewWithTheHintManualOverlay) {
    world.set("hints", "1");
    world.set("hints_man", "N");
    auto lvl = world.level(GetParam());
    lvl->gameStates.insert(QStringLiteral("1"), QStringLiteral("1"));
    binary::gBinary game(*world.service, lvl);
    ASSERT_EQ(game.phase(), Phase::Review);
    const auto arrow = world.service->images.getIcon(QStringLiteral("point_left"));
    ASSERT_TRUE(arrow);
    int arrows = 0;
    for (auto* label : game.findChildren<items::gLabel*>(Qt::FindDirectChildrenOnly))
        arrows += label->icon() && label->icon()->toImage() == arrow->toImage() ? 1 : 0;
    EXPECT_EQ(arrows, 3);
    for (level::bTile* t : game.tiles())
        EXPECT_EQ(drawnFrame(t), colours::black) << "cell " << t->cell();
    testing_support::keepShot(&game, QStringLiteral("binary-") + QString::number(lvl->rows) +
                                         QStringLiteral("-review"));
}

// Level 1 is 8 x 8, level 71 (world 8) 14 x 14.
INSTANTIATE_TEST_SUITE_P(SmallestAndLargest, GameLooksTest, ::testing::Values(1, 71));

} // namespace
