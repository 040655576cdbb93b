/*
 * Packs a free play board into the same stored form a campaign level has, then lets gLevel check
 * and decode it. Lists the game does not use are filled with blanks of the right length, because
 * gLevel decodes the binary and pipes lists whatever the game is. What the stored form does not
 * carry is set on the level afterwards.
 */
#include "rules/level/FreeLevel.h"

#include "rules/levelgen/LevelTable.h"

#include <QStringList>

#include <algorithm>

namespace level {
namespace {

// The value repeated with commas between, so blank(4, 0) gives 0,0,0,0.
QString blank(int cells, int value) {
    return QStringList(cells, QString::number(value)).join(QLatin1Char(','));
}

QString joined(const std::vector<int>& values) {
    QStringList texts;
    for (const int v : values)
        texts << QString::number(v);
    return texts.join(QLatin1Char(','));
}

} // namespace

int FreeLevel::world(const freeplay::Puzzle& puzzle) {
    if (puzzle.game == freeplay::Game::Sliding)
        return puzzle.picture;
    // The remainder is taken first and then divided, which picks a level number from 0 up and
    // turns it into its world, counted from 1. The same seed therefore keeps its looks.
    return static_cast<int>(puzzle.seed % levelgen::LevelTable::levelCount /
                            levelgen::LevelTable::levelsPerWorld) +
           1;
}

std::shared_ptr<gLevel> FreeLevel::of(const freeplay::FreshBoard& board) {
    const freeplay::Puzzle& p = board.puzzle;
    // The binary and match boards take the level's size; the pipes board and the
    // picture cross their own.
    const bool ownSize = p.game == freeplay::Game::Pipes || p.game == freeplay::Game::Picross;
    const int dim = ownSize ? 8 : p.size;
    // Other games get a side of 2, the smallest gLevel accepts, so their blank pipes list is four
    // zeros.
    const int pipesSide = p.game == freeplay::Game::Pipes ? p.size : 2;
    // A six by six binary board of its larger tiles covers what an eight by eight does.
    const levelgen::LevelTable::Placement grid =
        levelgen::LevelTable::gridPlacement(std::max(dim, 8));
    StoredLevel stored;
    stored.skin = QStringLiteral("reactor") + QString::number(world(p));
    stored.dim = dim;
    stored.gridX = grid.x;
    stored.gridY = grid.y;
    stored.gridP = grid.p;
    stored.gridT = grid.t;
    stored.binData = board.binaryGivens ? QString::fromStdString(board.binaryGivens->toCsv())
                                        : blank(dim * dim, -1);
    stored.binSolution = board.binarySolution
                             ? QString::fromStdString(board.binarySolution->toCsv())
                             : blank(dim * dim, 0);
    stored.pipesSide = pipesSide;
    stored.pipSolution = board.pipes ? QString::fromStdString(board.pipes->toCsv())
                                     : blank(pipesSide * pipesSide, 0);
    stored.mthSolution = joined(board.cards);
    // Throws std::invalid_argument if a size, a placement or a list is out of order.
    auto level = std::make_shared<gLevel>(0, stored);
    level->free = p;
    level->sliding = board.sliding;
    // Without fixed starting turns the level's list stays empty, which stands for tiles turned
    // afresh on each play.
    if (board.pipesStart)
        for (int cell = 0; cell < board.pipesStart->cellCount(); ++cell)
            level->pipesStart.push_back(board.pipesStart->cell(cell));
    level->picture = board.picture;
    return level;
}

} // namespace level
