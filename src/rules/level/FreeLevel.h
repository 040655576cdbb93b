#pragma once

#include "rules/freeplay/FreshBoard.h"
#include "rules/level/gLevel.h"

#include <memory>

namespace level {

// A fresh board of free play as the game screens read a level: its game's board in
// the level's values, the others left as blank boards of its size that nobody plays.
class FreeLevel {
public:
    static std::shared_ptr<gLevel> of(const freeplay::FreshBoard& board);
    // The world whose looks a free board wears: the sliding picture's own, else it
    // follows the seed.
    static int world(const freeplay::Puzzle& puzzle);
};

} // namespace level
