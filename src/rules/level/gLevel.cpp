/*
 * Builds a level from its stored values and refuses a broken one by throwing
 * std::invalid_argument, so no half-checked level is ever handed out. Numbers are checked for
 * range first, because the sizes among them shape the lists decoded next. The two solutions are
 * also kept as text, and each call for a grid decodes them anew into an object the caller owns.
 */
#include "rules/level/gLevel.h"

#include "rules/binary/Grid.h"
#include "rules/board/BoardList.h"
#include "rules/board/Whole.h"
#include "rules/pipes/Grid.h"
#include "rules/profile/Campaign.h"

#include <stdexcept>

namespace level {

namespace {

// Beyond any board the game draws; a larger size means a broken level.
constexpr int kLargestBoard = 100;

// A number the game places or counts with: out of its range, the level is broken.
int checkedIn(int value, const char* field, int least, int most) {
    // Both ends are allowed. A board size of 120 fails with "board size: 120 is not from 1 to
    // 100".
    if (value < least || value > most)
        throw std::invalid_argument(std::string(field) + ": " + std::to_string(value) +
                                    " is not from " + std::to_string(least) + " to " +
                                    std::to_string(most));
    return value;
}

std::vector<std::vector<int>> decoded(const QString& list, const char* field, int rows, int cols) {
    try {
        return board::BoardList::decode(list, rows, cols);
    } catch (const std::invalid_argument& e) {
        // Puts the field's name in front, since the decoder is not told which list it reads. Other
        // kinds of exception pass through unchanged.
        throw std::invalid_argument(std::string(field) + ": " + e.what());
    }
}

} // namespace

gLevel::gLevel(int requested, const StoredLevel& stored)
    : skin(stored.skin), gift(stored.gift), requestedId(requested), binSolution(stored.binSolution),
      pipSolution(stored.pipSolution), mthSolution(stored.mthSolution) {
    constexpr int place = board::kLargestPlace;
    // Has to be set before the lists below are decoded, as rows and cols give their shape.
    rows = cols = checkedIn(stored.dim, "board size", 1, kLargestBoard);
    number = checkedIn(stored.number, "number", 0, 999);
    levelId = checkedIn(stored.levelId, "level id", 0, 1'000'000);
    gridX = checkedIn(stored.gridX, "gridX", -place, place);
    gridY = checkedIn(stored.gridY, "gridY", -place, place);
    gridP = checkedIn(stored.gridP, "gridP", -place, place);
    gridT = checkedIn(stored.gridT, "gridT", -place, place);
    // The pipes board has a side of its own, apart from rows and cols, and its upper limit is the
    // side pipes::Grid names.
    pipesSide = checkedIn(stored.pipesSide, "pipes board size", 2, pipes::Grid::kSide);
    binData = decoded(stored.binData, "binary board", rows, cols);
    pipesData = decoded(stored.pipSolution, "pipes solution", pipesSide, pipesSide);
    // The solution must decode too, or the level could never be won.
    decoded(stored.binSolution, "binary solution", rows, cols);
    // Every chest code gets an entry from the start, so a later lookup by one of them finds "0"
    // rather than nothing.
    for (const QString& game : profile::Campaign::chestCodes())
        gameStates.insert(game, QStringLiteral("0"));
}

// The constructor has already decoded this text with the same rows and cols, so it decodes again
// here as long as none of the three has been changed since.
std::unique_ptr<binary::Grid> gLevel::binarySolutionGrid() const {
    return std::make_unique<binary::Grid>(board::BoardList::decode(binSolution, rows, cols), rows,
                                          cols);
}

std::unique_ptr<pipes::Grid> gLevel::pipesGrid() const {
    return std::make_unique<pipes::Grid>(
        board::BoardList::decode(pipSolution, pipesSide, pipesSide));
}

} // namespace level
