#pragma once

#include "rules/match/Pairs.h"
#include "rules/play/PlaySession.h"

#include <memory>

namespace play {

// A session of the memory game: tiles turned up two at a time, a pair left face up
// for good, any other two turned back after a look-again pause. Presses during the
// pause are ignored.
class MatchSession : public PlaySession {
public:
    MatchSession(const SessionSetup& setup, QStringList values, std::mt19937 generator);
    ~MatchSession() override;

    // A press on the tile at index (row by row from 0).
    void press(int index);
    // A cleared board (or, in test mode, any press) ends the game.
    void checkWin();

    const match::Pairs& pairs() const { return pairs_; }
    int remaining() const { return pairs_.remaining(); }
    bool faceUp(int index) const;
    // The look-again pause is running.
    bool pausing() const;

    static constexpr int pairPoints = 75;
    static constexpr int lookAgainMillis = 500;

protected:
    void stopped() override;

private:
    class Pauze;

    void endOfPause();

    match::Pairs pairs_;
    std::unique_ptr<Pauze> pauze_;
    bool boardActive_ = true;
    bool testPress_ = false;
};

} // namespace play
