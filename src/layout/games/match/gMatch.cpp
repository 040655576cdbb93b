/*
 * Builds and runs the memory board's screen around a play::MatchSession, which holds the state of
 * the game. The constructor turns the level's value list into a session, and buildBoard() makes
 * one tile per value. A press goes through handlePress() or pressCell() to the session, and
 * cellChanged() then brings the tile's picture and accessible name up to date. The session has to
 * exist before the tiles, because each tile keeps a reference to it.
 */
#include "layout/games/match/gMatch.h"

#include "layout/ScreenFactory.h"
#include "layout/games/level/CellName.h"
#include "layout/games/match/bButton.h"
#include "layout/gui/MouseLooks.h"
#include "layout/items/TileGeometry.h"
#include "rules/level/gLevel.h"
#include "rules/profile/Campaign.h"
#include "services/AppService.h"
#include "util/console/Console.h"

#include <algorithm>
#include <map>

namespace match {
namespace {

using items::TileGeometry;

constexpr int picturesLoaded = 29; // ids 0 .. 28

level::GameSetup gameSetup() {
    level::GameSetup s = level::GameSetup::of(freeplay::Game::Match);
    s.session.timeLimit = gMatch::timeLimit;
    s.hintOverlay = false;
    return s;
}

// Gives the values trimmed and at most rows * cols of them. For 24 tiles, a list of 30 is logged
// and cut to its first 24, while a list of 20 is logged and stays at 20.
QStringList boardValues(const level::gLevel& l) {
    QStringList values = l.mthSolution.split(QLatin1Char(','));
    const int tiles = l.rows * l.cols;
    if (values.size() != tiles) {
        // A short list leaves the board short; it never reads past its end.
        console::err(QStringLiteral("MTH_SOLUTION of level %1 has %2 values for %3 tiles")
                         .arg(l.requestedId)
                         .arg(values.size())
                         .arg(tiles));
        values = values.mid(0, tiles);
    }
    for (QString& v : values)
        v = v.trimmed();
    return values;
}

// Nothing else here reads this object; it is kept for what its constructor does when statics are
// initialised.
const layout::LevelGameRegistration<gMatch> registration(QStringLiteral("gMatch"));

} // namespace

// The base class is built before level_, so it can still read *lvl; the pointer is moved from only
// afterwards.
gMatch::gMatch(services::AppService& service, std::shared_ptr<level::gLevel> lvl)
    : level::gGame(service, levelGame(gameSetup(), *lvl),
                   wonBefore(*lvl, profile::Campaign::number(freeplay::Game::Match))),
      level_(std::move(lvl)) {
    const level::gLevel& l = *level_;
    // The session comes first because buildBoard() reads its pairs. tileSide_ must also be set
    // before that call, since the distance between tiles is taken from it.
    match_ = &adopt(std::make_unique<play::MatchSession>(sessionSetup(), boardValues(l),
                                                         std::mt19937(random()())));
    tileSide_ = TileGeometry::tileSide(TileGeometry::scaleFor(l.cols));
    // The board's place is a square measured by the columns alone.
    const int side = l.cols * (tileSide_ + TileGeometry::gap);
    const QRect board(service.x0 + l.gridX, service.y0 + l.gridY, side, side);
    addPlayfield(l.skin);
    addBoardBack(l.skin, board);
    completeScreen(buildBoard(), board);
}

gMatch::~gMatch() = default;

QWidget* gMatch::buildBoard() {
    services::AppService& s = app();
    const level::gLevel& l = *level_;
    const double scale = TileGeometry::scaleFor(l.cols);
    std::map<QString, items::gLabel::Icon> faces;
    for (int id = 0; id < picturesLoaded; ++id) {
        const QString name = QString::number(id);
        faces[name] = services::AppService::scaleIcon(s.images.getMatchIcon(name), scale);
    }
    const auto back =
        services::AppService::scaleIcon(s.images.getIcon(QStringLiteral("match")), scale);

    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("board"));
    const int step = tileSide_ + TileGeometry::gap;
    for (int i = 0; i < match_->pairs().size(); ++i) {
        // A value outside the loaded names gives a tile without a face icon.
        const auto found = faces.find(match_->pairs().value(i));
        const items::gLabel::Icon face = found != faces.end() ? found->second : std::nullopt;
        auto* tile = new bButton(*match_, i, face, back, panel);
        // Tiles fill row by row from a 2 pixel edge: with 6 columns, tile 13 lies in column 1 of
        // row 2, at x = 2 + step and y = 2 + 2 * step.
        tile->setGeometry(2 + i % l.cols * step, 2 + i / l.cols * step, tileSide_, tileSide_);
        // A finished board is only looked at.
        if (!reviewMode())
            tile->attachListener(this);
        tiles_.push_back(tile);
    }
    if (!reviewMode())
        addCursor({tiles_.begin(), tiles_.end()});
    for (int i = 0; i < static_cast<int>(tiles_.size()); ++i)
        nameTile(i);
    return panel;
}

bButton* gMatch::tileOf(QWidget* source) const {
    // Only addresses are compared, so no cast of the source is needed; null means it is not a
    // tile.
    const auto it = std::find(tiles_.begin(), tiles_.end(), source);
    return it != tiles_.end() ? *it : nullptr;
}

bool gMatch::handlePress(const gui::MouseEvent& e) {
    // A press the base class takes does not reach the session.
    if (level::gGame::handlePress(e))
        return true;
    bButton* tile = tileOf(e.source);
    if (!tile)
        return false;
    match_->press(tile->index());
    return true;
}

void gMatch::pressCell(int index, Qt::MouseButton button) {
    if (button == Qt::LeftButton)
        match_->press(index);
}

void gMatch::checkWin() {
    match_->checkWin();
}

void gMatch::showResult(level::gEnd& end, const InfoColumn& info) {
    showLevelResult(end, info, *level_);
}

void gMatch::cellChanged(int index) {
    // Until buildBoard() has filled tiles_ every index is out of range, so an early call does
    // nothing.
    if (index >= 0 && index < static_cast<int>(tiles_.size())) {
        bButton* tile = tiles_[static_cast<size_t>(index)];
        tile->redraw();
        nameTile(index);
        // A pair found no longer reacts.
        if (match_->pairs().paired(index))
            tile->detachListener();
    }
}

void gMatch::nameTile(int index) {
    const bButton* tile = tiles_[static_cast<size_t>(index)];
    // Paired is asked first, so a found tile that still shows its face is named as paired.
    const QString state = match_->pairs().paired(index) ? QStringLiteral("access.paired")
                          : tile->faceUp()              ? QStringLiteral("access.faceup")
                                                        : QStringLiteral("access.facedown");
    const int columns = level_->cols;
    tiles_[static_cast<size_t>(index)]->setAccessibleName(
        level::CellName::of(app(), index / columns, index % columns, app().getText(state)));
}

void gMatch::clicked(const gui::MouseEvent& e) {
    if (tileOf(e.source))
        gui::setMouseState(app(), e, QStringLiteral("on"));
}

} // namespace match
