#pragma once

#include <QString>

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
    // Speaks the language of this code from now on and keeps it as the player's choice;
    // false, and nothing changed, for a code the texts do not have (throws when the
    // store refuses).
    static bool chooseLanguage(services::AppService& s, const QString& code);
};

} // namespace app
