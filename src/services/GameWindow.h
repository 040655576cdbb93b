#pragma once

namespace services {

// What a screen may ask of the main window.
class GameWindow {
public:
    virtual ~GameWindow() = default;
    // Stops all sound and ends the program with status 0.
    virtual void exitGame() = 0;
};

} // namespace services
