/*
 * Performs navigation actions by name and checks which screen each leads to and what state it
 * passes on. Recording widgets are registered with the screen factory under the screens' names, so
 * an action runs through the window's listener but ends in a plain widget that keeps its build
 * arguments as properties. The tests read that widget, the navigator's fields, the loaded profile
 * and what the dao has stored. Each test builds its own data home and window, and most create a
 * player first, since without one LEVELS ends at the players' list.
 */
#include "NavigationListener.h"
#include "Start.h"
#include "app/Navigator.h"
#include "layout/ScreenFactory.h"
#include "rules/level/FreeLevel.h"
#include "rules/level/gBoss.h"
#include "rules/level/gLevel.h"
#include "services/AppService.h"
#include "support/TestSupport.h"
#include "util/console/Console.h"

#include <gtest/gtest.h>

namespace {

// Each name is both the key given to the factory and the object name the tests compare with, so a
// screen left out here gets no recording widget.
const char* const kScreens[] = {"Book",         "Main",    "Levels", "Treasures", "PuzzleBag",
                                "gBinary",      "gPipes",  "gMatch", "gBoss",     "Profiles",
                                "Profile",      "Story",   "TheEnd", "Credits",   "HighScores",
                                "Achievements", "Tutorial"};

// Stands in for a screen: remembers its name and what it was built with.
QWidget* recordingScreen(const QString& name, const layout::ScreenArgs& a) {
    auto* w = new QWidget;
    w->setObjectName(name);
    w->setProperty("gameNumber", a.gameNumber);
    w->setProperty("slot", a.slot);
    w->setProperty("page", a.page);
    w->setProperty("chestCode", a.chestCode);
    w->setProperty("action", a.action);
    // A missing level or boss is recorded as 0 or false, so these properties can be read whichever
    // action built the screen.
    w->setProperty("levelId", a.level ? a.level->levelId : 0);
    w->setProperty("beaten", a.beaten);
    w->setProperty("bossId", a.boss ? a.boss->LVL_ID : 0);
    w->setProperty("free", a.level && a.level->free);
    return w;
}

class NavigationTest : public ::testing::Test {
protected:
    // Registration is static and done once for the suite. The lambda copies the name because it
    // runs long after the loop has moved on.
    static void SetUpTestSuite() {
        for (const char* name : kScreens) {
            const QString screen = QString::fromLatin1(name);
            layout::ScreenFactory::add(screen, [screen](const layout::ScreenArgs& a) {
                return recordingScreen(screen, a);
            });
        }
    }

    // The data home exists before the window is built, and TearDown drops them in the opposite
    // order, so the window never outlives its home.
    void SetUp() override {
        home = std::make_unique<testing_support::ScopedDataHome>();
        window = std::make_unique<cindermoor::Start>();
    }
    void TearDown() override {
        window.reset();
        home.reset();
    }

    services::AppService& service() { return *cindermoor::Start::service(); }
    QString screen() { return window->screen() ? window->screen()->objectName() : QString(); }
    // Needs a screen to be showing. A property that was not recorded gives an invalid QVariant,
    // which reads as 0 or false.
    QVariant shown(const char* property) { return window->screen()->property(property); }

    // A player in the given slot, logged in.
    void createPlayer(int slot, const QString& name) {
        // The slot becomes the default before loadProfile(), which is given no slot of its own.
        services::ProfileMap p = service().dao->getProfile(slot);
        service().dao->saveProfile(p, name, 1);
        service().dao->setDefaultProfile(slot);
        service().loadProfile();
    }

    void go(const QString& action) { window->listener().perform(action); }

    std::unique_ptr<testing_support::ScopedDataHome> home;
    std::unique_ptr<cindermoor::Start> window;
};

} // namespace

TEST_F(NavigationTest, StartsOnTheBookWithNobodyLoggedIn) {
    EXPECT_EQ(screen(), QStringLiteral("Book"));
    EXPECT_EQ(service().profile.value("id"), QStringLiteral("-1"));
    go(QStringLiteral("LEVELS"));
    EXPECT_EQ(screen(), QStringLiteral("Profiles"));
}

TEST_F(NavigationTest, FixedActionsShowTheirScreens) {
    createPlayer(1, QStringLiteral("Ann"));
    const struct {
        const char* action;
        const char* target;
    } cases[] = {
        {"LEVELS", "Levels"},     {"PROFILES", "Profiles"}, {"BOOK", "Book"},
        {"CREDITS", "Credits"},   {"STORY", "Story"},       {"THEEND", "TheEnd"},
        {"SCORES", "HighScores"}, {"MAIN", "Main"},         {"ACHIEVEMENTS", "Achievements"},
        {"PLAYER4", "Profile"},   {"HELP", "Tutorial"},     {"PUZZLEBAG", "PuzzleBag"},
    };
    for (const auto& c : cases) {
        go(QString::fromLatin1(c.action));
        EXPECT_EQ(screen(), QString::fromLatin1(c.target)) << c.action;
    }
    // Spaces around the number are ignored: "PLAYER 7 " opens slot 7.
    go(QStringLiteral("PLAYER 7 "));
    EXPECT_EQ(shown("slot").toInt(), 7);
    go(QStringLiteral("HELP3"));
    // The screen is given the action's own number, 3 for HELP3, and 0 when there is none; turning
    // it into a page index is left to the tutorial.
    EXPECT_EQ(shown("page").toInt(), 3);
    go(QStringLiteral("HELP"));
    EXPECT_EQ(shown("page").toInt(), 0);
}

TEST_F(NavigationTest, LevelAndChestActionsKeepTheirStateOnTheWindow) {
    createPlayer(1, QStringLiteral("Ann"));
    go(QStringLiteral("LEVEL_1"));
    EXPECT_EQ(screen(), QStringLiteral("Treasures"));
    EXPECT_EQ(shown("levelId").toInt(), 1);
    EXPECT_EQ(window->navigator().currentLevelAction, QStringLiteral("LEVEL_1"));
    ASSERT_TRUE(window->navigator().currentLevel);
    EXPECT_EQ(window->navigator().currentLevel->levelId, 1);

    // Chest 3 comes last because the bare "CHEST_" below must bring back its game.
    const struct {
        const char* action;
        const char* target;
        int game;
    } chests[] = {{"CHEST_2", "gPipes", 2}, {"CHEST_1", "gBinary", 1}, {"CHEST_3", "gMatch", 3}};
    for (const auto& c : chests) {
        go(QString::fromLatin1(c.action));
        EXPECT_EQ(screen(), QString::fromLatin1(c.target));
        EXPECT_EQ(shown("gameNumber").toInt(), c.game);
        EXPECT_EQ(shown("levelId").toInt(), 1);
        EXPECT_EQ(shown("action").toString(), QString::fromLatin1(c.action));
    }
    // "CHEST_" alone opens the previous chest's game again.
    go(QStringLiteral("MAIN"));
    // Coming from MAIN shows that this action builds gMatch rather than leaving it in place.
    go(QStringLiteral("CHEST_"));
    EXPECT_EQ(screen(), QStringLiteral("gMatch"));
    // An unknown chest code leaves the screen in place.
    go(QStringLiteral("CHEST_9"));
    EXPECT_EQ(screen(), QStringLiteral("gMatch"));
    // The code is kept even though it opened no game.
    EXPECT_EQ(window->navigator().chestCode, QStringLiteral("9"));
}

TEST_F(NavigationTest, BossActionTellsWhetherTheBossWasBeaten) {
    createPlayer(2, QStringLiteral("Bo"));
    // Entry n of the list belongs to boss n * 10: the third entry is 1, so BOSS_30 is beaten, and
    // the second is 0, so BOSS_20 is not.
    service().dao->saveBossResult(2, QStringLiteral("1,0,1,0,0,0,0,0"), true, 0, 0);
    service().loadProfile();
    const struct {
        const char* action;
        bool beaten;
    } cases[] = {{"BOSS_30", true}, {"BOSS_20", false}, {"BOSS_10", true}, {"BOSS_80", false}};
    for (const auto& c : cases) {
        go(QString::fromLatin1(c.action));
        EXPECT_EQ(screen(), QStringLiteral("gBoss"));
        EXPECT_EQ(shown("beaten").toBool(), c.beaten) << c.action;
        // mid(5) skips "BOSS_", so "BOSS_30" must give id 30.
        EXPECT_EQ(shown("bossId").toInt(), QString::fromLatin1(c.action).mid(5).toInt());
    }
    EXPECT_EQ(window->navigator().chestCode, QStringLiteral("80"));
}

// A free sliding picture is played on the boss's screen; the way back from its help
// ("BOSS_" alone) is that board again, until a boss of the campaign takes its place.
TEST_F(NavigationTest, AFreeSlidingPictureComesBackFromItsHelp) {
    createPlayer(1, QStringLiteral("Ann"));
    window->navigator().freeLevel = level::FreeLevel::of(freeplay::FreshBoard::make(
        {freeplay::Game::Sliding, 4, freeplay::Difficulty::Normal, 5, 1}));
    for (const char* action : {"FREEGAME", "BOSS_"}) {
        go(QString::fromLatin1(action));
        EXPECT_EQ(screen(), QStringLiteral("gBoss")) << action;
        EXPECT_TRUE(shown("free").toBool()) << action;
        // Id 0 tells the free board from a campaign boss, whose id is the number in its action.
        EXPECT_EQ(shown("bossId").toInt(), 0) << action;
    }
    go(QStringLiteral("BOSS_10"));
    go(QStringLiteral("BOSS_"));
    // BOSS_10 has replaced the free board, so the bare action now gives boss 10.
    EXPECT_EQ(shown("bossId").toInt(), 10);
}

TEST_F(NavigationTest, StoryAfterAllBossesShowsTheEnd) {
    createPlayer(3, QStringLiteral("Cy"));
    // All eight entries are 1. With no boss beaten, the same STORY action shows Story.
    service().dao->saveBossResult(3, QStringLiteral("1,1,1,1,1,1,1,1"), true, 10, 10);
    service().loadProfile();
    go(QStringLiteral("STORY"));
    EXPECT_EQ(screen(), QStringLiteral("TheEnd"));
}

TEST_F(NavigationTest, FirstLoginShowsTheStoryOnce) {
    // The player is only saved, neither made the default nor loaded, so LOGIN2 has to do the
    // logging in.
    services::ProfileMap p = service().dao->getProfile(2);
    service().dao->saveProfile(p, QStringLiteral("Dee"), 2);
    go(QStringLiteral("LOGIN2"));
    EXPECT_EQ(screen(), QStringLiteral("Story"));
    EXPECT_EQ(service().profile.value("id"), QStringLiteral("2"));
    EXPECT_EQ(service().profile.value("story"), QStringLiteral("1"));
    // The mark is stored as well as set in the loaded profile; the second login then goes to Main.
    EXPECT_EQ(service().dao->getProfile(2).value("story"), QStringLiteral("1"));
    go(QStringLiteral("LOGIN2"));
    EXPECT_EQ(screen(), QStringLiteral("Main"));
}

TEST_F(NavigationTest, DeleteFreesTheSlotAndForgetsTheCurrentPlayer) {
    // Slot 5 is also the current player, so deleting it must reset the loaded id to -1 as well as
    // name the slot "?".
    createPlayer(5, QStringLiteral("Eve"));
    go(QStringLiteral("DELETE5"));
    EXPECT_EQ(screen(), QStringLiteral("Profiles"));
    EXPECT_EQ(service().profile.value("id"), QStringLiteral("-1"));
    EXPECT_EQ(service().dao->getProfile(5).value("name"), QStringLiteral("?"));
}

TEST_F(NavigationTest, SettingTogglesStoreBothSettingsAndRebuildTheBook) {
    // The starting value is read, not assumed; toggling twice must come back to it, both in the
    // service and in the dao.
    const bool startFull = service().fullScreen;
    go(QStringLiteral("FULLSCREEN"));
    EXPECT_EQ(screen(), QStringLiteral("Book"));
    EXPECT_NE(service().fullScreen, startFull);
    EXPECT_EQ(service().dao->isFullScreen(), service().fullScreen);
    go(QStringLiteral("FULLSCREEN"));
    EXPECT_EQ(service().fullScreen, startFull);
    EXPECT_EQ(service().dao->isFullScreen(), startFull);

    const bool startMouse = service().customMouse;
    go(QStringLiteral("MOUSE"));
    EXPECT_NE(service().customMouse, startMouse);
    EXPECT_EQ(service().dao->isCustomMouse(), service().customMouse);
    // The plain arrow is expected only if the toggle switched the custom cursor off, which depends
    // on the starting value.
    if (!service().customMouse) {
        EXPECT_EQ(service().getDefaultCursor().shape(), Qt::ArrowCursor);
    }
}

TEST_F(NavigationTest, BadArgumentsChangeNothingAndSayOneLine) {
    createPlayer(1, QStringLiteral("Ann"));
    go(QStringLiteral("MAIN"));
    // The arguments are letters where a number belongs, nothing at all, or a number with no level
    // behind it (999).
    const char* const bad[] = {"LEVEL_x", "LOGIN ", "PLAYERtwo", "DELETE",
                               "HELPme",  "BOSS_x", "LEVEL_999"};
    for (const char* action : bad) {
        // A new capture each round starts the count from zero, so exactly one line belongs to each
        // action.
        console::Capture capture;
        go(QString::fromLatin1(action));
        EXPECT_EQ(screen(), QStringLiteral("Main")) << action;
        EXPECT_EQ(capture.errLines().size(), 1) << action;
    }
    // "LOGIN " and "DELETE" without a slot must not touch the current player, loaded or stored.
    EXPECT_EQ(service().profile.value("id"), QStringLiteral("1"));
    EXPECT_EQ(service().dao->getProfile(1).value("name"), QStringLiteral("Ann"));

    // An action that matches no known word is ignored without an error line, unlike a known word
    // with a bad argument.
    console::Capture capture;
    go(QStringLiteral("NOTHING_HERE"));
    EXPECT_EQ(screen(), QStringLiteral("Main"));
    EXPECT_TRUE(capture.errLines().isEmpty());
}
