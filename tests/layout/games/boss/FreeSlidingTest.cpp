// Free play's sliding picture on the boss's screen: a world's whole picture cut into
// 3 x 3 to 5 x 5 pieces, in the arrangement the free board deals.

#include "layout/games/boss/BossPlayer.h"
#include "layout/games/boss/board/PictureCut.h"
#include "layout/games/boss/board/PicturePreview.h"
#include "layout/games/level/gHelp.h"
#include "layout/items/gLabel.h"
#include "layout/items/gTextZone.h"
#include "rules/freeplay/PuzzleCode.h"
#include "rules/level/FreeLevel.h"
#include "util/console/Console.h"

#include <gtest/gtest.h>

namespace {

using freeplay::Difficulty;
using freeplay::Game;
using freeplay::Puzzle;

// How far apart two colours are, in the channel furthest apart.
int distance(const QColor& a, const QColor& b) {
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                     std::abs(a.blue() - b.blue())});
}

QColor centre(const QPixmap& picture) {
    const QImage image = picture.toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

} // namespace

TEST(FreeSliding, EveryBoardShowsItsArrangementCutFromTheWorldsPicture) {
    game_testing::GameWorld world;
    services::AppService& s = *world.service;
    for (const int size : Puzzle::sizes(Game::Sliding))
        for (int picture = 1; picture <= Puzzle::pictures; ++picture) {
            SCOPED_TRACE(testing::Message() << size << "x" << size << " picture " << picture);
            const Puzzle puzzle{Game::Sliding, size, static_cast<Difficulty>(size - 3),
                                static_cast<std::uint32_t>(1000 * size + picture), picture};
            const freeplay::FreshBoard made = freeplay::FreshBoard::make(puzzle);
            const auto record = s.dao->getBoss(picture * 10);
            boss::gBoss game(s, record, *level::FreeLevel::of(made));
            game_testing::countDown(game);

            ASSERT_EQ(game.grid().size(), size);
            EXPECT_FALSE(game.grid().isSolved());
            EXPECT_TRUE(game.grid().evenArrangement());
            // The board fills the boss's square as far as whole cells go, centred in it.
            const int cell = 495 / size;
            EXPECT_EQ(game.board()->size(), QSize(cell * size, cell * size));
            EXPECT_EQ(game.board()->geometry().center(),
                      QRect(-15 + 380, 60 + 63, 495, 495).center());
            EXPECT_EQ(game.preview()->geometry(), game.board()->rect());
            EXPECT_EQ(game.board()->findChildren<boss::Node*>().size(), size * size);

            // What the player sees is the dealt arrangement, piece by piece.
            game_testing::BossPlayer player(game, s, true);
            const auto seen = player.seen();
            ASSERT_TRUE(seen.has_value()) << "a piece that is no part of the cut picture";
            std::vector<int> rowByRow;
            for (const auto& row : *seen)
                rowByRow.insert(rowByRow.end(), row.begin(), row.end());
            EXPECT_EQ(rowByRow, made.sliding);

            // No fight: the level games' column with the board's code, no boss plate.
            EXPECT_EQ(game.namePlate(), nullptr);
            ASSERT_NE(game.codeLabel(), nullptr);
            EXPECT_EQ(game.codeLabel()->text(), freeplay::PuzzleCode::encode(puzzle));
        }
}

// A free board is no fight and has no bonus: its help speaks of the sliding picture,
// not of the boss, and its "More" still opens the tutorial's page of the picture.
TEST(FreeSliding, ItsHelpIsTheSlidingPicturesAndTheCampaignBossKeepsItsOwn) {
    game_testing::GameWorld world;
    services::AppService& s = *world.service;
    const auto helpOf = [](QWidget& game) {
        QString shown;
        QStringList actions;
        for (QWidget* child : game.findChildren<QWidget*>()) {
            if (!dynamic_cast<level::gHelp*>(child))
                continue;
            for (auto* zone : child->findChildren<items::gTextZone*>())
                shown += zone->text();
            for (auto* label : child->findChildren<items::gLabel*>())
                actions << label->objectName();
        }
        return std::pair(shown, actions);
    };
    const auto said = [&s](const char* id) {
        return items::gTextZone::stripIndentation(s.getText(QString::fromLatin1(id)));
    };
    const Puzzle puzzle{Game::Sliding, 3, Difficulty::Easy, 7, 1};
    boss::gBoss free(s, s.dao->getBoss(10),
                     *level::FreeLevel::of(freeplay::FreshBoard::make(puzzle)));
    boss::gBoss campaign(s, s.dao->getBoss(10), false, QStringLiteral("BOSS_10"));
    const auto [freeHelp, freeActions] = helpOf(free);
    const auto [bossHelp, bossActions] = helpOf(campaign);
    EXPECT_TRUE(freeHelp.contains(said("free.sliding_1"))) << freeHelp.toStdString();
    EXPECT_TRUE(freeHelp.contains(said("free.sliding_2")));
    EXPECT_FALSE(freeHelp.contains(said("help5_2")));
    EXPECT_TRUE(bossHelp.contains(said("help5_2"))) << bossHelp.toStdString();
    EXPECT_TRUE(freeActions.contains(QStringLiteral("HELP5")));
    EXPECT_TRUE(bossActions.contains(QStringLiteral("HELP5")));
}

// Paused, the board gives way to the slab beneath it, whose lines are those of the
// board's own size: no 5 x 5 grid under a 3 x 3 board.
TEST(FreeSliding, PausedTheSlabShowsTheBoardsOwnLines) {
    game_testing::GameWorld world;
    services::AppService& s = *world.service;
    const QRect area(-15 + 380, 60 + 63, 495, 495);
    // How much darker the slab is on column x than a few pixels beside it, over a band
    // above the paused card.
    const auto lineDepth = [&area](const QImage& shot, int x) {
        int on = 0;
        int beside = 0;
        for (int y = area.top() + 10; y < area.top() + 120; ++y) {
            on += qGray(shot.pixel(area.left() + x, y));
            beside += qGray(shot.pixel(area.left() + x - 7, y)) +
                      qGray(shot.pixel(area.left() + x + 7, y));
        }
        return (beside / 2 - on) / 110;
    };
    for (const int size : Puzzle::sizes(Game::Sliding)) {
        SCOPED_TRACE(testing::Message() << size << "x" << size);
        console::Capture console;
        const Puzzle puzzle{Game::Sliding, size, Difficulty::Easy, 9, 1};
        boss::gBoss game(s, s.dao->getBoss(10),
                         *level::FreeLevel::of(freeplay::FreshBoard::make(puzzle)));
        game_testing::countDown(game);
        game.pause();
        ASSERT_TRUE(game.board()->isHidden());
        const QImage shot = game.grab().toImage();
        for (int line = 1; line < size; ++line) {
            EXPECT_GE(lineDepth(shot, 495 * line / size), 8) << "line " << line;
        }
        if (size != 5) {
            for (int line = 1; line < 5; ++line) {
                EXPECT_LE(lineDepth(shot, 495 * line / 5), 2) << "5 x 5 line " << line;
            }
        }
        EXPECT_FALSE(console.contains(QStringLiteral("Couldn't find file")));
    }
}

// The cut follows the world's picture: the middle of an odd board's centre piece is
// the middle of the picture, which is the middle of the boss's centre piece.
TEST(FreeSliding, TheCutPiecesAreTheWorldsPicture) {
    game_testing::GameWorld world;
    services::AppService& s = *world.service;
    for (int picture = 1; picture <= Puzzle::pictures; ++picture) {
        const QString element = QStringLiteral("elem%1").arg(picture);
        const auto middle = s.images.getPieceIcon(element, QStringLiteral("p_r3_c3"));
        ASSERT_TRUE(middle.has_value());
        for (const int size : {3, 5}) {
            const std::vector<QPixmap> cut = boss::cutPicture(s.images, element, size, 495 / size);
            ASSERT_EQ(cut.size(), static_cast<size_t>(size * size));
            const QPixmap& piece = cut[static_cast<size_t>(size * size / 2)];
            EXPECT_EQ(piece.deviceIndependentSize().toSize(), QSize(495 / size, 495 / size));
            EXPECT_LE(distance(centre(piece), centre(*middle)), 24)
                << element.toStdString() << " " << size;
        }
    }
    // A missing picture gives no pieces rather than a board with holes.
    console::Capture console;
    EXPECT_TRUE(boss::cutPicture(s.images, QStringLiteral("elem9"), 3, 165).empty());
    EXPECT_TRUE(console.contains(QStringLiteral("Couldn't find file")));
}
