/*
 * Builds the binary puzzle's screen and keeps its rule-break marks and spoken cell texts in step
 * with the play session. The constructor hands the board to the session, sizes the tiles from the
 * column count, lays them out and, when mistakes are shown, puts the marks on top. From then on
 * each cell change reaches cellChanged, which works the marks out again from the session's board.
 */
#include "layout/games/binary/gBinary.h"

#include "app/LevelDesign.h"
#include "layout/ScreenFactory.h"
#include "layout/games/binary/bButton.h"
#include "layout/games/binary/gRuleBreaks.h"
#include "layout/games/level/BoardCursor.h"
#include "layout/items/TileGeometry.h"
#include "rules/binary/BinaryBoard.h"
#include "rules/binary/RuleBreaks.h"
#include "rules/level/gLevel.h"
#include "services/AppService.h"

namespace binary {
namespace {

using items::TileGeometry;

constexpr int kMargin = 2; // between the board's edge and its first tiles

level::GameSetup gameSetup() {
    level::GameSetup s = level::GameSetup::of(freeplay::Game::Binary);
    s.session.timeLimit = gBinary::timeLimit;
    s.hintOverlay = true;
    s.recordsHintManual = false;
    s.hoverLooks = true;
    s.helpButtonFullScreenY = 678;
    s.undoes = true;
    return s;
}

const layout::LevelGameRegistration<gBinary> registration(QStringLiteral("gBinary"));

} // namespace

gBinary::gBinary(services::AppService& service, std::shared_ptr<level::gLevel> lvl)
    : level::gBoardGame(service, std::move(lvl), gameSetup()) {
    const level::gLevel& l = level();
    auto board = std::make_unique<BinaryBoard>(l.binData, *l.binarySolutionGrid(), l.binSolution,
                                               service.mode);
    const double scale = TileGeometry::scaleFor(l.cols);
    // The session takes the board here, so later code reads it through tileSession(); the tiles
    // below are built on that session.
    startSession(std::move(board));

    const QString skin = l.skin;
    scalePictures(
        {QStringLiteral("-1"), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0_"),
         QStringLiteral("1_")},
        [&](const QString& name) { return service.images.getSkinIcon(skin, name); }, scale);
    tileSide_ = TileGeometry::tileSide(scale);
    const int step = tileSide_ + TileGeometry::gap;
    const int side = l.cols * step;
    const QRect bounds(service.x0 + l.gridX, service.y0 + l.gridY, side, side);
    addPlayfield(skin);
    addBoardBack(skin, bounds);
    QWidget* panel = buildBoard([&](int cell, QWidget* parent) {
        auto* tile = new bButton(tileSession(), cell, pictures, parent);
        // Cells are numbered row by row: with 6 columns, cell 15 is column 3, row 2. The integer
        // division must come before the multiplication by step.
        tile->setGeometry(kMargin + cell % l.cols * step, kMargin + cell / l.cols * step, tileSide_,
                          tileSide_);
        return tile;
    });
    completeScreen(panel, bounds);
    if (showsMistakes()) {
        // The panel is the marks' Qt parent and deletes them.
        breaks_ = new gRuleBreaks(panel, kMargin, tileSide_, step);
        if (cursor()) // the keyboard's place stays in sight over the marks
            breaks_->stackUnder(cursor());
        // Later calls come only from cell changes, so breaks already on the opening board need
        // this one.
        showBreaks();
    }
}

gBinary::~gBinary() = default;

bButton* gBinary::button(int row, int col) const {
    // The unchecked cast holds because the constructor's tile factory makes only bButtons.
    return static_cast<bButton*>(tile(row * level().cols + col));
}

const BinaryBoard& gBinary::binaryBoard() const {
    return static_cast<const BinaryBoard&>(tileSession().board());
}

void gBinary::showBreaks() {
    // The whole board is checked again, as one digit can make or end breaks in both its row and
    // its column. An empty RuleBreaks clears the marks.
    if (breaks_)
        breaks_->setBreaks(session().inPlay() ? RuleBreaks(binaryBoard().player()) : RuleBreaks());
}

void gBinary::cellChanged(int cell) {
    level::gBoardGame::cellChanged(cell);
    showBreaks();
}

QString gBinary::cellContent(int cell) const {
    const BinaryBoard& board = binaryBoard();
    const int v = board.shown(cell);
    // An empty cell's value is negative, so it is read as a word.
    const QString shown =
        v < 0 ? app().getText(QStringLiteral("access.empty")) : QString::number(v);
    return board.given(cell)
               ? shown + QStringLiteral(", ") + app().getText(QStringLiteral("access.given"))
               : shown;
}

void gBinary::saveDesign() {
    app::LevelDesign::storeBinaryBoard(*app().dao, level().requestedId,
                                       tileSession().board().toCsv());
}

} // namespace binary
