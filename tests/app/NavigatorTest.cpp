#include "app/Navigator.h"
#include "app/NavigationHost.h"
#include "rules/freeplay/FreshBoard.h"
#include "rules/level/FreeLevel.h"
#include "rules/level/gBoss.h"
#include "rules/level/gLevel.h"
#include "rules/profile/Progress.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using app::Navigator;
using app::ScreenRequest;
using Way = ScreenRequest::Way;

std::shared_ptr<level::gLevel> freeBoard(freeplay::Game game, int size) {
    return level::FreeLevel::of(
        freeplay::FreshBoard::make({game, size, freeplay::Difficulty::Normal, 7, 1}));
}

// The game around the navigator, as plain state, and what the navigator did to it.
class FakeHost : public app::NavigationHost {
public:
    bool player = true;
    QString bosses = QStringLiteral("0,0,0,0,0,0,0,0");
    bool unseenStory = false;
    bool inPlay = false;
    bool covered = false;
    bool full = false;
    // What was done, in order.
    QStringList calls;
    // The level every LEVEL_ action gets.
    std::shared_ptr<level::gLevel> stored = freeBoard(freeplay::Game::Binary, 6);

    bool loggedIn() const override { return player; }
    bool bossBeaten(int world) const override { return progress().bossBeaten(world); }
    bool allBossesBeaten() const override { return progress().allBossesBeaten(); }
    bool logIn(int slot) override {
        calls << QStringLiteral("logIn %1").arg(slot);
        const bool tell = unseenStory;
        unseenStory = false;
        return tell;
    }
    void resetPlayer(int slot) override { calls << QStringLiteral("reset %1").arg(slot); }
    std::shared_ptr<level::gLevel> level(int id) override {
        calls << QStringLiteral("level %1").arg(id);
        return stored;
    }
    std::shared_ptr<level::gBoss> boss(int id) override {
        calls << QStringLiteral("boss %1").arg(id);
        auto b = std::make_shared<level::gBoss>();
        b->LVL_ID = id;
        return b;
    }
    bool fullScreen() const override { return full; }
    void setFullScreen(bool on) override {
        calls << QStringLiteral("fullScreen %1").arg(on);
        full = on;
    }
    void toggleCustomMouse() override { calls << QStringLiteral("mouse"); }
    void saveSettings() override { calls << QStringLiteral("save %1").arg(full); }
    bool chooseLanguage(const QString& code) override {
        calls << QStringLiteral("language ") + code;
        return code == QLatin1String("FR");
    }
    void mainMusic() override { calls << QStringLiteral("music"); }
    bool gameInPlay() const override { return inPlay; }
    bool gameCovered() const override { return covered; }

private:
    profile::Progress progress() const {
        return profile::Progress({{QStringLiteral("boss"), bosses}});
    }
};

using Given = std::function<void(FakeHost&, Navigator&)>;

struct Case {
    Case(const char* a, Given g, Way w, const char* s, int n = 0, QStringList c = {})
        : action(a), given(std::move(g)), way(w), screen(s), number(n), calls(std::move(c)) {}
    const char* action;
    Given given;
    Way way;
    const char* screen; // for Show and Cover
    int number;         // the game number, slot or page the screen gets
    QStringList calls;  // what the host was asked, the music aside
};

const Given nothing = [](FakeHost&, Navigator&) {};

int numberOf(const ScreenRequest& r) {
    return r.gameNumber + r.slot + r.page;
}

// The action table: each action, in the state given, asks for its screen and asks
// the game for what it must do, and nothing more.
TEST(Navigator, EachActionAsksForItsScreen) {
    const Given loggedOut = [](FakeHost& h, Navigator&) { h.player = false; };
    const Given unseen = [](FakeHost& h, Navigator&) { h.unseenStory = true; };
    const Given allBeaten = [](FakeHost& h, Navigator&) {
        h.bosses = QStringLiteral("1,1,1,1,1,1,1,1");
    };
    const Given inPlay = [](FakeHost& h, Navigator&) { h.inPlay = true; };
    const Given covered = [](FakeHost& h, Navigator&) { h.covered = true; };
    const Given fullScreen = [](FakeHost& h, Navigator&) { h.full = true; };
    const Given pipesChest = [](FakeHost&, Navigator& n) { n.chestCode = QStringLiteral("2"); };
    const Given freePipes = [](FakeHost&, Navigator& n) {
        n.freeLevel = freeBoard(freeplay::Game::Pipes, 6);
    };

    const Case cases[] = {
        {"LEVELS", nothing, Way::Show, "Levels"},
        {"LEVELS", loggedOut, Way::Show, "Profiles"},
        {"LEVEL_7", nothing, Way::Show, "Treasures", 0, {"level 7"}},
        {"PUZZLEBAG", nothing, Way::Show, "PuzzleBag"},
        {"CHEST_1", nothing, Way::Show, "gBinary", 1},
        {"CHEST_2", nothing, Way::Show, "gPipes", 2},
        {"CHEST_3", nothing, Way::Show, "gMatch", 3},
        {"CHEST_", pipesChest, Way::Show, "gPipes", 2},
        {"CHEST_", covered, Way::Uncover, ""},
        {"BOSS_", covered, Way::Uncover, ""},
        {"CHEST_4", nothing, Way::Stay, ""},
        {"CHEST_0", nothing, Way::Stay, ""},
        {"BOSS_30", nothing, Way::Show, "gBoss", 0, {"boss 30"}},
        {"LOGIN2", nothing, Way::Show, "Main", 0, {"logIn 2"}},
        {"LOGIN2", unseen, Way::Show, "Story", 0, {"logIn 2"}},
        {"LOGIN 3 ", nothing, Way::Show, "Main", 0, {"logIn 3"}},
        {"PLAYER4", nothing, Way::Show, "Profile", 4},
        {"PLAYER 7 ", nothing, Way::Show, "Profile", 7},
        {"DELETE5", nothing, Way::Show, "Profiles", 0, {"reset 5"}},
        {"PROFILES", nothing, Way::Show, "Profiles"},
        {"BOOK", nothing, Way::Show, "Book"},
        {"CREDITS", nothing, Way::Show, "Credits"},
        {"STORY", nothing, Way::Show, "Story"},
        {"STORY", allBeaten, Way::Show, "TheEnd"},
        {"THEEND", nothing, Way::Show, "TheEnd"},
        {"SCORES", nothing, Way::Show, "HighScores"},
        {"BESTS", nothing, Way::Show, "FreeBests"},
        {"BESTS2", nothing, Way::Show, "FreeBests", 2},
        {"FREEPLAY", nothing, Way::Show, "FreePlay"},
        {"FREE_ANOTHER", nothing, Way::Show, "FreePlay"},
        {"FREEPLAY", loggedOut, Way::Show, "Profiles"},
        {"FREEGAME", freePipes, Way::Show, "gPipes", 2},
        {"MAIN", nothing, Way::Show, "Main"},
        {"ACHIEVEMENTS", nothing, Way::Show, "Achievements"},
        {"HELP", nothing, Way::Show, "Tutorial", 0},
        {"HELP3", nothing, Way::Show, "Tutorial", 3},
        {"HELP4", inPlay, Way::Cover, "Tutorial", 4},
        {"FULLSCREEN", nothing, Way::Show, "Book", 0, {"fullScreen 1", "save 1"}},
        {"FULLSCREEN", fullScreen, Way::Show, "Book", 0, {"fullScreen 0", "save 0"}},
        {"MOUSE", nothing, Way::Show, "Book", 0, {"mouse", "save 0"}},
        {"LANGUAGE_FR", nothing, Way::Show, "Book", 0, {"language FR"}},
        // A language the texts do not have leaves the title as it was.
        {"LANGUAGE_XX", nothing, Way::Stay, "", 0, {"language XX"}},
        {"LANGUAGE_", nothing, Way::Stay, "", 0, {"language "}},
        // Names of no action, and names the tests do not take for another's.
        {"", nothing, Way::Stay, ""},
        {"main", nothing, Way::Stay, ""},
        {"MAIN ", nothing, Way::Stay, ""},
        {"XLEVELS", nothing, Way::Stay, ""},
        {"THE_END", nothing, Way::Stay, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        FakeHost host;
        Navigator navigator(host);
        c.given(host, navigator);
        const ScreenRequest r = navigator.perform(QString::fromLatin1(c.action));
        EXPECT_EQ(r.way, c.way);
        if (c.way == Way::Show || c.way == Way::Cover) {
            EXPECT_EQ(r.screen, QLatin1String(c.screen));
            EXPECT_EQ(numberOf(r), c.number);
        }
        host.calls.removeAll(QStringLiteral("music"));
        EXPECT_EQ(host.calls, c.calls);
        EXPECT_EQ(navigator.action, QString::fromLatin1(c.action));
    }
}

// An argument that is not a whole number changes neither the screen nor the game.
TEST(Navigator, ABadArgumentLeavesEverythingAsItWas) {
    for (const char* action :
         {"LEVEL_", "LEVEL_x", "LEVEL_7x", "BOSS_ten", "LOGIN", "LOGINx", "PLAYER", "PLAYER1.5",
          "DELETE", "DELETE-", "HELPx", "BESTSx", "FREEGAME"}) {
        SCOPED_TRACE(action);
        FakeHost host;
        Navigator navigator(host);
        navigator.currentLevelAction = QStringLiteral("LEVEL_3");
        const ScreenRequest r = navigator.perform(QString::fromLatin1(action));
        EXPECT_EQ(r.way, Way::Stay);
        host.calls.removeAll(QStringLiteral("music"));
        EXPECT_TRUE(host.calls.isEmpty()) << host.calls.join(QLatin1Char(';')).toStdString();
        EXPECT_EQ(navigator.currentLevelAction, QStringLiteral("LEVEL_3"));
        EXPECT_FALSE(navigator.currentLevel);
    }
}

TEST(Navigator, OnlyActionsAwayFromTheMapSwitchBackToTheMainMusic) {
    const struct {
        const char* action;
        bool music;
    } cases[] = {{"LEVELS", false}, {"XLEVELS", false}, {"LEVEL_7", true},
                 {"MAIN", true},    {"NOTHING", true},  {"LEVEL_x", true}};
    for (const auto& c : cases) {
        FakeHost host;
        Navigator navigator(host);
        navigator.perform(QString::fromLatin1(c.action));
        EXPECT_EQ(host.calls.contains(QStringLiteral("music")), c.music) << c.action;
        if (c.music) {
            EXPECT_EQ(host.calls.first(), QStringLiteral("music")) << "before the action";
        }
    }
}

TEST(Navigator, LevelsChestsAndBossesKeepWhatTheyOpened) {
    FakeHost host;
    Navigator navigator(host);
    navigator.perform(QStringLiteral("LEVEL_12"));
    EXPECT_EQ(navigator.currentLevelAction, QStringLiteral("LEVEL_12"));
    EXPECT_EQ(navigator.currentLevel, host.stored);

    // An unknown chest code is kept, and the screen stays.
    navigator.perform(QStringLiteral("CHEST_9"));
    EXPECT_EQ(navigator.chestCode, QStringLiteral("9"));
    navigator.perform(QStringLiteral("CHEST_3"));
    EXPECT_EQ(navigator.chestCode, QStringLiteral("3"));
    // Other actions leave the level and the chest alone.
    for (const char* other : {"MAIN", "PUZZLEBAG", "HELP2", "LEVELS", "CHEST_"})
        navigator.perform(QString::fromLatin1(other));
    EXPECT_EQ(navigator.currentLevelAction, QStringLiteral("LEVEL_12"));
    EXPECT_EQ(navigator.currentLevel, host.stored);
    EXPECT_EQ(navigator.chestCode, QStringLiteral("3"));

    // A boss's chest code is its id; its world is beaten when the list says so.
    host.bosses = QStringLiteral("1,0,1,0,0,0,0,0");
    const struct {
        const char* action;
        int id;
        bool beaten;
    } bosses[] = {{"BOSS_30", 30, true},
                  {"BOSS_20", 20, false},
                  {"BOSS_10", 10, true},
                  {"BOSS_80", 80, false},
                  {"BOSS_", 80, false}};
    for (const auto& b : bosses) {
        const ScreenRequest r = navigator.perform(QString::fromLatin1(b.action));
        ASSERT_TRUE(r.boss) << b.action;
        EXPECT_EQ(r.boss->LVL_ID, b.id) << b.action;
        EXPECT_EQ(r.beaten, b.beaten) << b.action;
        EXPECT_EQ(navigator.chestCode, QString::number(b.id));
    }
    // A boss id that is not a number is kept as the chest code, and nothing opens.
    EXPECT_EQ(navigator.perform(QStringLiteral("BOSS_x")).way, Way::Stay);
    EXPECT_EQ(navigator.chestCode, QStringLiteral("x"));
}

// A free board takes the place of the level in hand; the way back from its help is
// that board again, until a level or a boss of the campaign is opened.
TEST(Navigator, AFreeBoardIsPlayedAsTheLevelInHand) {
    FakeHost host;
    Navigator navigator(host);
    navigator.freeLevel = freeBoard(freeplay::Game::Sliding, 4);
    ScreenRequest r = navigator.perform(QStringLiteral("FREEGAME"));
    EXPECT_EQ(r.screen, QStringLiteral("gBoss"));
    EXPECT_FALSE(r.boss);
    EXPECT_EQ(navigator.currentLevel, navigator.freeLevel);
    EXPECT_EQ(navigator.currentLevelAction, QStringLiteral("FREEGAME"));
    EXPECT_EQ(navigator.chestCode, QStringLiteral("4"));

    // Back from its help, by the boss's way or a chest's, whichever the page offers.
    for (const char* back : {"BOSS_", "CHEST_"}) {
        r = navigator.perform(QString::fromLatin1(back));
        EXPECT_EQ(r.screen, QStringLiteral("gBoss")) << back;
        EXPECT_FALSE(r.boss) << "the free board, not a boss of the campaign";
        EXPECT_EQ(r.gameNumber, 4);
    }

    navigator.perform(QStringLiteral("BOSS_10"));
    r = navigator.perform(QStringLiteral("BOSS_"));
    ASSERT_TRUE(r.boss);
    EXPECT_EQ(r.boss->LVL_ID, 10);

    // A free pipes board comes back by its chest code, as a level's pipes game would.
    navigator.freeLevel = freeBoard(freeplay::Game::Pipes, 8);
    navigator.perform(QStringLiteral("FREEGAME"));
    navigator.perform(QStringLiteral("LEVEL_3"));
    EXPECT_EQ(navigator.currentLevel, host.stored) << "the campaign's level in hand again";
    r = navigator.perform(QStringLiteral("CHEST_"));
    EXPECT_EQ(r.screen, QStringLiteral("gPipes"));
}

} // namespace
