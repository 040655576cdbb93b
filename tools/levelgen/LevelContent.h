#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace levelgen {

// One row of APP.LEVELS, as the creation script inserts it.
struct LevelRow {
    int level = 0; // 1..80; the identity column gives it back as LVL_ID
    std::string skin;
    std::string binData;
    std::string binSolution;
    std::string mthSolution;
    std::string pipSolution;
    int dim = 0;
    int x = 0;
    int y = 0;
    int gridX = 0;
    int gridY = 0;
    int gridP = 0;
    int gridT = 0;
    int nbr = 0;
    std::string gift;

    // "INSERT INTO APP.LEVELS (...) VALUES (...);" on one line, without the line break.
    std::string insertStatement() const;
};

// Makes the 80 rows; the same seed always gives the same rows.
class LevelContent {
public:
    static constexpr std::uint32_t defaultSeed = 20261220;

    // The level 1 row and the level 27 pipes board are kept as they have always been.
    static const LevelRow& firstLevel();
    static const std::string& level27Pipes();

    // Givens of a binary puzzle: the share falls from 53 % (level 1's share) at the first
    // level of a board size to 40 % at its last, within 33..105.
    static int givensFor(int level);

    static std::vector<LevelRow> generate(std::uint32_t seed);
};

} // namespace levelgen
