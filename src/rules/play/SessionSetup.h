#pragma once

#include "rules/play/Mode.h"

namespace play {

// What one game of a session is: the rules a game screen plays by.
struct SessionSetup {
    int gameNumber = 1;      // 1 binary puzzle, 2 pipes, 3 match game; -1 a boss
    float timeLimit = 660.f; // ticks
    int tickMillis = 1000;   // the SPEED setting
    int startScore = 0;
    int pressCost = 0;   // what every press on the board costs (the boss's pieces)
    int firstStep = 0;   // the countdown step shown at once: 0 the title (the boss shows 1)
    bool review = false; // the game was won before: shown solved, nothing runs
    bool timed = false;  // against the clock
    Mode mode = Mode::Play;
};

} // namespace play
