#pragma once

#include "rules/freeplay/Game.h"

#include <QDate>

#include <cstdint>
#include <vector>

namespace freeplay {

// Everything a fresh board is made from: the same puzzle gives the same board anywhere.
struct Puzzle {
    Game game = Game::Binary;
    int size = 8;
    Difficulty difficulty = Difficulty::Normal;
    std::uint32_t seed = 0;
    // The sliding picture's world (1..8); unused by the other games.
    int picture = 1;
    // How the board is dealt. A shared code keeps its version, so it keeps dealing the
    // board it dealt when it was shared; new puzzles take the latest.
    int version = latestVersion;

    // 1: the first generators, pipes tiles turned afresh on every play.
    // 2: boards graded by the reasoning they need, made within a fixed budget, pipes
    //    starting turns fixed by the puzzle.
    static constexpr int latestVersion = 2;

    // The board sizes a game is offered in, smallest first.
    static std::vector<int> sizes(Game game);
    static bool offers(Game game, int size);
    // The sliding picture's size is its difficulty.
    static int slidingSize(Difficulty difficulty) { return 3 + static_cast<int>(difficulty); }
    static constexpr int pictures = 8;
    // Whether this is the day's puzzle of that date.
    bool isOfDay(const QDate& date) const {
        return *this == ofDay(date, game, size, difficulty, picture);
    }
    // The first day whose puzzles are dealt in the latest version.
    static QDate latestSince();

    // The puzzle every player gets on that calendar date for that game, size and
    // difficulty. Days before the latest version came keep the version they were dealt in.
    static Puzzle ofDay(const QDate& date, Game game, int size, Difficulty difficulty,
                        int picture = 1);

    bool operator==(const Puzzle&) const = default;
};

} // namespace freeplay
