#include "layout/games/binary/gBinary.h"

#include "layout/ScreenFactory.h"
#include "layout/games/binary/bButton.h"
#include "layout/games/binary/board/Grid.h"
#include "layout/games/level/gLevel.h"
#include "services/AppService.h"
#include "util/console/Console.h"

namespace binary {
namespace {

level::GameSetup setup() {
    level::GameSetup s;
    s.gameNumber = 1;
    s.timeLimit = gBinary::timeLimit;
    s.titleId = QStringLiteral("menu.binary");
    s.music = QStringLiteral("sounds/type1.mp3");
    s.helpMode = 2;
    s.hintOverlay = true;
    s.recordsHintManual = false;
    s.hoverLooks = true;
    s.helpButtonFullScreenY = 678;
    return s;
}

const layout::ScreenRegistration registration(
    QStringLiteral("gBinary"), [](const layout::ScreenArgs& a) -> QWidget* {
        if (!a.service || !a.level) {
            console::err(QStringLiteral("gBinary needs a level"));
            return nullptr;
        }
        return new gBinary(*a.service, a.level);
    });

} // namespace

gBinary::gBinary(services::AppService& service, std::shared_ptr<level::gLevel> lvl)
    : level::gBoardGame(service, std::move(lvl), setup()) {
    const level::gLevel& l = level();
    board_ = std::make_unique<Grid>(l.binData, l.rows, l.cols);
    solution_ = l.binarySolutionGrid();

    const QString skin = l.skin;
    scalePictures({QStringLiteral("-1"), QStringLiteral("0"), QStringLiteral("1"),
                   QStringLiteral("0_"), QStringLiteral("1_")},
                  [&](const QString& name) { return service.images.getSkinIcon(skin, name); },
                  board_->scale);
    tileSide_ = static_cast<int>(60 * board_->scale);
    const int side = l.cols * (tileSide_ + 4);
    const int x = service.x0 + l.gridX;
    const int y = service.y0 + l.gridY;
    const QRect board(x, y, side, side);
    addPlayfield(skin);
    addBoardBack(skin, board);
    completeScreen(buildBoard(), board);
}

gBinary::~gBinary() = default;

QWidget* gBinary::buildBoard() {
    services::AppService& s = app();
    const level::gLevel& l = level();
    QWidget* panel = makeBoard();
    setBoardSize(l.rows, l.cols);
    // Given cells exist only in play and test modes; the designer decides them.
    const bool marksGiven = s.mode == 0 || s.mode == 3;
    for (int r = 0; r < l.rows; ++r) {
        for (int c = 0; c < l.cols; ++c) {
            Node* solution = &solution_->nodes[r][c];
            Node* shown = reviewMode() ? solution : &board_->nodes[r][c];
            const bool given = marksGiven && l.binData[r][c] != -1;
            auto* tile = new bButton(shown, solution, given, s.mode, pictures, tickMillis(), panel);
            tile->setGeometry(2 + c * (tileSide_ + 4), 2 + r * (tileSide_ + 4), tileSide_,
                              tileSide_);
            if (!reviewMode())
                tile->attachListener(this);
            addTile(tile);
        }
    }
    return panel;
}

bButton* gBinary::button(int row, int col) const { return static_cast<bButton*>(tile(row, col)); }

QString gBinary::boardCsv() const { return board_->toCsv(); }

QString gBinary::solutionCsv() const { return level().binSolution; }

void gBinary::showSolution() {
    const level::gLevel& l = level();
    for (int r = 0; r < l.rows; ++r) {
        for (int c = 0; c < l.cols; ++c) {
            bButton* b = button(r, c);
            Node* solution = &solution_->nodes[r][c];
            const bool right = board_->nodes[r][c].value == solution->value;
            b->bind(solution);
            b->press(right, true);
        }
    }
}

std::vector<level::bTile*> gBinary::hintCandidates() const {
    std::vector<level::bTile*> found;
    for (level::bTile* t : tiles()) {
        auto* b = static_cast<bButton*>(t);
        if (!b->given() && b->value() == -1)
            found.push_back(t);
    }
    return found;
}

void gBinary::reveal(level::bTile* tile) { static_cast<bButton*>(tile)->reveal(); }

std::vector<level::bTile*> gBinary::disturbCandidates() const {
    std::vector<level::bTile*> found;
    for (level::bTile* t : tiles())
        if (!static_cast<bButton*>(t)->given())
            found.push_back(t);
    return found;
}

void gBinary::disturbTile(level::bTile* tile) { static_cast<bButton*>(tile)->disturb(random()); }

void gBinary::tileReleased(level::bTile* tile, int) {
    static_cast<bButton*>(tile)->press(false, false);
}

void gBinary::saveDesign() { app().dao->updateBinData(level().requestedId, board_->toCsv()); }

} // namespace binary
