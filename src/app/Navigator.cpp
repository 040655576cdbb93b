/*
 * Turns the name of an action, such as "CHEST_3" or "HELP2", into a ScreenRequest that says which
 * screen to show and with what. perform() hands the name to dispatch(), which finds the first
 * fitting row of a table and calls its handler. Handlers read and change the Navigator's level and
 * chest code, and reach the player, the store and the settings through the NavigationHost. They
 * report trouble by throwing; perform() logs it and answers with an empty request.
 */
#include "app/Navigator.h"

#include "app/GameCatalog.h"
#include "app/NavigationHost.h"
#include "rules/level/gBoss.h"
#include "rules/level/gLevel.h"
#include "util/console/Console.h"

#include <stdexcept>

namespace app {
namespace {

// Keeps the full action name in its message, since that text is all perform() logs.
class BadArgument : public std::runtime_error {
public:
    explicit BadArgument(const QString& action)
        : std::runtime_error(("Action with a bad argument: " + action).toStdString()) {}
};

// The decimal argument of an action, blanks around it forgiven.
int argument(const QString& action, const QString& text) {
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    // A failed toInt() also returns 0, which is a valid page for "HELP" and "BESTS", so only the
    // flag tells the two apart.
    if (!ok)
        throw BadArgument(action);
    return value;
}

// prefix is the length of the action's word: "LOGIN2" with 5 leaves "2", slot 2. A bare "LOGIN"
// leaves an empty text and throws.
int slotAfter(const QString& name, int prefix) {
    return argument(name, name.mid(prefix).trimmed());
}

// gameNumber comes in two kinds: the campaign number for a game behind a chest, or the Game value
// cast to int for a free board.
ScreenRequest game(const QString& screen, int gameNumber) {
    ScreenRequest request = ScreenRequest::show(screen);
    request.gameNumber = gameNumber;
    return request;
}

ScreenRequest page(const QString& screen, int page) {
    ScreenRequest request = ScreenRequest::show(screen);
    request.page = page;
    return request;
}

// The default request, used where an action matches no row, fails, or finds no game to open.
ScreenRequest stay() {
    return {};
}

using Act = ScreenRequest (*)(Navigator&, NavigationHost&, const QString&);
using When = bool (*)(const Navigator&, const NavigationHost&);

// Lets a bare "CHEST_" or "BOSS_" return to the suspended game only while one is waiting;
// otherwise later rows get the name.
bool gameCovered(const Navigator&, const NavigationHost& host) {
    return host.gameCovered();
}

// The free board in hand while the chest code is its game's (as "FREEGAME" left it):
// the way back from its help plays it again. A level or a boss of the campaign since
// then has put its own code in its place.
const GameDescriptor* freeGameInHand(const Navigator& nav) {
    // Campaign levels carry no free part, so they end here.
    if (!nav.currentLevel || !nav.currentLevel->free)
        return nullptr;
    const freeplay::Game id = nav.currentLevel->free->game;
    if (nav.chestCode != QString::number(static_cast<int>(id)))
        return nullptr;
    return GameCatalog::of(id);
}

bool freeBossGame(const Navigator& nav, const NavigationHost&) {
    const GameDescriptor* game = freeGameInHand(nav);
    return game && game->boss();
}

ScreenRequest levels(Navigator&, NavigationHost& host, const QString&) {
    return ScreenRequest::show(host.loggedIn() ? QStringLiteral("Levels")
                                               : QStringLiteral("Profiles"));
}

ScreenRequest openLevel(Navigator& nav, NavigationHost& host, const QString& name) {
    // Takes what stands between the first and second underscore: "LEVEL_12" gives 12. Nothing
    // after the underscore makes argument() throw.
    const int id = argument(name, name.split(QLatin1Char('_')).value(1));
    // Loaded before anything is assigned, so a level that fails to load leaves the current level
    // and its action as they were.
    auto opened = host.level(id);
    nav.currentLevelAction = name;
    nav.currentLevel = std::move(opened);
    return ScreenRequest::show(QStringLiteral("Treasures"));
}

ScreenRequest backToGame(Navigator&, NavigationHost&, const QString&) {
    // The way back from more help: the same game, where it was left.
    ScreenRequest request;
    // No screen is named: the game to return to is already in the window, under the one shown.
    request.way = ScreenRequest::Way::Uncover;
    return request;
}

ScreenRequest openChest(Navigator& nav, NavigationHost&, const QString& name) {
    // "CHEST_" has 6 characters. "CHEST_3" stores "3"; a bare "CHEST_", the way back from help,
    // keeps the code stored before and so reopens the same game.
    if (name.size() > 6)
        nav.chestCode = name.mid(6);
    // Campaign codes are tried first; a code that names no chest game may still be that of the
    // free board in hand.
    if (const GameDescriptor* chosen = GameCatalog::ofChestCode(nav.chestCode))
        return game(chosen->screen, chosen->campaignNumber());
    if (const GameDescriptor* free = freeGameInHand(nav))
        return game(free->screen, static_cast<int>(free->id));
    return stay();
}

ScreenRequest freeAgain(Navigator& nav, NavigationHost&, const QString&) {
    // The way back from the help of a free board played on the boss's screen.
    const GameDescriptor* free = freeGameInHand(nav);
    // Used without a null test because this handler's row is guarded by freeBossGame(), which has
    // just found the same game. Any new row for it needs that guard too.
    return game(free->screen, static_cast<int>(free->id));
}

ScreenRequest openBoss(Navigator& nav, NavigationHost& host, const QString& name) {
    // As with chests, a bare "BOSS_" reuses the stored code, here the boss's level id: "BOSS_20"
    // stores "20" and loads boss 20.
    if (name.size() > 5)
        nav.chestCode = name.mid(5);
    const int id = argument(name, nav.chestCode);
    ScreenRequest request = ScreenRequest::show(GameCatalog::boss().screen);
    request.boss = host.boss(id);
    if (!request.boss)
        throw BadArgument(name);
    // Boss ids 10, 20 ... 80 end worlds 1 .. 8.
    request.beaten = host.bossBeaten((request.boss->LVL_ID + 1) / 10);
    return request;
}

ScreenRequest login(Navigator&, NavigationHost& host, const QString& name) {
    // The story is told on a player's first entry.
    return ScreenRequest::show(host.logIn(slotAfter(name, 5)) ? QStringLiteral("Story")
                                                              : QStringLiteral("Main"));
}

ScreenRequest player(Navigator&, NavigationHost&, const QString& name) {
    ScreenRequest request = ScreenRequest::show(QStringLiteral("Profile"));
    request.slot = slotAfter(name, 6);
    return request;
}

ScreenRequest deletePlayer(Navigator&, NavigationHost& host, const QString& name) {
    host.resetPlayer(slotAfter(name, 6));
    return ScreenRequest::show(QStringLiteral("Profiles"));
}

// Once every boss is beaten the story gives way to the ending. login() names the "Story" screen
// itself and does not pass through here.
ScreenRequest story(Navigator&, NavigationHost& host, const QString&) {
    return ScreenRequest::show(host.allBossesBeaten() ? QStringLiteral("TheEnd")
                                                      : QStringLiteral("Story"));
}

// "BESTS2" opens page 2, a bare "BESTS" page 0.
ScreenRequest bests(Navigator&, NavigationHost&, const QString& name) {
    return page(QStringLiteral("FreeBests"), name.size() > 5 ? argument(name, name.mid(5)) : 0);
}

ScreenRequest freePlay(Navigator&, NavigationHost& host, const QString&) {
    // The records are a player's: without one, the player is chosen first.
    return ScreenRequest::show(host.loggedIn() ? QStringLiteral("FreePlay")
                                               : QStringLiteral("Profiles"));
}

ScreenRequest freeGame(Navigator& nav, NavigationHost&, const QString& name) {
    // All checks come before the first assignment, so a refused action leaves the level in hand
    // untouched.
    if (!nav.freeLevel || !nav.freeLevel->free)
        throw BadArgument(name);
    const GameDescriptor* played = GameCatalog::of(nav.freeLevel->free->game);
    if (!played)
        throw BadArgument(name);
    const int number = static_cast<int>(played->id);
    // Level and chest code have to change together: freeGameInHand() accepts the board only while
    // the code equals its game's number.
    nav.currentLevel = nav.freeLevel;
    nav.currentLevelAction = name;
    // A fresh game of the same board, as a level's chest gives one.
    nav.chestCode = QString::number(number);
    return game(played->screen, number);
}

// "HELP4" opens page 4, a bare "HELP" page 0. Only the way of showing depends on whether a game is
// in play.
ScreenRequest help(Navigator&, NavigationHost& host, const QString& name) {
    ScreenRequest request =
        page(QStringLiteral("Tutorial"), name.size() > 4 ? argument(name, name.mid(4)) : 0);
    // More help from inside a game: the game waits, paused, for the way back.
    if (host.gameInPlay())
        request.way = ScreenRequest::Way::Cover;
    return request;
}

ScreenRequest fullScreen(Navigator&, NavigationHost& host, const QString&) {
    host.setFullScreen(!host.fullScreen());
    // Has to follow the switch, because saveSettings() stores the settings as they are at that
    // moment.
    host.saveSettings();
    return ScreenRequest::show(QStringLiteral("Book"));
}

ScreenRequest mouse(Navigator&, NavigationHost& host, const QString&) {
    host.toggleCustomMouse();
    host.saveSettings();
    return ScreenRequest::show(QStringLiteral("Book"));
}

ScreenRequest language(Navigator&, NavigationHost& host, const QString& name) {
    // "LANGUAGE_" has 9 characters; the rest is the code. An unknown one throws, so the book is
    // not shown anew.
    if (!host.chooseLanguage(name.mid(9)))
        throw BadArgument(name);
    return ScreenRequest::show(QStringLiteral("Book"));
}

// For actions that need neither argument nor state. Each instantiation is an ordinary function, so
// it fits the table's Act pointer.
template <const char* Screen> ScreenRequest plain(Navigator&, NavigationHost&, const QString&) {
    return ScreenRequest::show(QString::fromLatin1(Screen));
}

// Named arrays because C++ does not accept a string literal as a template argument.
constexpr char kPuzzleBag[] = "PuzzleBag";
constexpr char kProfiles[] = "Profiles";
constexpr char kBook[] = "Book";
constexpr char kCredits[] = "Credits";
constexpr char kTheEnd[] = "TheEnd";
constexpr char kHighScores[] = "HighScores";
constexpr char kMain[] = "Main";
constexpr char kAchievements[] = "Achievements";

enum class Test { Is, StartsWith, Contains };

// One line of the action table. A null when means the name alone decides.
struct Row {
    Test test;
    const char* word;
    Act act;
    When when = nullptr; // a further condition on the state
};

// Tested top to bottom; the first row that matches is performed.
const Row kActions[] = {
    {Test::Is, "LEVELS", levels},
    {Test::Contains, "LEVEL_", openLevel},
    {Test::StartsWith, "PUZZLEBAG", plain<kPuzzleBag>},
    {Test::Is, "CHEST_", backToGame, gameCovered},
    {Test::Is, "BOSS_", backToGame, gameCovered},
    {Test::StartsWith, "CHEST_", openChest},
    {Test::Is, "BOSS_", freeAgain, freeBossGame},
    {Test::StartsWith, "BOSS_", openBoss},
    {Test::StartsWith, "LOGIN", login},
    {Test::StartsWith, "PLAYER", player},
    {Test::StartsWith, "DELETE", deletePlayer},
    {Test::Is, "PROFILES", plain<kProfiles>},
    {Test::Is, "BOOK", plain<kBook>},
    {Test::Is, "CREDITS", plain<kCredits>},
    {Test::Is, "STORY", story},
    {Test::Is, "THEEND", plain<kTheEnd>},
    {Test::Is, "SCORES", plain<kHighScores>},
    {Test::StartsWith, "BESTS", bests},
    {Test::Is, "FREEPLAY", freePlay},
    {Test::Is, "FREE_ANOTHER", freePlay},
    {Test::Is, "FREEGAME", freeGame},
    {Test::Is, "MAIN", plain<kMain>},
    {Test::Is, "ACHIEVEMENTS", plain<kAchievements>},
    {Test::StartsWith, "HELP", help},
    {Test::Is, "FULLSCREEN", fullScreen},
    {Test::Is, "MOUSE", mouse},
    {Test::StartsWith, "LANGUAGE_", language},
};

// Case counts in all three tests. "LEVELS" does not contain "LEVEL_", so it cannot be taken for a
// single level.
bool matches(const Row& row, const QString& name) {
    const QLatin1String word(row.word);
    switch (row.test) {
    case Test::Is:
        return name == word;
    case Test::StartsWith:
        return name.startsWith(word);
    case Test::Contains:
        return name.contains(word);
    }
    return false;
}

} // namespace

ScreenRequest ScreenRequest::show(const QString& screen) {
    ScreenRequest request;
    request.way = Way::Show;
    request.screen = screen;
    return request;
}

Navigator::Navigator(NavigationHost& host) : host_(host) {}

ScreenRequest Navigator::perform(const QString& name) {
    // Actions with "LEVELS" in the name leave the music alone; "LEVEL_3" does not contain it and
    // asks for the main track.
    if (!name.contains(QLatin1String("LEVELS"))) {
        try {
            // Has its own try block so that a track that fails to play is logged and the action
            // still goes ahead.
            host_.mainMusic();
        } catch (const std::exception& e) {
            console::err(QString::fromUtf8(e.what()));
        }
    }
    // Set before dispatching, so it names the latest action even when that one fails.
    action = name;
    try {
        return dispatch(name);
    } catch (const std::exception& e) {
        console::err(QString::fromUtf8(e.what()));
    }
    return stay();
}

ScreenRequest Navigator::dispatch(const QString& name) {
    // A row whose condition fails is passed over and the search goes on. With no game covered and
    // no free boss board in hand, "BOSS_" skips two rows and reaches openBoss(). Exact and guarded
    // rows must therefore stand above the StartsWith row for the same word.
    for (const Row& row : kActions)
        if (matches(row, name) && (!row.when || row.when(*this, host_)))
            return row.act(*this, host_, name);
    return stay();
}

} // namespace app
