#pragma once

#include <QString>

#include <memory>

namespace level {
class gLevel;
struct gBoss;
} // namespace level

namespace app {

// What the navigation asks of the game around it: the player, the store, the window
// and the sound. The window side gives the real ones; a test gives its own.
class NavigationHost {
public:
    virtual ~NavigationHost() = default;

    // Somebody is logged in.
    virtual bool loggedIn() const = 0;
    // The current player has beaten the boss of that world (1 .. 8), or every boss.
    virtual bool bossBeaten(int world) const = 0;
    virtual bool allBossesBeaten() const = 0;
    // Makes the slot's player the current one. True when the story is still to be
    // told: it counts as told from now on.
    virtual bool logIn(int slot) = 0;
    // Frees the slot with everything its player won.
    virtual void resetPlayer(int slot) = 0;

    virtual std::shared_ptr<level::gLevel> level(int id) = 0;
    virtual std::shared_ptr<level::gBoss> boss(int id) = 0;

    virtual bool fullScreen() const = 0;
    virtual void setFullScreen(bool on) = 0;
    virtual void toggleCustomMouse() = 0;
    // Full screen and the custom mouse, as they are now.
    virtual void saveSettings() = 0;
    // Speaks the language of this code from now on and keeps it; false for a code the
    // texts do not have.
    virtual bool chooseLanguage(const QString& code) = 0;
    // Back to the main track, when another one plays.
    virtual void mainMusic() = 0;

    // The screen shown is a game being played.
    virtual bool gameInPlay() const = 0;
    // A game waits, suspended, under the screen shown.
    virtual bool gameCovered() const = 0;
};

} // namespace app
