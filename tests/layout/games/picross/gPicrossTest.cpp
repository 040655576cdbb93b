// The picture cross screen of free play: its board fits every size, both buttons and
// the keys play it, the numbers show finished and broken lines, and a won board leaves
// its picture in colour beside the result.

#include "layout/games/picross/gPicross.h"
#include "layout/games/GameTestSupport.h"
#include "layout/games/level/BoardCursor.h"
#include "layout/games/level/gFreeEnd.h"
#include "layout/games/picross/bCell.h"
#include "layout/games/picross/gClues.h"
#include "layout/games/picross/gPicture.h"
#include "rules/freeplay/FreshBoard.h"
#include "rules/level/FreeLevel.h"
#include "rules/picross/PicrossBoard.h"

#include <gtest/gtest.h>

namespace {

using freeplay::Difficulty;
using freeplay::Game;
using freeplay::Puzzle;
using picross::gClues;
using picross::gPicross;
using picross::PicrossBoard;

// Plays the picture cross screen through its widgets and checks what the rules board, the numbers
// and the closing picture make of it. A test first sets the options it needs on the fixture's
// world, then has freeGame deal a board, build the screen and take it through the countdown, and
// then clicks tiles or sends keys. Cells are numbered row by row from 0, so a cell is row * size +
// column throughout. The results are mostly read from the board behind the screen and not from the
// tiles.
constexpr int ctrl = Qt::ControlModifier;

// The fixed default seed asks for the same puzzle on each run, so a failure can be repeated. The
// screen takes the service by reference, so it must not outlive the fixture's world; the tests
// keep it in a local for that.
std::unique_ptr<gPicross> freeGame(services::AppService& s, int size,
                                   Difficulty difficulty = Difficulty::Normal,
                                   std::uint32_t seed = 77) {
    const auto board = freeplay::FreshBoard::make(Puzzle{Game::Picross, size, difficulty, seed});
    auto game = std::make_unique<gPicross>(s, level::FreeLevel::of(board));
    game_testing::countDown(*game);
    return game;
}

QWidget* cellWidget(gPicross& game, int cell) {
    return game.tile(cell);
}

class gPicrossTest : public ::testing::Test {
protected:
    // Google Test builds a new fixture for each test, so each one starts with a world of its own.
    game_testing::GameWorld world{1000};
};

TEST_F(gPicrossTest, EveryBoardSizeFitsBesideTheColumnAndItsCellsDoNotOverlap) {
    for (const int size : Puzzle::sizes(Game::Picross)) {
        SCOPED_TRACE(size);
        auto game = freeGame(*world.service, size, Difficulty::Hard);
        const QRect board = game->board()->geometry();
        // Right of the information column, left of the hint flasks, above the clock.
        EXPECT_GE(board.left(), 340);
        EXPECT_LE(board.right(), 900);
        EXPECT_GE(board.top(), 100);
        EXPECT_LE(board.bottom(), 640);
        ASSERT_EQ(game->tiles().size(), static_cast<std::size_t>(size * size));
        // A null rectangle united with another gives that other, so the first tile starts the grid
        // and the rest widen it.
        QRect grid;
        for (int cell = 0; cell < size * size; ++cell) {
            const QRect r = cellWidget(*game, cell)->geometry();
            EXPECT_TRUE(game->board()->rect().contains(r)) << "cell " << cell;
            // The last cell of a row has no right neighbour: with size 5, cell 4 is skipped
            // because 5 % 5 is 0. QRect::right() is the last pixel inside, so tiles that just
            // touch pass and a shared pixel column fails.
            if (cell + 1 < size * size && (cell + 1) % size != 0) {
                EXPECT_LT(r.right(), cellWidget(*game, cell + 1)->geometry().left());
            }
            grid = grid.united(r);
        }
        // The numbers have room left of and above the grid: as many as the longest clue.
        const picross::Clues& clues = game->picrossBoard().clues();
        // Starting at 1 asks for the room of one number even beside empty clues.
        std::size_t longestRow = 1, longestCol = 1;
        for (int i = 0; i < size; ++i) {
            longestRow = std::max(longestRow, clues.rows[static_cast<std::size_t>(i)].size());
            longestCol = std::max(longestCol, clues.cols[static_cast<std::size_t>(i)].size());
        }
        // Each number gets at least 14 pixels: a longest row clue of 3 numbers needs the first
        // column to start at 42 or further right.
        EXPECT_GE(grid.left(), static_cast<int>(longestRow) * 14);
        EXPECT_GE(grid.top(), static_cast<int>(longestCol) * 14);
    }
}

TEST_F(gPicrossTest, TheMainButtonFillsTheOtherCrossesOutAndTheKeysTakeMovesBack) {
    auto game = freeGame(*world.service, 10);
    // A reference, so each later read sees the board after the latest move.
    const PicrossBoard& board = game->picrossBoard();
    game_testing::click(cellWidget(*game, 3));
    EXPECT_EQ(board.value(3), PicrossBoard::Filled);
    game_testing::click(cellWidget(*game, 4), Qt::RightButton);
    EXPECT_EQ(board.value(4), PicrossBoard::Crossed);
    // Crossing out a filled cell is a single move: one step back must give Filled again, not Open.
    game_testing::click(cellWidget(*game, 3), Qt::RightButton);
    EXPECT_EQ(board.value(3), PicrossBoard::Crossed);

    // The newest move goes first: cell 3 returns from Crossed to Filled, then cell 4 from Crossed
    // to Open, and the redo crosses cell 4 out again. ctrl is a plain int so that it joins with a
    // key into one key code.
    EXPECT_TRUE(game->keyPressed(ctrl | Qt::Key_Z));
    EXPECT_EQ(board.value(3), PicrossBoard::Filled);
    EXPECT_TRUE(game->keyPressed(ctrl | Qt::Key_Z));
    EXPECT_EQ(board.value(4), PicrossBoard::Open);
    EXPECT_TRUE(game->keyPressed(ctrl | Qt::Key_Y));
    EXPECT_EQ(board.value(4), PicrossBoard::Crossed);

    // The keyboard's cursor stands where the mouse last pressed: Space fills its cell,
    // Backspace crosses the next one out.
    EXPECT_TRUE(game->keyPressed(Qt::Key_Down));
    const int at = game->cursor()->cell();
    // The cell must be open beforehand, or finding it Filled would not prove that Space did it.
    ASSERT_EQ(board.value(at), PicrossBoard::Open);
    EXPECT_TRUE(game->keyPressed(Qt::Key_Space));
    EXPECT_EQ(board.value(at), PicrossBoard::Filled);
    EXPECT_TRUE(game->keyPressed(Qt::Key_Right));
    EXPECT_TRUE(game->keyPressed(Qt::Key_Backspace));
    EXPECT_EQ(board.value(at + 1), PicrossBoard::Crossed);
}

TEST_F(gPicrossTest, TheNumbersFadeOnAFinishedLineAndShowABrokenOneOnlyToThoseWhoAskIt) {
    for (const bool mistakes : {true, false}) {
        SCOPED_TRACE(mistakes);
        world.set("mistakes", mistakes ? QStringLiteral("1") : QStringLiteral("0"));
        auto game = freeGame(*world.service, 10);
        const picross::Picture& picture = game->picrossBoard().picture();
        gClues* clues = game->clues();
        ASSERT_NE(clues, nullptr);
        // A row whose cells are not all filled, filled whole, breaks it; its crossing
        // columns may still fit.
        int row = 0;
        // A row whose clue is a single 10 is rightly filled whole and could not be broken, so such
        // rows are passed over.
        while (row < 10 && picture.clues().rows[static_cast<std::size_t>(row)] == picross::Clue{10})
            ++row;
        // With ten full rows the search would end at 10, and the clicks below would ask for cells
        // 100 to 109.
        ASSERT_LT(row, 10);
        for (int c = 0; c < 10; ++c)
            game_testing::click(cellWidget(*game, row * 10 + c));
        // With the setting off, the same wrong row reads as merely Open.
        EXPECT_EQ(clues->state(row), mistakes ? gClues::State::Broken : gClues::State::Open);
        // A second click of the main button opens a filled cell again, so the row ends empty.
        for (int c = 0; c < 10; ++c)
            game_testing::click(cellWidget(*game, row * 10 + c));
        EXPECT_EQ(clues->state(row), gClues::State::Open);
        // Filled as the picture has it, the row is done.
        for (int c = 0; c < 10; ++c)
            if (picture.filled(row * 10 + c))
                game_testing::click(cellWidget(*game, row * 10 + c));
        EXPECT_EQ(clues->state(row), gClues::State::Done);
    }
}

TEST_F(gPicrossTest, AWonBoardLeavesItsPictureInColourBesideTheResult) {
    auto game = freeGame(*world.service, 5, Difficulty::Easy, 5);
    // A copy, so it does not depend on what the screen does with its board at the end.
    const picross::Picture picture = game->picrossBoard().picture();
    EXPECT_EQ(game->picture(), nullptr);
    // Filling alone wins; the empty cells need no crosses.
    for (int cell = 0; cell < 25; ++cell)
        if (picture.filled(cell))
            game_testing::click(cellWidget(*game, cell));
    EXPECT_TRUE(game->victory());
    // The win counts from the last click, but the panel and the picture are looked for after the
    // ending has been played out.
    game_testing::playOut(*game);
    ASSERT_NE(game->freeEndPanel(), nullptr);
    picross::gPicture* shown = game->picture();
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(shown->isHidden());
    // Each filled cell shows a paint, none the parchment of the plate.
    const QImage image = shown->grab().toImage();
    const int n = picture.size;
    // The width less both margins, shared by n cells. It stays a fraction so that rounding does
    // not add up along a row.
    const double cell = static_cast<double>(shown->width() - 2 * picross::gPicture::margin) / n;
    const QColor plate = image.pixelColor(3, shown->height() / 2);
    for (int i = 0; i < n * n; ++i) {
        // Cell 7 of a 5 by 5 picture is column 2 of row 1, so its centre lies 2.5 cells across and
        // 1.5 down from the margin.
        const QPoint centre(static_cast<int>(picross::gPicture::margin + (i % n + 0.5) * cell),
                            static_cast<int>(picross::gPicture::margin + (i / n + 0.5) * cell));
        const QColor seen = image.pixelColor(centre);
        // The widest gap among the three channels: differences of 10, 50 and 30 give 50.
        const int apart =
            std::max({std::abs(seen.red() - plate.red()), std::abs(seen.green() - plate.green()),
                      std::abs(seen.blue() - plate.blue())});
        // A gap from 25 to 40 passes for neither kind of cell, so paint too pale and a plate too
        // uneven both fail.
        if (picture.filled(i)) {
            EXPECT_GT(apart, 40) << "cell " << i;
        } else {
            EXPECT_LT(apart, 25) << "cell " << i;
        }
    }
}

TEST_F(gPicrossTest, ALostBoardShowsNoPicture) {
    world.set("timed", QStringLiteral("1"));
    auto game = freeGame(*world.service, 5);
    game_testing::click(cellWidget(*game, 0));
    // Lets the full time limit pass after a single click, so the board is lost to the clock.
    game_testing::passTicks(*game, static_cast<int>(gPicross::timeLimit));
    game_testing::playOut(*game);
    EXPECT_FALSE(game->victory());
    EXPECT_EQ(game->picture(), nullptr);
}

TEST_F(gPicrossTest, AHintPutsAWrongCellRight) {
    world.set("hints", QStringLiteral("1"));
    auto game = freeGame(*world.service, 10);
    const PicrossBoard& board = game->picrossBoard();
    int wrong = 0;
    // Finds the first cell the picture leaves empty; filling it is the only wrong move on the
    // board.
    while (board.picture().filled(wrong))
        ++wrong;
    game_testing::click(cellWidget(*game, wrong));
    ASSERT_GT(game->hintTokens(), 0);
    game_testing::click(game->hintSlot(1));
    // The hint goes to the wrong cell and not to one still open, and it leaves a cross there, not
    // a blank.
    EXPECT_EQ(board.value(wrong), PicrossBoard::Crossed);
}

} // namespace
