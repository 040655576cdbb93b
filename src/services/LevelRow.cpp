/*
 * Copies a row of column texts into a StoredLevel, parsing the seven number columns and taking the
 * other columns over as text.
 */
#include "services/LevelRow.h"

#include "rules/board/BoardList.h"

#include <stdexcept>

namespace services {

namespace {

int number(const QMap<QString, QString>& row, const char* column) {
    try {
        return board::BoardList::parseDecimal(row.value(QLatin1String(column)));
    } catch (const std::invalid_argument& e) {
        // The column goes in front of the parser's message, to tell which of the row's numbers was
        // wrong.
        throw std::invalid_argument(std::string(column) + ": " + e.what());
    }
}

} // namespace

level::StoredLevel LevelRow::decode(const QMap<QString, QString>& row) {
    level::StoredLevel s;
    s.levelId = number(row, "LVL_ID");
    s.skin = row.value(QStringLiteral("LVL_SKIN"));
    s.gift = row.value(QStringLiteral("GIFT"));
    s.dim = number(row, "LVL_DIM");
    s.number = number(row, "NBR");
    s.gridX = number(row, "GRID_X");
    s.gridY = number(row, "GRID_Y");
    s.gridP = number(row, "GRID_P");
    s.gridT = number(row, "GRID_T");
    // A text column the row lacks gives an empty string here, without an error.
    s.binData = row.value(QStringLiteral("BIN_DATA"));
    s.binSolution = row.value(QStringLiteral("BIN_SOLUTION"));
    s.pipSolution = row.value(QStringLiteral("PIP_SOLUTION"));
    s.mthSolution = row.value(QStringLiteral("MTH_SOLUTION"));
    return s;
}

} // namespace services
