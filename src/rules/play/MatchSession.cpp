/*
 * Runs a memory game by passing presses to the pairs rules and reporting the cells that change. A
 * press turns a tile; the second of a try starts a pause during which presses are ignored, and its
 * end turns a miss face down. Winning is decided separately in checkWin, from the tiles remaining
 * or a press made in test mode.
 */
#include "rules/play/MatchSession.h"

#include "rules/play/SessionListener.h"

namespace play {

// The look-again pause after the second tile of a try.
class MatchSession::Pauze : public GameTimer {
public:
    explicit Pauze(MatchSession& s) : GameTimer([&s] { s.endOfPause(); }) {}
};

MatchSession::MatchSession(const SessionSetup& setup, QStringList values, std::mt19937 generator)
    : PlaySession(setup, std::move(generator)), pairs_(std::move(values)),
      pauze_(std::make_unique<Pauze>(*this)) {
    // The pause runs only on time handed to the timer set, so it has to be added there.
    timers().add(*pauze_);
}

// Defined here, where Pauze is complete, as the owning pointer needs its full type to delete it.
MatchSession::~MatchSession() = default;

bool MatchSession::faceUp(int index) const {
    return review() || pairs_.paired(index) || pairs_.open(index);
}

bool MatchSession::pausing() const {
    return pauze_->running();
}

void MatchSession::press(int index) {
    if (!boardActive_ || !takesMoves() || index < 0 || index >= pairs_.size() ||
        pairs_.paired(index))
        return;
    if (mode() == Mode::Test) {
        // No tile is turned in test mode; checkWin picks the press up and ends the game.
        testPress_ = true;
        return;
    }
    if (pauze_->running())
        return;
    const match::Pairs::Turn turn = pairs_.turnUp(index);
    listener().cellChanged(index);
    if (turn == match::Pairs::Turn::First)
        return;
    if (turn == match::Pairs::Turn::Pair) {
        // Read before closeTry, which clears both indices.
        const auto [first, second] = pairs_.lastTry();
        pairs_.closeTry();
        // The pressed tile was reported above, so only its partner is left to report.
        listener().cellChanged(first == index ? second : first);
        addScore(pairPoints);
    }
    // The last pair ends the game (checkWin); any other try is looked at first.
    if (pairs_.remaining() > 0)
        pauze_->startOnce(lookAgainMillis);
}

void MatchSession::endOfPause() {
    // Empty after a pair, which press has already closed; only a miss has tiles to turn back.
    if (const auto miss = pairs_.closeTry()) {
        listener().cellChanged(miss->first);
        listener().cellChanged(miss->second);
    }
}

void MatchSession::checkWin() {
    if (!boardActive_ || review())
        return;
    const bool cleared = pairs_.remaining() < 1;
    if (!cleared && !testPress_)
        return;
    // Cleared first, so neither a press nor another checkWin acts once the game is ending.
    boardActive_ = false;
    // A test press ends the game with cleared false while tiles remain.
    endGame(cleared, true);
}

void MatchSession::stopped() {
    pauze_->stop();
}

} // namespace play
