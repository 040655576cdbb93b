#include "layout/games/pipes/gPipes.h"

#include "layout/ScreenFactory.h"
#include "layout/games/pipes/bButton.h"
#include "rules/level/gLevel.h"
#include "rules/pipes/PipesBoard.h"
#include "services/AppService.h"

namespace pipes {
namespace {

level::GameSetup gameSetup() {
    level::GameSetup s;
    s.session.gameNumber = 2;
    s.session.timeLimit = gPipes::timeLimit;
    s.titleId = QStringLiteral("menu.pipes");
    s.music = QStringLiteral("sounds/type3.mp3");
    s.helpMode = 3;
    s.hintOverlay = true;
    s.recordsHintManual = true;
    s.hoverLooks = false;
    s.helpButtonFullScreenY = 676;
    s.undoes = true;
    return s;
}

const layout::LevelGameRegistration<gPipes> registration(QStringLiteral("gPipes"));

} // namespace

gPipes::gPipes(services::AppService& service, std::shared_ptr<level::gLevel> lvl)
    : level::gBoardGame(service, std::move(lvl), gameSetup()) {
    const level::gLevel& l = level();
    auto board = std::make_unique<PipesBoard>(*l.pipesGrid(), l.pipSolution, service.mode);
    const double scale = board->player().scale;
    startSession(std::move(board));

    QStringList names;
    for (int code = 0; code <= 14; ++code)
        names << QString::number(code);
    const QString skin = l.skin;
    scalePictures(
        names, [&](const QString& name) { return service.images.getPipeIcon(skin, name); }, scale);
    addPlayfield(skin);
    QWidget* panel = buildBoard([&](int cell, QWidget* parent) {
        auto* tile = new bButton(tileSession(), cell, pictures, parent);
        tile->setGeometry(cell % boardSize * tileSide, cell / boardSize * tileSide, tileSide,
                          tileSide);
        return tile;
    });
    completeScreen(panel, QRect(service.x0 + 383, service.y0 + 64, boardSize * tileSide,
                                boardSize * tileSide));
}

gPipes::~gPipes() = default;

bButton* gPipes::button(int row, int col) const {
    return static_cast<bButton*>(tile(row * boardSize + col));
}

const PipesBoard& gPipes::pipesBoard() const {
    return static_cast<const PipesBoard&>(tileSession().board());
}

void gPipes::saveDesign() {
    app().dao->updatePipSolution(level().requestedId, tileSession().board().toCsv());
}

} // namespace pipes
