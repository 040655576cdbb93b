#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

namespace level {
class gLevel;
struct gBoss;
} // namespace level
namespace services {
class AppService;
}
namespace app {
class Navigator;
}

namespace layout {

// What the navigation hands to a screen it builds.
struct ScreenArgs {
    services::AppService* service = nullptr;
    // The state that outlives a screen; null where no navigation runs.
    app::Navigator* navigator = nullptr;
    std::shared_ptr<level::gLevel> level; // currentLevel
    QString levelAction;                  // currentLevelAction
    QString chestCode;
    int gameNumber = 0;
    QString action; // the action name that built the screen
    std::shared_ptr<level::gBoss> boss;
    bool beaten = false;
    int slot = 0; // profile slot
    int page = 0; // tutorial page
};

using ScreenBuilder = std::function<QWidget*(const ScreenArgs&)>;

// Screens register their builder under their class name ("Main", "Levels",
// "gBinary", ...). The navigation asks for a screen by that name; an unknown name
// gives nullptr and the current screen stays.
class ScreenFactory {
public:
    static void add(const QString& name, ScreenBuilder builder);
    static bool has(const QString& name);
    static QWidget* create(const QString& name, const ScreenArgs& args);
};

// Registers a screen at program start: static layout::ScreenRegistration r("Main", ...);
struct ScreenRegistration {
    ScreenRegistration(const QString& name, ScreenBuilder builder) {
        ScreenFactory::add(name, std::move(builder));
    }
};

// One console line: a game screen was asked for without a level to play.
void reportMissingLevel(const QString& screen);

// Registers a game of the current level, built as Game(service, level); without a
// level the navigation gets no screen.
template <class Game> struct LevelGameRegistration : ScreenRegistration {
    explicit LevelGameRegistration(const QString& name)
        : ScreenRegistration(name, [name](const ScreenArgs& a) -> QWidget* {
              if (!a.service || !a.level) {
                  reportMissingLevel(name);
                  return nullptr;
              }
              return new Game(*a.service, a.level);
          }) {}
};

} // namespace layout
