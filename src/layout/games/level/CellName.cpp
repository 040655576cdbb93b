/*
 * Fills translated templates with a cell's place and, unless the content is empty, what the cell
 * shows.
 */
#include "layout/games/level/CellName.h"

#include "services/AppService.h"

namespace level {

QString CellName::of(const services::AppService& service, int row, int column,
                     const QString& content) {
    const QString place =
        service.getText(QStringLiteral("access.cell")).arg(row + 1).arg(column + 1);
    // One arg() call fills both strings in a single pass, so a "%1" inside the content stays as it
    // is.
    return content.isEmpty() ? place
                             : service.getText(QStringLiteral("access.shows")).arg(place, content);
}

} // namespace level
