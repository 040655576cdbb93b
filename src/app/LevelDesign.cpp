/*
 * Passes the edits of the design modes on to the store, one DaoService update per call, with
 * nothing checked or cached in between.
 */
#include "app/LevelDesign.h"

#include "services/DaoService.h"

namespace app {

void LevelDesign::moveMarker(services::DaoService& dao, int levelId, int x, int y) {
    dao.updateLevelPosition(levelId, x, y);
}

void LevelDesign::storeBinaryBoard(services::DaoService& dao, int levelId, const QString& cells) {
    dao.updateBinData(levelId, cells);
}

void LevelDesign::storePipesBoard(services::DaoService& dao, int levelId, const QString& tiles) {
    dao.updatePipSolution(levelId, tiles);
}

} // namespace app
