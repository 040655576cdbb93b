#pragma once

#include <QString>

namespace services {
class AppService;
}

namespace level {

// What a screen reader says of a cell of a game board: its place, counted from 1 as a
// player counts, and what it shows ("Row 2, column 3: empty").
struct CellName {
    static QString of(const services::AppService& service, int row, int column,
                      const QString& content);
};

} // namespace level
