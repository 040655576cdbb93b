#pragma once

#include "rules/level/gLevel.h"

#include <QMap>
#include <QString>

namespace services {

// A LEVELS row as the level query returns it, read by its column names.
class LevelRow {
public:
    // Throws std::invalid_argument, naming the column, for a number that is not a plain
    // decimal integer.
    static level::StoredLevel decode(const QMap<QString, QString>& row);
};

} // namespace services
