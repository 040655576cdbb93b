// How the two board games look mid-play (bonuses on the board) and at their end, on
// the smallest and the largest boards. Set CM_GAME_SHOTS to a folder to keep the
// pictures for review.

#include "layout/games/GameTestSupport.h"
#include "layout/games/level/gEnd.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

namespace {

using game_testing::GameWorld;
using level::Bonus;
using Phase = level::gGame::Phase;

void keep(QWidget* screen, const QString& name) {
    const QString folder = qEnvironmentVariable("CM_GAME_SHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    screen->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

// The tile drawn with a bonus differs from the tile drawn without it.
void expectBonusShows(level::bTile* tile, Bonus b) {
    const QImage before = tile->grab().toImage();
    ASSERT_TRUE(tile->placeBonus(b));
    const QImage with = tile->grab().toImage();
    EXPECT_NE(before, with);
}

class GameLooksTest : public ::testing::TestWithParam<int> {
protected:
    GameWorld world{50};
};

TEST_P(GameLooksTest, BinaryMidPlayAndAtTheEnd) {
    world.set("hints", "1");
    auto lvl = world.level(GetParam());
    binary::gBinary game(*world.service, lvl);
    ASSERT_TRUE(game_testing::waitForPhase(game, Phase::Playing));
    // A few cells filled, four bonuses out.
    for (int c = 0; c < lvl->cols; ++c)
        game_testing::click(game.button(1, c));
    expectBonusShows(game.button(2, 1), Bonus::Coin);
    expectBonusShows(game.button(3, 4), Bonus::Time);
    expectBonusShows(game.button(5, 2), Bonus::Multi);
    expectBonusShows(game.button(6, 6), Bonus::Hint);
    const QString size = QString::number(lvl->rows);
    keep(&game, QStringLiteral("binary-") + size + QStringLiteral("-play"));

    world.service->mode = 3;
    QTest::mousePress(game.button(0, 0), Qt::LeftButton);
    ASSERT_EQ(game.phase(), Phase::Ending);
    EXPECT_FALSE(game.resultBanner()->isHidden());
    keep(&game, QStringLiteral("binary-") + size + QStringLiteral("-end-display"));
    ASSERT_TRUE(game_testing::waitForPhase(game, Phase::Finished));
    EXPECT_TRUE(game.board()->isHidden());
    keep(&game, QStringLiteral("binary-") + size + QStringLiteral("-end-panel"));
}

TEST_P(GameLooksTest, PipesMidPlayAndAtTheEnd) {
    world.set("hints", "1");
    auto lvl = world.level(GetParam());
    pipes::gPipes game(*world.service, lvl);
    ASSERT_TRUE(game_testing::waitForPhase(game, Phase::Playing));
    expectBonusShows(game.button(2, 1), Bonus::Coin);
    expectBonusShows(game.button(3, 4), Bonus::Time);
    expectBonusShows(game.button(7, 8), Bonus::Multi);
    expectBonusShows(game.button(6, 6), Bonus::Hint);
    game.disturb();
    const QString size = QString::number(lvl->rows);
    keep(&game, QStringLiteral("pipes-level") + size + QStringLiteral("-play"));

    world.service->mode = 3;
    QTest::mousePress(game.button(0, 0), Qt::LeftButton);
    ASSERT_EQ(game.phase(), Phase::Ending);
    keep(&game, QStringLiteral("pipes-level") + size + QStringLiteral("-end-display"));
    ASSERT_TRUE(game_testing::waitForPhase(game, Phase::Finished));
    keep(&game, QStringLiteral("pipes-level") + size + QStringLiteral("-end-panel"));
}

TEST_P(GameLooksTest, ReviewWithTheHintManualOverlay) {
    world.set("hints", "1");
    world.set("hints_man", "N");
    auto lvl = world.level(GetParam());
    lvl->gameStates.insert(QStringLiteral("1"), QStringLiteral("1"));
    binary::gBinary game(*world.service, lvl);
    EXPECT_EQ(game.phase(), Phase::Review);
    int arrows = 0;
    const auto arrow = world.service->images.getIcon(QStringLiteral("point_left"));
    for (auto* label : game.findChildren<items::gLabel*>(Qt::FindDirectChildrenOnly))
        arrows += label->icon() && arrow && label->icon()->cacheKey() == arrow->cacheKey() ? 1 : 0;
    EXPECT_EQ(arrows, 3);
    keep(&game, QStringLiteral("binary-") + QString::number(lvl->rows) + QStringLiteral("-review"));
}

// Level 1 is 8 x 8, level 71 (world 8) 14 x 14.
INSTANTIATE_TEST_SUITE_P(SmallestAndLargest, GameLooksTest, ::testing::Values(1, 71));

} // namespace
