#pragma once

namespace play {

// The MODE setting: how the game is run.
enum class Mode {
    Play = 0,        // normal play
    BoardDesign = 1, // the binary and pipes boards are edited and saved
    MapDesign = 2,   // the level markers are moved and saved; no beginner overlays
    Test = 3,        // any press ends a game as won
};

// A design mode: the boards show their own cells, unmarked, and nothing runs.
inline bool designing(Mode m) {
    return m == Mode::BoardDesign || m == Mode::MapDesign;
}

} // namespace play
