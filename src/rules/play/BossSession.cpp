/*
 * Sends presses, undo and redo through slide, which charges the cost, moves the piece, reports
 * both cells and ends the game when it is due. Only press records in the history; undo and redo
 * replay its entries.
 */
#include "rules/play/BossSession.h"

#include "rules/play/SessionListener.h"

namespace play {

BossSession::BossSession(const SessionSetup& setup, std::mt19937 generator)
    : PlaySession(setup, std::move(generator)), grid_(random()) {
    if (setup.review)
        grid_.showPicture();
}

BossSession::BossSession(const SessionSetup& setup, std::mt19937 generator, boss::Grid grid)
    : PlaySession(setup, std::move(generator)), grid_(std::move(grid)) {}

void BossSession::press(boss::Grid::Cell c) {
    // Read before the slide, which moves the gap to c.
    const boss::Grid::Cell gap = grid_.voidCell();
    if (slide(c))
        slides_.record({c, gap});
}

void BossSession::undo() {
    // Checked before the history is touched, or an entry would be used up without a slide.
    if (!takesPresses())
        return;
    if (const auto s = slides_.takeUndo())
        slide(s->to);
}

void BossSession::redo() {
    if (!takesPresses())
        return;
    if (const auto s = slides_.takeRedo())
        slide(s->from);
}

bool BossSession::slide(boss::Grid::Cell c) {
    if (!takesPresses() || !grid_.inside(c) || grid_.isVoid(c))
        return false;
    // Charged before the move is tried, so a blocked piece costs too; the gap and cells outside
    // the board were turned away above, for free.
    addScore(-setup().pressCost);
    const boss::Grid::Cell gap = grid_.voidCell();
    if (!grid_.move(c))
        return false;
    lastSlid_ = gap;
    listener().cellChanged(cellIndex(gap));
    listener().cellChanged(cellIndex(c));
    // In test mode the first successful slide ends the game, solved or not.
    if (!review() && (mode() == Mode::Test || grid_.isSolved()))
        endGame(true, true);
    return true;
}

void BossSession::showOutcome() {
    if (!victory())
        return;
    grid_.complete();
    listener().cellChanged(cellIndex(grid_.voidCell()));
}

} // namespace play
