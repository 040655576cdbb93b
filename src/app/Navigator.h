#pragma once

#include "rules/freeplay/Puzzle.h"

#include <QString>

#include <memory>
#include <optional>

namespace level {
class gLevel;
struct gBoss;
} // namespace level

namespace app {

class NavigationHost;

// What an action asks the window to do next.
struct ScreenRequest {
    enum class Way {
        Stay,    // the current screen stays
        Show,    // a new screen in place of the current one
        Cover,   // a new screen over the game in play, which waits under it
        Uncover, // back to the game waiting under the current screen
    };
    Way way = Way::Stay;
    QString screen; // the name the screen registered under
    int gameNumber = 0;
    int slot = 0; // profile slot
    int page = 0; // tutorial or records page
    std::shared_ptr<level::gBoss> boss;
    bool beaten = false;

    static ScreenRequest show(const QString& screen);
};

// The table of actions: each action name changes the state that outlives a screen
// and asks for the next screen. Building that screen is the window's part.
class Navigator {
public:
    explicit Navigator(NavigationHost& host);

    // Performs one action by name: a name that matches no action, or whose argument
    // is not a whole number, leaves the screen as it is.
    ScreenRequest perform(const QString& name);

    // The action in hand, as the screen it builds receives it.
    QString action;
    // The full name of the last action that opened a level, and that level.
    QString currentLevelAction;
    std::shared_ptr<level::gLevel> currentLevel;
    // What followed "CHEST_" or "BOSS_" last.
    QString chestCode;
    // The last choice on the free play page, and the board it made.
    std::optional<freeplay::Puzzle> freeChoice;
    std::shared_ptr<level::gLevel> freeLevel;

private:
    ScreenRequest dispatch(const QString& name);

    NavigationHost& host_;
};

} // namespace app
