/*
 * Runs the picture cross screen on top of level::gBoardGame. The constructor makes the board from
 * the level's picture, starts the session, sizes everything with CrossGeometry and lays a gClues
 * widget under the cells. After that, each changed cell leads through cellChanged() to
 * showLines(), which works out the state of every line anew. A won game adds a small gPicture
 * below the result.
 */
#include "layout/games/picross/gPicross.h"

#include "layout/ScreenFactory.h"
#include "layout/games/level/BoardCursor.h"
#include "layout/games/picross/CrossGeometry.h"
#include "layout/games/picross/bCell.h"
#include "layout/games/picross/gClues.h"
#include "layout/games/picross/gPicture.h"
#include "rules/level/gLevel.h"
#include "rules/picross/PicrossBoard.h"
#include "services/AppService.h"

#include <stdexcept>

namespace picross {
namespace {

// The board stands where the other games' boards stand, its middle on theirs.
constexpr QPoint kBoardCentre{629, 311};
// The won picture's room below the result's buttons.
constexpr QRect kPictureRoom{487, 528, 280, 150};

level::GameSetup gameSetup() {
    level::GameSetup s = level::GameSetup::of(freeplay::Game::Picross);
    s.session.timeLimit = gPicross::timeLimit;
    s.hintOverlay = true;
    s.recordsHintManual = false;
    s.hoverLooks = true;
    s.helpButtonFullScreenY = 678;
    s.undoes = true;
    return s;
}

const layout::LevelGameRegistration<gPicross> registration(QStringLiteral("gPicross"));

// Throws before a session exists, so a level without a picture never gets a screen.
std::unique_ptr<PicrossBoard> boardOf(const level::gLevel& l) {
    if (!l.picture)
        throw std::invalid_argument("a picture cross without its picture");
    return std::make_unique<PicrossBoard>(*l.picture);
}

} // namespace

gPicross::gPicross(services::AppService& service, std::shared_ptr<level::gLevel> lvl)
    : level::gBoardGame(service, std::move(lvl), gameSetup()) {
    const level::gLevel& l = level();
    // The session takes over the board, so the reference is fetched back from it; the geometry and
    // the tiles below depend on it.
    const PicrossBoard& board = static_cast<const PicrossBoard&>(startSession(boardOf(l)).board());
    const CrossGeometry g = CrossGeometry::of(board.clues());
    // A tile is one pixel smaller than its step. A step of 43 gives 42, and the 60 pixel pictures
    // are scaled by 0.7.
    cellSide_ = g.cell - 1;
    const QString skin = l.skin;
    scalePictures(
        bCell::pictureNames(),
        [&](const QString& name) { return service.images.getSkinIcon(skin, name); },
        cellSide_ / 60.0);
    addPlayfield(skin);
    QWidget* panel = buildBoard([&](int cell, QWidget* parent) {
        auto* tile = new bCell(tileSession(), cell, pictures, parent);
        tile->setGeometry(g.cellRect(cell));
        return tile;
    });
    // The clues need the panel as their parent, so they come after the cells. They cover the whole
    // panel, and without lower() their bed would be painted over the cells.
    clues_ = new gClues(panel, board.clues(), g, service.font(16), service.darkRed, service.red);
    clues_->lower();
    const QSize side = g.panel();
    // The board is centred by its whole panel, numbers included: a width of 531 puts its left edge
    // at 629 - 265 = 364 from x0.
    const QPoint topLeft =
        QPoint(service.x0, service.y0) + kBoardCentre - QPoint(side.width() / 2, side.height() / 2);
    completeScreen(panel, QRect(topLeft, side));
    showLines();
}

gPicross::~gPicross() = default;

const PicrossBoard& gPicross::picrossBoard() const {
    return static_cast<const PicrossBoard&>(tileSession().board());
}

void gPicross::showLines() {
    const PicrossBoard& board = picrossBoard();
    // Broken lines are told apart only during play and if the player has mistakes shown; otherwise
    // they look Open.
    const bool mistakes = showsMistakes() && session().inPlay();
    std::vector<gClues::State> states;
    // The order, rows before columns, is the one gClues reads.
    for (int line = 0; line < 2 * board.size(); ++line) {
        if (board.showingSolution() || board.done(line))
            states.push_back(gClues::State::Done);
        else if (mistakes && board.broken(line))
            states.push_back(gClues::State::Broken);
        else
            states.push_back(gClues::State::Open);
    }
    clues_->setStates(std::move(states));
}

void gPicross::cellChanged(int cell) {
    level::gBoardGame::cellChanged(cell);
    // clues_ is null until the constructor has built the panel, and showLines() needs it. The
    // constructor calls showLines() itself at the end.
    if (clues_)
        showLines();
}

QString gPicross::cellContent(int cell) const {
    switch (picrossBoard().shown(cell)) {
    case PicrossBoard::Filled:
        return app().getText(QStringLiteral("access.filled"));
    case PicrossBoard::Crossed:
        return app().getText(QStringLiteral("access.crossed"));
    default:
        return app().getText(QStringLiteral("access.empty"));
    }
}

void gPicross::finishedLooks() {
    level::gBoardGame::finishedLooks();
    if (!victory())
        return;
    const PicrossBoard& board = picrossBoard();
    // The plate has to fit the room's height of 150: 10 cells get (150 - 16) / 10 = 13 pixels and
    // a side of 146. The limit of 28 matters only for boards of 4 cells or fewer.
    const int cell = std::min(28, (kPictureRoom.height() - 2 * gPicture::margin) / board.size());
    const int side = gPicture::side(board.size(), cell);
    services::AppService& s = app();
    picture_ =
        add(new gPicture(board.picture(), pictures), s.x0 + kPictureRoom.center().x() - side / 2,
            s.y0 + kPictureRoom.y(), side, side);
    picture_->raise();
}

void gPicross::saveDesign() {
    // The design mode edits the campaign's levels; a free board is made, not stored.
    throw std::runtime_error("a picture cross board is not stored");
}

} // namespace picross
