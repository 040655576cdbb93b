#pragma once

#include "rules/freeplay/Puzzle.h"
#include "rules/picross/Picture.h"

#include <QMap>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace binary {
class Grid;
}
namespace pipes {
class Grid;
}

namespace level {

// What the store keeps of one level, typed; the boards still as their lists.
struct StoredLevel {
    int levelId = 0; // 0: a free-play board
    QString skin;
    QString gift;
    int dim = 0;    // the binary and match boards' side
    int number = 0; // place in the campaign, 0..79
    int gridX = 0;
    int gridY = 0;
    int gridP = 0;
    int gridT = 0;
    QString binData;
    QString binSolution;
    QString pipSolution;
    QString mthSolution;
    int pipesSide = 10; // a level's board; free play has smaller ones
};

// One level, decoded. Building it throws std::invalid_argument when a list does not
// decode or a number is beyond what the game can place, so a broken level is never
// opened.
class gLevel {
public:
    gLevel(int requestedId, const StoredLevel& stored);

    std::unique_ptr<binary::Grid> binarySolutionGrid() const;
    std::unique_ptr<pipes::Grid> pipesGrid() const;

    QString skin;
    QString gift;
    int rows = 0;
    int cols = 0;
    int number = 0;
    int levelId = 0;
    int requestedId = 0;
    int gridX = 0;
    int gridY = 0;
    int gridP = 0;
    int gridT = 0;
    std::vector<std::vector<int>> binData; // rows x cols
    int pipesSide = 10;
    std::vector<std::vector<int>> pipesData; // pipesSide x pipesSide
    QString binSolution;
    QString pipSolution;
    QString mthSolution;
    QMap<QString, QString> gameStates; // "1", "2", "3" -> "0" / "1"
    // A board of free play: no level of the campaign, whatever its values say.
    std::optional<freeplay::Puzzle> free;
    // A free sliding picture's arrangement, row by row (freeplay::FreshBoard's).
    std::vector<int> sliding;
    // A free pipes board's starting turns, row by row; empty when each play turns the
    // tiles afresh.
    std::vector<int> pipesStart;
    // A free picture cross's figure.
    std::optional<picross::Picture> picture;
};

} // namespace level
