#pragma once

#include <QString>

namespace services {
class DaoService;
}

namespace app {

// What the design modes change in the campaign's levels. Each write throws when the
// store refuses it.
class LevelDesign {
public:
    // Where the map designer left a level's marker, before the layout origin.
    static void moveMarker(services::DaoService& dao, int levelId, int x, int y);
    // A binary board as the board designer left it, cell by cell.
    static void storeBinaryBoard(services::DaoService& dao, int levelId, const QString& cells);
    // A pipes board's solution as the board designer turned it.
    static void storePipesBoard(services::DaoService& dao, int levelId, const QString& tiles);
};

} // namespace app
