#pragma once

#include "rules/play/Mode.h"
#include "rules/profile/Progress.h"

#include <vector>

namespace level {

// Where the result panel leads once a game has ended: the one step that brings the
// campaign on, worked out from the progress as stored after the game. The map opens
// what the progress allows (MapOpening); the step follows the same rule, so it never
// leads to a marker the map would not show.
struct NextStep {
    enum class Kind {
        Chest, // a game of the same level: the lost one again, or one not won yet
        Level, // the level the medal has just opened, or the next world's first
        Boss,  // the world's boss, ready and not beaten
        Map,   // nothing on this level is left and nothing new opened
    };

    Kind kind = Kind::Map;
    int game = 0;   // Chest: the game behind it (1 binary puzzle, 2 pipes, 3 match game)
    int row = 0;    // Level: index into the level rows
    int bossId = 0; // Boss: 10, 20, ... 80

    // numbers: NBR of every level row in map order, as MapOpening takes them; level: the
    // NBR of the level played; game: the game that was played on it.
    static NextStep afterGame(const std::vector<int>& numbers, const profile::Progress& after,
                              int level, int game, bool won, play::Mode mode);
    static NextStep afterBoss(const std::vector<int>& numbers, const profile::Progress& after,
                              int bossId, bool won, play::Mode mode);
};

} // namespace level
