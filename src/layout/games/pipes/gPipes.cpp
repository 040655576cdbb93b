#include "layout/games/pipes/gPipes.h"

#include "layout/ScreenFactory.h"
#include "layout/games/level/gLevel.h"
#include "layout/games/pipes/bButton.h"
#include "layout/games/pipes/board/Grid.h"
#include "services/AppService.h"
#include "util/console/Console.h"

namespace pipes {
namespace {

level::GameSetup setup() {
    level::GameSetup s;
    s.gameNumber = 2;
    s.timeLimit = gPipes::timeLimit;
    s.titleId = QStringLiteral("menu.pipes");
    s.music = QStringLiteral("sounds/type3.mp3");
    s.helpMode = 3;
    s.hintOverlay = true;
    s.recordsHintManual = true;
    s.hoverLooks = false;
    s.helpButtonFullScreenY = 676;
    return s;
}

const layout::ScreenRegistration registration(
    QStringLiteral("gPipes"), [](const layout::ScreenArgs& a) -> QWidget* {
        if (!a.service || !a.level) {
            console::err(QStringLiteral("gPipes needs a level"));
            return nullptr;
        }
        return new gPipes(*a.service, a.level);
    });

} // namespace

gPipes::gPipes(services::AppService& service, std::shared_ptr<level::gLevel> lvl)
    : level::gBoardGame(service, std::move(lvl), setup()) {
    const level::gLevel& l = level();
    board_ = std::make_unique<Grid>(l.pipesData);
    solution_ = l.pipesGrid();

    QStringList names;
    for (int code = 0; code <= 14; ++code)
        names << QString::number(code);
    const QString skin = l.skin;
    scalePictures(names, [&](const QString& name) { return service.images.getPipeIcon(skin, name); },
                  board_->scale);
    addPlayfield(skin);

    completeScreen(buildBoard(),
                   QRect(service.x0 + 383, service.y0 + 64, boardSize * tileSide, boardSize * tileSide));
}

gPipes::~gPipes() = default;

QWidget* gPipes::buildBoard() {
    services::AppService& s = app();
    QWidget* panel = makeBoard();
    setBoardSize(boardSize, boardSize);
    // Every tile starts one to three quarter turns away from where it belongs.
    const bool scramble = s.mode == 0 && !reviewMode();
    for (int r = 0; r < boardSize; ++r) {
        for (int c = 0; c < boardSize; ++c) {
            Node* solution = &solution_->nodes[r][c];
            Node* shown = reviewMode() ? solution : &board_->nodes[r][c];
            auto* tile = new bButton(shown, solution, pictures, tickMillis(), panel);
            tile->setGeometry(c * tileSide, r * tileSide, tileSide, tileSide);
            if (scramble) {
                const int turns = std::uniform_int_distribution<int>(1, 3)(random());
                for (int i = 0; i < turns; ++i)
                    tile->turn(QStringLiteral("LEFT"));
                tile->redraw();
            }
            if (!reviewMode())
                tile->attachListener(this);
            addTile(tile);
        }
    }
    return panel;
}

bButton* gPipes::button(int row, int col) const { return static_cast<bButton*>(tile(row, col)); }

QString gPipes::boardCsv() const { return board_->toCsv(); }

QString gPipes::solutionCsv() const { return level().pipSolution; }

void gPipes::showSolution() {
    for (int r = 0; r < boardSize; ++r) {
        for (int c = 0; c < boardSize; ++c) {
            bButton* b = button(r, c);
            Node* solution = &solution_->nodes[r][c];
            const bool right = board_->nodes[r][c].value == solution->value;
            b->bind(solution);
            b->press(QString(), right, true);
        }
    }
}

std::vector<level::bTile*> gPipes::hintCandidates() const {
    std::vector<level::bTile*> found;
    for (level::bTile* t : tiles()) {
        auto* b = static_cast<bButton*>(t);
        if (b->code() != b->solutionCode())
            found.push_back(t);
    }
    return found;
}

void gPipes::reveal(level::bTile* tile) { static_cast<bButton*>(tile)->reveal(); }

std::vector<level::bTile*> gPipes::disturbCandidates() const { return tiles(); }

void gPipes::disturbTile(level::bTile* tile) { static_cast<bButton*>(tile)->disturb(random()); }

void gPipes::tileReleased(level::bTile* tile, int button) {
    auto* b = static_cast<bButton*>(tile);
    if (button == Qt::LeftButton)
        b->press(QStringLiteral("LEFT"), false, false);
    else if (button == Qt::RightButton && app().mode == 0)
        b->press(QStringLiteral("RIGHT"), false, false);
    else if (button == Qt::RightButton)
        b->nextShape();
}

void gPipes::saveDesign() { app().dao->updatePipSolution(level().requestedId, board_->toCsv()); }

} // namespace pipes
