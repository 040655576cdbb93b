#pragma once

#include <string>

namespace levelgen {

// The fixed part of the 80 level rows: where each level sits, how its boards are
// placed, and what winning its games gives.
class LevelTable {
public:
    static constexpr int levelCount = 80;
    static constexpr int levelsPerWorld = 10;

    struct Point {
        int x;
        int y;
    };
    struct Placement {
        int x;
        int y;
        int p;
        int t;
    };

    // Levels are numbered 1..80.
    static int world(int level) { return (level - 1) / levelsPerWorld + 1; }
    static int placeInWorld(int level) { return (level - 1) % levelsPerWorld + 1; }
    static std::string skin(int level);
    static int boardSize(int level);
    static Point mapPosition(int level);
    static Placement gridPlacement(int boardSize);
    static std::string gift(int level);
};

} // namespace levelgen
