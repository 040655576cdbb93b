#pragma once

#include "rules/freeplay/Puzzle.h"

#include <optional>

namespace freeplay {

// A player's record at one game, size and difficulty of free play. Only a won board
// sets a best: a lost one ends early, and its time and score say nothing.
struct Best {
    int played = 0;
    int won = 0;
    std::optional<long long> seconds; // the fastest win
    std::optional<int> score;         // the highest-scoring win

    // The record after one more game.
    Best after(bool win, long long playedSeconds, int points) const;
    // What a game did to the record it was played against.
    struct Beaten {
        bool time = false;
        bool score = false;
    };
    static Beaten beaten(const Best& before, const Best& after);

    bool operator==(const Best&) const = default;
};

// A record with the kind of board it is kept for.
struct Record {
    Game game = Game::Binary;
    int size = 0;
    Difficulty difficulty = Difficulty::Normal;
    Best best;

    bool operator==(const Record&) const = default;
};

} // namespace freeplay
