#include "NavigationListener.h"

#include "ScreenManager.h"
#include "Start.h"
#include "app/GameCatalog.h"
#include "app/PlayerStore.h"
#include "app/Settings.h"
#include "layout/ScreenFactory.h"
#include "layout/games/level/gGame.h"
#include "layout/gui/MouseLooks.h"
#include "layout/items/gLabel.h"
#include "rules/level/FreeLevel.h"
#include "rules/level/gBoss.h"
#include "rules/level/gLevel.h"
#include "services/AppService.h"
#include "util/console/Console.h"

#include <QApplication>

#include <optional>

namespace cindermoor {
namespace {

// The decimal argument of an action; none when it is not a whole number.
std::optional<int> decimal(const QString& text) {
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return value;
}

class BadArgument : public std::runtime_error {
public:
    explicit BadArgument(const QString& action)
        : std::runtime_error(("Action with a bad argument: " + action).toStdString()) {}
};

int argument(const QString& action, const QString& text) {
    const auto value = decimal(text);
    if (!value)
        throw BadArgument(action);
    return *value;
}

} // namespace

NavigationListener::NavigationListener(Start& window) : window_(window) {}

void NavigationListener::clicked(const gui::MouseEvent& e) {
    gui::setMouseState(*Start::service(), e, QStringLiteral("on"));
}

void NavigationListener::entered(const gui::MouseEvent& e) {
    gui::setMouseState(*Start::service(), e, QStringLiteral("on"));
}

void NavigationListener::exited(const gui::MouseEvent& e) {
    gui::setMouseState(*Start::service(), e, QStringLiteral("off"));
}

void NavigationListener::pressed(const gui::MouseEvent& e) {
    gui::setMouseState(*Start::service(), e, QStringLiteral("down"));
}

void NavigationListener::released(const gui::MouseEvent& e) {
    services::AppService& service = *Start::service();
    auto* label = qobject_cast<items::gLabel*>(e.source);
    if (label) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        label->setTextColor(label->highlightColor());
        label->showNormalIcon();
        perform(label->objectName());
        label->setCursor(service.getDefaultCursor());
        label->setTextColor(label->normalColor());
        QApplication::restoreOverrideCursor();
    }
    window_.setCursor(service.getDefaultCursor());
}

void NavigationListener::perform(const QString& name) {
    services::AppService& service = *Start::service();
    if (!name.contains(QLatin1String("LEVELS"))) {
        try {
            service.sound.switchMusic(QStringLiteral("S"), QStringLiteral("sounds/boss.mp3"));
        } catch (const std::exception& e) {
            console::err(QString::fromUtf8(e.what()));
        }
    }
    currentAction_ = name;
    try {
        dispatch(name);
    } catch (const std::exception& e) {
        console::err(QString::fromUtf8(e.what()));
    }
}

void NavigationListener::dispatch(const QString& name) {
    services::AppService& service = *Start::service();
    const auto slotAfter = [&](int prefix) { return argument(name, name.mid(prefix).trimmed()); };

    if (name == QLatin1String("LEVELS")) {
        show(service.playerId() == -1 ? QStringLiteral("Profiles") : QStringLiteral("Levels"));
    } else if (name.contains(QLatin1String("LEVEL_"))) {
        const QStringList pieces = name.split(QLatin1Char('_'));
        const int id = argument(name, pieces.value(1));
        auto level = service.dao->getLevel(id);
        window_.currentLevelAction = name;
        window_.currentLevel = std::move(level);
        show(QStringLiteral("Treasures"));
    } else if (name.startsWith(QLatin1String("PUZZLEBAG"))) {
        show(QStringLiteral("PuzzleBag"));
    } else if ((name == QLatin1String("CHEST_") || name == QLatin1String("BOSS_")) &&
               backToGame()) {
        // The way back from more help: the same game, where it was left.
    } else if (name.startsWith(QLatin1String("CHEST_"))) {
        if (name.size() > 6)
            window_.chestCode = name.mid(6);
        if (const app::GameDescriptor* game = app::GameCatalog::ofChestCode(window_.chestCode))
            show(game->screen, game->campaignNumber());
    } else if (name == QLatin1String("BOSS_") && freeSliding()) {
        // The way back from a free sliding picture's help: its board afresh.
        show(QStringLiteral("gBoss"), static_cast<int>(freeplay::Game::Sliding));
    } else if (name.startsWith(QLatin1String("BOSS_"))) {
        if (name.size() > 5)
            window_.chestCode = name.mid(5);
        const int id = argument(name, window_.chestCode);
        layout::ScreenArgs args = baseArgs(name);
        args.boss = service.dao->getBoss(id);
        args.beaten =
            app::PlayerStore::current(service).progress.bossBeaten((args.boss->LVL_ID + 1) / 10);
        showWith(QStringLiteral("gBoss"), args);
    } else if (name.startsWith(QLatin1String("LOGIN"))) {
        // The story is told on a player's first entry.
        show(app::PlayerStore::logIn(service, slotAfter(5)) ? QStringLiteral("Story")
                                                            : QStringLiteral("Main"));
    } else if (name.startsWith(QLatin1String("PLAYER"))) {
        show(QStringLiteral("Profile"), 0, slotAfter(6));
    } else if (name.startsWith(QLatin1String("DELETE"))) {
        app::PlayerStore::remove(service, slotAfter(6));
        show(QStringLiteral("Profiles"));
    } else if (name == QLatin1String("PROFILES")) {
        show(QStringLiteral("Profiles"));
    } else if (name == QLatin1String("BOOK")) {
        show(QStringLiteral("Book"));
    } else if (name == QLatin1String("CREDITS")) {
        show(QStringLiteral("Credits"));
    } else if (name == QLatin1String("STORY")) {
        show(app::PlayerStore::current(service).progress.allBossesBeaten()
                 ? QStringLiteral("TheEnd")
                 : QStringLiteral("Story"));
    } else if (name == QLatin1String("THEEND")) {
        show(QStringLiteral("TheEnd"));
    } else if (name == QLatin1String("SCORES")) {
        show(QStringLiteral("HighScores"));
    } else if (name.startsWith(QLatin1String("BESTS"))) {
        show(QStringLiteral("FreeBests"), 0, 0, name.size() > 5 ? argument(name, name.mid(5)) : 0);
    } else if (name == QLatin1String("FREEPLAY") || name == QLatin1String("FREE_ANOTHER")) {
        // The records are a player's: without one, the player is chosen first.
        show(service.playerId() == -1 ? QStringLiteral("Profiles") : QStringLiteral("FreePlay"));
    } else if (name == QLatin1String("FREEGAME")) {
        if (!service.freeLevel || !service.freeLevel->free)
            throw BadArgument(name);
        const int game = static_cast<int>(service.freeLevel->free->game);
        window_.currentLevel = service.freeLevel;
        window_.currentLevelAction = name;
        // A fresh game of the same board, as a level's chest gives one.
        window_.chestCode = QString::number(game);
        const app::GameDescriptor* described = app::GameCatalog::of(service.freeLevel->free->game);
        if (!described)
            throw BadArgument(name);
        show(described->screen, game);
    } else if (name == QLatin1String("MAIN")) {
        show(QStringLiteral("Main"));
    } else if (name == QLatin1String("ACHIEVEMENTS")) {
        show(QStringLiteral("Achievements"));
    } else if (name.startsWith(QLatin1String("HELP"))) {
        const int page = name.size() > 4 ? argument(name, name.mid(4)) : 0;
        auto* game = qobject_cast<level::gGame*>(window_.screen());
        if (game && game->session().inPlay()) {
            // More help from inside a game: the game waits, paused, for the way back.
            layout::ScreenArgs args = baseArgs(currentAction_);
            args.page = page;
            if (QWidget* tutorial =
                    layout::ScreenFactory::create(QStringLiteral("Tutorial"), args)) {
                game->suspend();
                window_.coverScreen(tutorial);
            }
        } else {
            show(QStringLiteral("Tutorial"), 0, 0, page);
        }
    } else if (name == QLatin1String("FULLSCREEN")) {
        if (service.fullScreen) {
            service.fullScreen = false;
            window_.screenManager().leaveFullScreen();
        } else {
            service.fullScreen = true;
            window_.screenManager().enterFullScreen();
        }
        app::Settings::keepDisplay(service);
        show(QStringLiteral("Book"));
    } else if (name == QLatin1String("MOUSE")) {
        service.toggleCustomMouse();
        app::Settings::keepDisplay(service);
        show(QStringLiteral("Book"));
    }
}

layout::ScreenArgs NavigationListener::baseArgs(const QString& action) const {
    layout::ScreenArgs args;
    args.service = Start::service();
    args.level = window_.currentLevel;
    args.levelAction = window_.currentLevelAction;
    args.chestCode = window_.chestCode;
    args.action = action;
    return args;
}

bool NavigationListener::freeSliding() const {
    // A boss of the campaign since then has put its own id in the chest code.
    return window_.currentLevel && window_.currentLevel->free &&
           window_.currentLevel->free->game == freeplay::Game::Sliding &&
           window_.chestCode == QString::number(static_cast<int>(freeplay::Game::Sliding));
}

bool NavigationListener::backToGame() {
    auto* game = qobject_cast<level::gGame*>(window_.coveredScreen());
    if (!game || !window_.uncover())
        return false;
    game->unsuspend();
    return true;
}

void NavigationListener::show(const QString& screen, int gameNumber, int slot, int page) {
    layout::ScreenArgs args = baseArgs(currentAction_);
    args.gameNumber = gameNumber;
    args.slot = slot;
    args.page = page;
    showWith(screen, args);
}

void NavigationListener::showWith(const QString& screen, const layout::ScreenArgs& args) {
    QWidget* built = layout::ScreenFactory::create(screen, args);
    if (!built) {
        console::err(QStringLiteral("Screen not available: ") + screen);
        return;
    }
    window_.setScreen(built);
}

} // namespace cindermoor
