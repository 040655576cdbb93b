/*
 * Reads the levels from the store and turns each row into a marker for the map, keeping the order
 * of the rows.
 */
#include "app/LevelMap.h"

#include "services/DaoService.h"

namespace app {

std::vector<LevelMarker> LevelMap::markers(services::DaoService& dao) {
    std::vector<LevelMarker> out;
    const db::RowSet rows = dao.getLevels();
    // Worked out from the whole row set; entry i belongs to row i.
    const std::vector<int> numbers = services::DaoService::levelNumbers(rows);
    for (int i = 0; i < rows.size(); ++i) {
        const db::Row& row = rows.get(i);
        // Text that is no number becomes 0, as toInt() is not asked for success.
        out.push_back({row.get(QStringLiteral("LVL_ID")).trimmed().toInt(),
                       numbers[static_cast<size_t>(i)],
                       row.get(QStringLiteral("LVL_X")).trimmed().toInt(),
                       row.get(QStringLiteral("LVL_Y")).trimmed().toInt()});
    }
    return out;
}

std::vector<int> LevelMap::numbers(const std::vector<LevelMarker>& markers) {
    std::vector<int> out;
    out.reserve(markers.size());
    for (const LevelMarker& m : markers)
        out.push_back(m.number);
    return out;
}

} // namespace app
