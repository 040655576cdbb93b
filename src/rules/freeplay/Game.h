#pragma once

namespace freeplay {

// Every game's id, wherever a game is named: the first three carry the campaign's game
// numbers, and stored records keep the number.
enum class Game { Binary = 1, Pipes = 2, Match = 3, Sliding = 4, Picross = 5 };
enum class Difficulty { Easy = 0, Normal = 1, Hard = 2 };

} // namespace freeplay
