#include "rules/level/gLevel.h"

#include "rules/binary/Grid.h"
#include "rules/board/BoardList.h"
#include "rules/board/Whole.h"
#include "rules/pipes/Grid.h"
#include "rules/profile/Campaign.h"

#include <stdexcept>

namespace level {

namespace {

// Beyond any board the game draws; a larger size means a broken row.
constexpr int kLargestBoard = 100;

int columnNumber(const QMap<QString, QString>& row, const char* column) {
    try {
        return board::BoardList::parseDecimal(row.value(QLatin1String(column)));
    } catch (const std::invalid_argument& e) {
        throw std::invalid_argument(std::string(column) + ": " + e.what());
    }
}

// A number the game places or counts with: out of its range, the row is broken.
int columnIn(const QMap<QString, QString>& row, const char* column, int least, int most) {
    const int value = columnNumber(row, column);
    if (value < least || value > most)
        throw std::invalid_argument(std::string(column) + ": " + std::to_string(value) +
                                    " is not from " + std::to_string(least) + " to " +
                                    std::to_string(most));
    return value;
}

std::vector<std::vector<int>> columnBoard(const QMap<QString, QString>& row, const char* column,
                                          int rows, int cols) {
    try {
        return board::BoardList::decode(row.value(QLatin1String(column)), rows, cols);
    } catch (const std::invalid_argument& e) {
        throw std::invalid_argument(std::string(column) + ": " + e.what());
    }
}

} // namespace

gLevel::gLevel(int requested, const QMap<QString, QString>& row) : requestedId(requested) {
    skin = row.value(QStringLiteral("LVL_SKIN"));
    gift = row.value(QStringLiteral("GIFT"));
    rows = cols = columnNumber(row, "LVL_DIM");
    if (rows < 1 || rows > kLargestBoard)
        throw std::invalid_argument("LVL_DIM: no board of size " + std::to_string(rows));
    constexpr int place = board::kLargestPlace;
    number = columnIn(row, "NBR", 0, 999);
    levelId = columnIn(row, "LVL_ID", 0, 1'000'000); // 0: a free-play board
    gridX = columnIn(row, "GRID_X", -place, place);
    gridY = columnIn(row, "GRID_Y", -place, place);
    gridP = columnIn(row, "GRID_P", -place, place);
    gridT = columnIn(row, "GRID_T", -place, place);
    binSolution = row.value(QStringLiteral("BIN_SOLUTION"));
    pipSolution = row.value(QStringLiteral("PIP_SOLUTION"));
    mthSolution = row.value(QStringLiteral("MTH_SOLUTION"));
    binData = columnBoard(row, "BIN_DATA", rows, cols);
    if (row.contains(QStringLiteral("PIP_DIM"))) {
        pipesSide = columnNumber(row, "PIP_DIM");
        if (pipesSide < 2 || pipesSide > pipes::Grid::kSide)
            throw std::invalid_argument("PIP_DIM: no pipes board of size " +
                                        std::to_string(pipesSide));
    }
    pipesData = columnBoard(row, "PIP_SOLUTION", pipesSide, pipesSide);
    // The solution must decode too, or the level could never be won.
    columnBoard(row, "BIN_SOLUTION", rows, cols);
    for (const QString& game : profile::Campaign::chestCodes())
        gameStates.insert(game, QStringLiteral("0"));
}

std::unique_ptr<binary::Grid> gLevel::binarySolutionGrid() const {
    return std::make_unique<binary::Grid>(board::BoardList::decode(binSolution, rows, cols), rows,
                                          cols);
}

std::unique_ptr<pipes::Grid> gLevel::pipesGrid() const {
    return std::make_unique<pipes::Grid>(
        board::BoardList::decode(pipSolution, pipesSide, pipesSide));
}

} // namespace level
