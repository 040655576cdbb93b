#pragma once

#include "rules/play/Mode.h"
#include "rules/profile/Progress.h"

#include <vector>

namespace level {

// Which markers the level map shows, in the order they are added to it, worked out from
// the player's progress alone so the rules can be checked without a screen.
class MapOpening {
public:
    enum class Kind { Level, Boss, PiecesHint };

    struct Step {
        Kind kind = Kind::Level;
        int row = 0;                                 // index into the level rows
        profile::Medal medal = profile::Medal::None; // Level: the medal the marker shows
        int bossId = 0;                              // Boss: 10, 20, ... 80
        int found = 0;                               // PiecesHint: pieces found in the world
    };

    // numbers: NBR of every level row in map order.
    static std::vector<Step> plan(const std::vector<int>& numbers,
                                  const profile::Progress& progress, play::Mode mode);

    // The marker of the plan the map points the player to: a boss ready and not
    // beaten, else the furthest level while it has not opened the next, else the
    // first level with a game left to win. -1 when every level is gold.
    static int nextPlayable(const std::vector<Step>& plan, const profile::Progress& progress);
};

} // namespace level
