#pragma once

namespace services {
class AppService;
}

namespace app {

// The game's own settings, kept for the next start.
class Settings {
public:
    // Full screen or a window, and the game's mouse pointer or the desktop's, as the
    // service has them now (throws when the store refuses).
    static void keepDisplay(services::AppService& s);
};

} // namespace app
