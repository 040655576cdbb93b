#pragma once

#include "rules/play/TileBonus.h"

namespace play {

// What a play session tells the screen that shows it. Every call comes from inside a
// call into the session (a press, handed-in time), never on its own.
class SessionListener {
public:
    virtual ~SessionListener() = default;

    // The countdown shows step `step`: 0 the game's title, then 1 .. 4.
    virtual void countdownShows(int) {}
    // The countdown puts the board up.
    virtual void boardShown() {}
    // The countdown is over and play runs.
    virtual void playStarted() {}
    virtual void scoreChanged(int) {}
    // The clock bar follows the ticks left (also while the end counts them up).
    virtual void clockChanged(float) {}
    virtual void hintsChanged(int) {}
    // A cell of the board looks different: its content, its bonus or its frame.
    virtual void cellChanged(int) {}
    // The player took a bonus off a tile (its sound is the screen's to play).
    virtual void bonusCollected(Bonus) {}
    // The end sequence begins. byPlayer: the game ended on the board, not by the clock.
    virtual void ending(bool, bool) {}
    // The game is over; its result is due.
    virtual void finished() {}
    // The game was paused (true) or goes on again (false).
    virtual void pauseChanged(bool) {}
};

} // namespace play
