#pragma once

#include <QDate>

#include <cstdint>
#include <vector>

namespace freeplay {

// The games of free play; the first three carry the campaign's game numbers.
enum class Game { Binary = 1, Pipes = 2, Match = 3, Sliding = 4 };
enum class Difficulty { Easy = 0, Normal = 1, Hard = 2 };

// Everything a fresh board is made from: the same puzzle gives the same board anywhere.
struct Puzzle {
    Game game = Game::Binary;
    int size = 8;
    Difficulty difficulty = Difficulty::Normal;
    std::uint32_t seed = 0;
    // The sliding picture's world (1..8); unused by the other games.
    int picture = 1;

    // The board sizes a game is offered in, smallest first.
    static std::vector<int> sizes(Game game);
    static bool offers(Game game, int size);
    // The sliding picture's size is its difficulty.
    static int slidingSize(Difficulty difficulty) { return 3 + static_cast<int>(difficulty); }
    static constexpr int pictures = 8;

    // The puzzle every player gets on that calendar date for that game, size and
    // difficulty.
    static Puzzle ofDay(const QDate& date, Game game, int size, Difficulty difficulty,
                        int picture = 1);

    bool operator==(const Puzzle&) const = default;
};

} // namespace freeplay
