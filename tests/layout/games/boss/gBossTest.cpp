// The boss's sliding picture driven through its cells, with ticks of a few
// milliseconds.

#include "layout/games/boss/BossPlayer.h"
#include "layout/games/boss/board/Grid.h"
#include "layout/games/level/gEnd.h"
#include "layout/games/level/gHelp.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>

#include <cmath>

namespace {

using boss::gBoss;
using game_testing::BossPlayer;
using game_testing::GameWorld;
using Phase = boss::gBoss::Phase;

class BossTest : public ::testing::Test {
protected:
    std::unique_ptr<gBoss> build(int speed = 2, bool replay = false) {
        world.service->speed = speed;
        return std::make_unique<gBoss>(*world.service, record, replay,
                                       "BOSS_" + QString::number(record->LVL_ID));
    }
    std::unique_ptr<gBoss> playing(int speed = 2) {
        auto game = build(speed);
        EXPECT_TRUE(game_testing::waitForPhase(*game, Phase::Playing));
        return game;
    }
    QString text(const char* id) const { return world.service->getText(QLatin1String(id)); }
    QByteArray piece(int row, int col) const {
        return game_testing::pictureKey(world.service->images.getPieceIcon(
            record->LVL_TYPE, QStringLiteral("p_r%1_c%2").arg(row).arg(col)));
    }
    static std::vector<std::vector<int>> shown(const BossPlayer& player) {
        const auto seen = player.seen();
        EXPECT_TRUE(seen.has_value());
        return seen.value_or(std::vector<std::vector<int>>{});
    }
    // The empty cell on the board, and a piece that does not touch it.
    static std::pair<int, int> emptyCell(const BossPlayer& player) {
        const auto board = shown(player);
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 5; ++c)
                if (board[r][c] == BossPlayer::emptyCell)
                    return {r, c};
        return {-1, -1};
    }
    static std::pair<int, int> farPiece(const BossPlayer& player) {
        const auto [er, ec] = emptyCell(player);
        return {er < 2 ? 4 : 0, ec < 2 ? 4 : 0};
    }
    static std::pair<int, int> neighbour(const BossPlayer& player) {
        const auto [er, ec] = emptyCell(player);
        return {er > 0 ? er - 1 : er + 1, ec};
    }
    // The top border of a cell, from the board alone (the result banners lie over it).
    static QColor borderColour(const QImage& board, const boss::Node* node) {
        return board.pixelColor(node->pos() + QPoint(node->width() / 2, 0));
    }

    GameWorld world;
    std::shared_ptr<level::gBoss> record = world.service->dao->getBoss(10);
};

TEST_F(BossTest, CountdownShowsTheBoardAfterTwoTicksAndStartsPlayAfterThree) {
    world.set("timed", "1");
    auto game = build(40);
    EXPECT_EQ(game->countdownBanner()->text(), text("info.rsg1"));
    EXPECT_EQ(game->countdownBanner()->geometry(), QRect(-15 + 510, 60 + 188, 250, 94));
    struct Seen {
        QString text;
        bool board;
        bool help;
        bool operator==(const Seen&) const = default;
    };
    std::vector<Seen> seen;
    game_testing::waitFor([&] {
        const Seen now{game->countdownBanner()->isHidden() ? QString()
                                                           : game->countdownBanner()->text(),
                       !game->board()->isHidden(),
                       !testing_support::findByAction(game.get(), "HELP")->isHidden()};
        if (seen.empty() || !(seen.back() == now))
            seen.push_back(now);
        return game->phase() == Phase::Playing;
    });
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0], (Seen{text("info.rsg1"), false, false}));
    EXPECT_EQ(seen[1], (Seen{text("info.rsg2"), false, false}));
    EXPECT_EQ(seen[2], (Seen{text("info.rsg3"), true, true}));
    EXPECT_EQ(seen[3], (Seen{QString(), true, true}));
    EXPECT_TRUE(game->isTicking());
    EXPECT_EQ(game->score(), gBoss::startScore);
    EXPECT_EQ(game->scoreValue()->text(), "10000");
    EXPECT_EQ(game->board()->geometry(), QRect(-15 + 380, 60 + 63, 495, 495));
}

TEST_F(BossTest, EveryPressOnAPieceCostsTenButOnlyNeighboursOfTheEmptyCellSlide) {
    auto game = playing();
    BossPlayer player(*game, *world.service);
    const auto before = shown(player);

    const auto [fr, fc] = farPiece(player);
    player.press(fr, fc);
    EXPECT_EQ(game->score(), 9990);
    EXPECT_EQ(shown(player), before);

    const auto [er, ec] = emptyCell(player);
    player.press(er, ec);
    EXPECT_EQ(game->score(), 9990);
    EXPECT_EQ(shown(player), before);

    const auto [nr, nc] = neighbour(player);
    player.press(nr, nc);
    EXPECT_EQ(game->score(), 9980);
    auto after = before;
    std::swap(after[er][ec], after[nr][nc]);
    EXPECT_EQ(shown(player), after);
    EXPECT_EQ(game->phase(), Phase::Playing);
}

TEST_F(BossTest, ScoreNeverGoesBelowZero) {
    auto game = playing();
    BossPlayer player(*game, *world.service);
    game->addScore(-9995);
    EXPECT_EQ(game->score(), 5);
    const auto [fr, fc] = farPiece(player);
    player.press(fr, fc);
    EXPECT_EQ(game->score(), 0);
    player.press(fr, fc);
    EXPECT_EQ(game->score(), 0);
    EXPECT_EQ(game->scoreValue()->text(), "0");
}

TEST_F(BossTest, SolvedPictureWinsWithGreenBordersAndTheCornerPiece) {
    world.set("timed", "0");
    auto game = playing();
    game->show();
    QDir().mkpath("screenshots");
    game->grab().save("screenshots/boss_playing.png");
    BossPlayer player(*game, *world.service);
    const auto presses = player.plan();
    ASSERT_FALSE(presses.empty());
    player.play();

    ASSERT_EQ(game->phase(), Phase::Ending);
    EXPECT_TRUE(game->won());
    EXPECT_TRUE(game->grid().isSolved());
    EXPECT_EQ(game->score(),
              gBoss::startScore - gBoss::pressCost * static_cast<int>(presses.size()));
    EXPECT_EQ(game->resultBanner()->text(), text("menu.victory"));
    EXPECT_EQ(game->resultBanner()->textColor(), QColor(180, 0, 0));
    EXPECT_EQ(game->resultBanner()->geometry(), QRect(-15 + 507, 60 + 156, 250, 100));
    EXPECT_FALSE(game->bonusBanner()->isHidden());
    EXPECT_EQ(game->backButton()->listener(), nullptr);
    EXPECT_TRUE(testing_support::findByAction(game.get(), "HELP")->isHidden());
    EXPECT_TRUE(testing_support::findByAction(game.get(), "BOSS_10")->isHidden());
    // The whole picture, the 25th piece included, framed in green.
    EXPECT_EQ(game_testing::pictureKey(player.at(4, 4)->icon()), piece(5, 5));
    game->grab().save("screenshots/boss_won.png");
    const QImage board = game->board()->grab().toImage();
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c) {
            EXPECT_EQ(player.at(r, c)->name(), "PUZZ");
            EXPECT_EQ(borderColour(board, player.at(r, c)), QColor(102, 255, 51));
        }
    // Presses are over.
    const int score = game->score();
    player.press(3, 4);
    EXPECT_EQ(game->score(), score);

    ASSERT_TRUE(game_testing::waitForPhase(*game, Phase::Finished));
    EXPECT_TRUE(game->board()->isHidden());
    ASSERT_NE(game->endPanel(), nullptr);
    EXPECT_FALSE(game->endPanel()->isHidden());
    EXPECT_EQ(game->endPanel()->geometry(),
              QRect(-15 + record->GRID_X - 2, 60 + record->GRID_Y - 2, 512, 700));
    EXPECT_EQ(game->backButton()->listener(), world.service->actionListener);
    EXPECT_EQ(world.service->profile.value("boss").split(',').value(0), "1");
    EXPECT_TRUE(world.navigation.actions.isEmpty());
}

TEST_F(BossTest, WinInTimedPlayCountsOnePointPerFiveUnitsLeft) {
    world.set("timed", "1");
    auto game = playing(6);
    BossPlayer player(*game, *world.service);
    const auto last = player.play(1);
    ASSERT_EQ(last.size(), 1u);
    ASSERT_TRUE(game_testing::waitFor([&] { return game->clock().left() <= 100.0f; }, 10000));
    const float left = game->clock().left();
    const int atWin = game->score() - gBoss::pressCost;
    player.press(last[0].first, last[0].second);
    ASSERT_EQ(game->phase(), Phase::Ending);
    ASSERT_TRUE(game_testing::waitForPhase(*game, Phase::Finished));
    EXPECT_NEAR(left, 100.0f, 3.0f);
    EXPECT_EQ(game->score(), atWin + static_cast<int>(std::ceil(left / 5.0f)));
    EXPECT_EQ(game->bonusBanner()->text(),
              text("menu.bonus") + " " + QString::number(game->score()));
}

TEST_F(BossTest, TimeRunningOutGivesTheRedBoardThenTheResult) {
    world.set("timed", "1");
    auto game = playing(1);
    game->show();
    ASSERT_TRUE(game_testing::waitForPhase(*game, Phase::Ending));
    EXPECT_FALSE(game->won());
    EXPECT_EQ(game->resultBanner()->text(), text("menu.fail"));
    EXPECT_EQ(game->board()->palette().color(QPalette::Window), QColor(255, 51, 51));
    BossPlayer player(*game, *world.service);
    const QImage board = game->board()->grab().toImage();
    EXPECT_EQ(borderColour(board, player.at(2, 2)), QColor(255, 51, 51));
    EXPECT_EQ(game->backButton()->listener(), world.service->actionListener);
    QElapsedTimer t;
    t.start();
    ASSERT_TRUE(game_testing::waitForPhase(*game, Phase::Finished));
    EXPECT_GE(t.elapsed(), 1900);
    ASSERT_NE(game->endPanel(), nullptr);
    EXPECT_EQ(world.service->profile.value("boss").split(',').value(0), "0");
}

TEST_F(BossTest, TestModeWinsAtTheFirstSlide) {
    world.service->mode = 3;
    world.set("timed", "1");
    auto game = playing();
    EXPECT_FALSE(game->isTicking());
    BossPlayer player(*game, *world.service);
    const auto [fr, fc] = farPiece(player);
    player.press(fr, fc);
    EXPECT_EQ(game->phase(), Phase::Playing);
    const auto [nr, nc] = neighbour(player);
    player.press(nr, nc);
    EXPECT_EQ(game->phase(), Phase::Ending);
    EXPECT_TRUE(game->won());
    ASSERT_TRUE(game_testing::waitForPhase(*game, Phase::Finished));
    EXPECT_EQ(world.service->profile.value("boss").split(',').value(0), "1");
}

TEST_F(BossTest, ReplayShowsTheFinishedPictureWhoseCellsStillSlide) {
    world.set("timed", "1");
    auto game = build(1, true);
    QDir().mkpath("screenshots");
    game->grab().save("screenshots/boss_replay.png");
    EXPECT_EQ(game->phase(), Phase::Replay);
    EXPECT_FALSE(game->board()->isHidden());
    EXPECT_TRUE(game->countdownBanner()->isHidden());
    EXPECT_TRUE(testing_support::findByAction(game.get(), "HELP")->isHidden());
    EXPECT_TRUE(testing_support::findByAction(game.get(), "BOSS_10")->isHidden());
    EXPECT_EQ(game->clockBar(), nullptr);
    BossPlayer player(*game, *world.service);
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c)
            EXPECT_EQ(game_testing::pictureKey(player.at(r, c)->icon()), piece(r + 1, c + 1));

    // The corner piece makes way for its neighbour; sliding it back ends nothing.
    player.press(3, 4);
    EXPECT_EQ(game->score(), 9990);
    EXPECT_EQ(game_testing::pictureKey(player.at(4, 4)->icon()), piece(4, 5));
    player.press(4, 4);
    EXPECT_EQ(game_testing::pictureKey(player.at(3, 4)->icon()), piece(4, 5));
    player.press(0, 0);
    EXPECT_EQ(game->score(), 9970);
    QTest::qWait(30);
    EXPECT_EQ(game->phase(), Phase::Replay);
    EXPECT_EQ(game->endPanel(), nullptr);
}

TEST_F(BossTest, HelpButtonTogglesThePanel) {
    auto game = playing(5);
    QWidget* help = testing_support::findByAction(game.get(), "HELP");
    game_testing::click(help);
    EXPECT_FALSE(game->helpPanel()->isHidden());
    EXPECT_EQ(game->helpPanel()->pos(), QPoint(70, 83));
    game_testing::click(help);
    EXPECT_TRUE(game->helpPanel()->isHidden());
    EXPECT_EQ(game->helpPanel()->pos(), QPoint(2000, 2000));
}

TEST_F(BossTest, KeepsTheMainTrack) {
    sound::SoundPlayer& music = world.service->sound;
    music.setSwitches(1, 0);
    ASSERT_TRUE(music.isMusicPlaying());
    auto game = build();
    EXPECT_EQ(music.currentTrack(), "sounds/boss.mp3");
    EXPECT_TRUE(music.isMusicPlaying());
    music.stopAll();
}

} // namespace

TEST_F(BossTest, ArrowKeysSlideThePieceBesideTheGapAndSpaceSlidesItBack) {
    auto game = playing();
    BossPlayer player(*game, *world.service);
    const struct {
        int key;
        int dr, dc; // where the piece that moves stands, seen from the gap
    } cases[] = {{Qt::Key_Left, 0, 1}, {Qt::Key_Up, 1, 0}, {Qt::Key_Right, 0, -1}, {Qt::Key_Down, -1, 0}};
    int moves = 0;
    std::vector<std::vector<int>> beforeLast;
    for (const auto& c : cases) {
        const auto before = shown(player);
        const auto [er, ec] = emptyCell(player);
        const int r = er + c.dr, col = ec + c.dc;
        const bool inside = r >= 0 && r < 5 && col >= 0 && col < 5;
        EXPECT_EQ(game->keyPressed(c.key), inside) << c.key;
        const auto after = shown(player);
        if (inside) {
            ++moves;
            beforeLast = before;
            EXPECT_EQ(after[er][ec], before[r][col]) << c.key; // the piece took the gap
            EXPECT_EQ(after[r][col], BossPlayer::emptyCell) << c.key;
        } else {
            EXPECT_EQ(after, before) << c.key;
        }
    }
    // Space undoes the last slide.
    ASSERT_GT(moves, 0);
    EXPECT_TRUE(game->keyPressed(Qt::Key_Space));
    EXPECT_EQ(shown(player), beforeLast);
    EXPECT_FALSE(game->keyPressed(Qt::Key_A));
}
