/*
 * Checks that a freely dealt board can stand in for a stored campaign level, and that a pipes
 * board starts the same on each play when its code says so. A Puzzle is dealt by FreshBoard::make
 * and wrapped by FreeLevel::of, and the result is compared with the board it came from; the pipes
 * test goes one step further and opens a TileSession on it. The last test calls gLevel directly
 * with hand-made stored fields to see which pipes sizes it refuses.
 */
#include "rules/level/FreeLevel.h"
#include "rules/binary/Grid.h"
#include "rules/pipes/Grid.h"

#include "RulesFixtures.h"

#include "rules/levelgen/PipeTiles.h"

#include <gtest/gtest.h>

#include <algorithm>

using freeplay::Difficulty;
using freeplay::Game;

// A free board reaches its game screen as a level row does: its own game's board in
// the row, of its size, and marked as free play, so no campaign result is made of it.
TEST(FreeLevel, EachGamesBoardReadsAsALevelOfItsSize) {
    // The puzzles leave the version at its default, which is not the first: the pipes test below
    // gets starting turns from such a puzzle and loses them once it sets version to 1.
    const struct {
        freeplay::Puzzle puzzle;
        QString name;
    } cases[] = {
        {{Game::Binary, 6, Difficulty::Easy, 11}, QStringLiteral("binary")},
        {{Game::Binary, 14, Difficulty::Hard, 12}, QStringLiteral("binary")},
        {{Game::Pipes, 6, Difficulty::Normal, 13}, QStringLiteral("pipes")},
        {{Game::Pipes, 10, Difficulty::Hard, 14}, QStringLiteral("pipes")},
        {{Game::Match, 12, Difficulty::Normal, 15}, QStringLiteral("match")},
    };
    for (const auto& c : cases) {
        const freeplay::FreshBoard board = freeplay::FreshBoard::make(c.puzzle);
        const auto level = level::FreeLevel::of(board);
        SCOPED_TRACE(c.name.toStdString() + " " + std::to_string(c.puzzle.size));
        // ASSERT, because the next line dereferences free and must not run when it is unset.
        ASSERT_TRUE(level->free);
        EXPECT_EQ(*level->free, c.puzzle);
        EXPECT_EQ(level->number, 0) << "no campaign level, so no mischief either";
        EXPECT_EQ(level->gameStates.value("1"), QStringLiteral("0"));
        const int world = level::FreeLevel::world(c.puzzle);
        EXPECT_EQ(level->skin, QStringLiteral("reactor%1").arg(world));
        // Each game fills its own fields of the level, so the size is read from rows for Binary
        // and Match but from pipesSide for Pipes.
        switch (c.puzzle.game) {
        case Game::Binary:
            EXPECT_EQ(level->rows, c.puzzle.size);
            EXPECT_EQ(level->binSolution.toStdString(), board.binarySolution->toCsv());
            // Cells are numbered row by row: on a board of size 6, cell 8 is row 1, column 2.
            for (int cell = 0; cell < c.puzzle.size * c.puzzle.size; ++cell)
                EXPECT_EQ(level->binData[cell / c.puzzle.size][cell % c.puzzle.size],
                          board.binaryGivens->cell(cell));
            EXPECT_EQ(level->binarySolutionGrid()->cols, c.puzzle.size);
            break;
        case Game::Pipes:
            EXPECT_EQ(level->pipesSide, c.puzzle.size);
            EXPECT_EQ(level->pipesGrid()->rows, c.puzzle.size);
            EXPECT_EQ(level->pipSolution.toStdString(), board.pipes->toCsv());
            break;
        default:
            // Of the cases above, just the Match one comes here; its solution is a comma list with
            // one entry per cell, 144 for size 12.
            EXPECT_EQ(level->rows, c.puzzle.size);
            EXPECT_EQ(level->mthSolution.split(',').size(), c.puzzle.size * c.puzzle.size);
            break;
        }
    }
}

// Two plays of one pipes code are one game: the tiles start as the code says, whatever
// the session's chance; a first-version code still turns them afresh on every play.
TEST(FreeLevel, APipesCodeFixesTheStartingTurnsFromItsSecondVersion) {
    // chance seeds nothing but the session's generator, so two calls with the same puzzle can
    // differ only through what the session itself draws.
    const auto deal = [](const freeplay::Puzzle& puzzle, unsigned chance) {
        const auto level = level::FreeLevel::of(freeplay::FreshBoard::make(puzzle));
        const play::TileSession session(
            rules_testing::setupOf(2, 700.f, true, play::Mode::Play, false), {},
            rules_testing::pipesBoard(*level, play::Mode::Play), std::mt19937(chance));
        return session.board().toCsv();
    };
    for (const int size : {6, 10}) {
        freeplay::Puzzle puzzle{Game::Pipes, size, Difficulty::Hard, 77};
        const freeplay::FreshBoard board = freeplay::FreshBoard::make(puzzle);
        ASSERT_TRUE(board.pipesStart);
        EXPECT_EQ(deal(puzzle, 1).toStdString(), board.pipesStart->toCsv());
        EXPECT_EQ(deal(puzzle, 1), deal(puzzle, 2));
        // The start must not be the solved board, or the game would be over before the first turn.
        EXPECT_NE(board.pipesStart->toCsv(), board.pipes->toCsv());
        for (int cell = 0; cell < board.pipes->cellCount(); ++cell) {
            const std::vector<int> turns =
                levelgen::PipeTiles::orientations(board.pipes->cell(cell));
            EXPECT_NE(std::find(turns.begin(), turns.end(), board.pipesStart->cell(cell)),
                      turns.end())
                << "a tile starts as a turn of its own shape";
            // A shape with four distinct turns must start away from its solved one. Shapes with
            // fewer may start solved, so they are left out here.
            if (turns.size() == 4) {
                EXPECT_NE(board.pipesStart->cell(cell), board.pipes->cell(cell));
            }
        }
        puzzle.version = 1;
        EXPECT_FALSE(freeplay::FreshBoard::make(puzzle).pipesStart);
        // Without pipesStart the session turns the tiles from its own generator, so seeds 1 and 2
        // give different starts.
        EXPECT_NE(deal(puzzle, 1), deal(puzzle, 2));
    }
}

TEST(FreeLevel, APipesSizeOutsideTheBoardIsRefused) {
    level::StoredLevel stored;
    stored.dim = 8;
    // The binary lists hold 8 x 8 = 64 entries to match dim, and the pipes list 144 = 12 x 12. For
    // side 12 the list therefore has the right length, and it is the side itself that is refused.
    stored.binData = QStringList(64, "-1").join(',');
    stored.binSolution = QStringList(64, "0").join(',');
    stored.pipSolution = QStringList(144, "1").join(',');
    for (const int side : {12, 0, 1}) {
        stored.pipesSide = side;
        EXPECT_THROW(level::gLevel(0, stored), std::invalid_argument) << side;
    }
    // The counter-check: with side 6 and 36 entries the same level loads, so the throws above come
    // from the pipes fields and not from the rest of the setup.
    stored.pipesSide = 6;
    stored.pipSolution = QStringList(36, "1").join(',');
    EXPECT_NO_THROW(level::gLevel(0, stored));
}
