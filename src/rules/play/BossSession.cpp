#include "rules/play/BossSession.h"

#include "rules/play/SessionListener.h"

namespace play {

BossSession::BossSession(const SessionSetup& setup, std::mt19937 generator)
    : PlaySession(setup, std::move(generator)), grid_(random()) {
    if (setup.review)
        grid_.showPicture();
}

void BossSession::press(boss::Grid::Cell c) {
    if ((!takesMoves() && phase() != Phase::Review) || !boss::Grid::inside(c) || grid_.isVoid(c))
        return;
    addScore(-setup().pressCost);
    const boss::Grid::Cell gap = grid_.voidCell();
    if (!grid_.move(c))
        return;
    lastSlid_ = gap;
    listener().cellChanged(cellIndex(gap));
    listener().cellChanged(cellIndex(c));
    if (review())
        return;
    if (mode() == Mode::Test || grid_.isSolved())
        endGame(true, true);
}

void BossSession::showSolution() {
    if (!victory())
        return;
    grid_.complete();
    listener().cellChanged(cellIndex(grid_.voidCell()));
}

} // namespace play
