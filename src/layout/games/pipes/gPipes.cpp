/*
 * Runs the pipes screen on top of level::gBoardGame, with a PipesBoard in the session and a
 * bButton for each cell. If the player has mistakes shown, the constructor also adds a count of
 * joined tiles, and showJoints() keeps the count and the lit tiles in step with the board. It runs
 * at the end of construction, when the board is shown and after each changed cell. Without the
 * count it does nothing, so joinedCount_ also serves as the switch for the whole feature.
 */
#include "layout/games/pipes/gPipes.h"

#include "app/LevelDesign.h"
#include "layout/ScreenFactory.h"
#include "layout/games/pipes/bButton.h"
#include "layout/items/TileGeometry.h"
#include "layout/items/gLabel.h"
#include "rules/level/gLevel.h"
#include "rules/pipes/Joints.h"
#include "rules/pipes/PipesBoard.h"
#include "services/AppService.h"

namespace pipes {
namespace {

level::GameSetup gameSetup() {
    level::GameSetup s = level::GameSetup::of(freeplay::Game::Pipes);
    s.session.timeLimit = gPipes::timeLimit;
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
    auto board =
        std::make_unique<PipesBoard>(*l.pipesGrid(), l.pipSolution, service.mode, l.pipesStart);
    // The scale follows boardSize, not the level's own side, so tiles are equally large on every
    // board.
    const double scale = items::TileGeometry::scaleFor(boardSize);
    // The tiles are built on tileSession(), so the session has to be started first.
    startSession(std::move(board));

    const bool joints = showsMistakes();
    QStringList names;
    for (int code = 0; code <= 14; ++code) {
        names << QString::number(code);
        // The second set of pictures is asked for only under the condition that lets showJoints()
        // light tiles.
        if (joints)
            names << QString::number(code) + QStringLiteral("_");
    }
    const QString skin = l.skin;
    scalePictures(
        names, [&](const QString& name) { return service.images.getPipeIcon(skin, name); }, scale);
    addPlayfield(skin);
    const int side = l.pipesSide;
    QWidget* panel = buildBoard([&](int cell, QWidget* parent) {
        auto* tile = new bButton(tileSession(), cell, pictures, parent);
        tile->setGeometry(cell % side * tileSide, cell / side * tileSide, tileSide, tileSide);
        return tile;
    });
    if (joints)
        addJoinedCount();
    // A smaller board keeps its tiles' size and sits in the middle of a level's place.
    const int inset = (boardSize - side) * tileSide / 2;
    completeScreen(panel, QRect(service.x0 + 383 + inset, service.y0 + 64 + inset, side * tileSide,
                                side * tileSide));
    showJoints();
}

gPipes::~gPipes() = default;

bButton* gPipes::button(int row, int col) const {
    // Cells are counted by the level's own side: with a side of 8, row 2 and column 3 give cell
    // 19. The cast holds because the constructor builds every tile as a bButton.
    return static_cast<bButton*>(tile(row * level().pipesSide + col));
}

const PipesBoard& gPipes::pipesBoard() const {
    return static_cast<const PipesBoard&>(tileSession().board());
}

void gPipes::addJoinedCount() {
    services::AppService& s = app();
    const int centred = Qt::AlignHCenter;
    // Between the score and the player's name, where the column is bare in every world.
    joinedCaption_ = add(new items::gLabel(centred, s.getText(QStringLiteral("menu.joined")),
                                           s.font(20), s.darkRed, s.darkRed),
                         s.x0 + 125, s.y0 + 262, 230, 37);
    joinedCount_ = add(new items::gLabel(centred, QString(), s.font(20), s.red, s.red), s.x0 + 125,
                       s.y0 + 287, 230, 37);
}

void gPipes::showJoints() {
    if (!joinedCount_)
        return;
    const bool playing = session().inPlay();
    // The joints are worked out for the whole board each time, since turning one tile can join or
    // part its neighbours as well.
    const Joints joints(pipesBoard().player());
    for (level::bTile* t : tiles()) {
        auto* tile = static_cast<bButton*>(t);
        // Once play is over, every tile goes back to its plain look.
        const bool lit = playing && joints.joined(t->cell());
        // Only tiles whose look changes are redrawn.
        if (tile->lit() != lit) {
            tile->setLit(lit);
            tile->redraw();
        }
    }
    joinedCount_->setText(QStringLiteral("%1 / %2").arg(joints.count()).arg(joints.cellCount()));
    // The count shows with the board, and goes when the board shows the solution.
    const bool shown = playing && board() && !board()->isHidden();
    joinedCaption_->setVisible(shown);
    joinedCount_->setVisible(shown);
}

void gPipes::boardShown() {
    // The base class goes first, because showJoints() looks at whether the board is hidden.
    level::gBoardGame::boardShown();
    showJoints();
}

void gPipes::cellChanged(int cell) {
    level::gBoardGame::cellChanged(cell);
    showJoints();
}

QString gPipes::cellContent(int cell) const {
    // Each open side is one bit. A pipe open at the top and right gives those two names joined by
    // a comma, in the fixed order of the list; a cell with no opening gives an empty list.
    const unsigned open = Joints::openings(pipesBoard().shown(cell));
    QStringList sides;
    // Only the first entry spells out std::pair; the others take their type from it.
    for (const auto& [side, id] : {std::pair{Joints::Top, "access.top"},
                                   {Joints::Right, "access.right"},
                                   {Joints::Bottom, "access.bottom"},
                                   {Joints::Left, "access.left"}})
        if (open & side)
            sides << app().getText(QLatin1String(id));
    return app().getText(QStringLiteral("access.pipe")).arg(sides.join(QStringLiteral(", ")));
}

void gPipes::saveDesign() {
    // Stores the board as the session holds it now, under the id the level was requested by.
    app::LevelDesign::storePipesBoard(*app().dao, level().requestedId,
                                      tileSession().board().toCsv());
}

} // namespace pipes
