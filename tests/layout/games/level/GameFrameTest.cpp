// The frame the two tile games share: the countdown banner, the hint slots, the score
// and the clock bar, the end banners and the hand-over to the end panel, the review,
// the first-time overlays, the buttons and leaving the screen. Mostly seen through the
// binary puzzle on level 1; where the two games set the frame up differently, both.

#include "layout/games/GameTestSupport.h"
#include "layout/games/level/gEnd.h"
#include "layout/games/level/gHelp.h"
#include "layout/items/ClockBar.h"
#include "layout/items/gTextZone.h"
#include "rules/binary/BinaryBoard.h"
#include "rules/play/GameClock.h"

#include <gtest/gtest.h>

#include <QEnterEvent>

namespace {

using game_testing::click;
using game_testing::GameWorld;
using play::Bonus;
using Icon = std::optional<QPixmap>;
using Phase = level::gGame::Phase;
namespace colours = level::tileColours;

// Runs the binary puzzle and the pipes game through their common frame and checks the widgets, the
// session and the stored profile at each stage. A test sets switches or the mode in its GameWorld,
// builds a game from them with open(), binaryGame() or playing(), and then moves it on by clicks
// and handed-in ticks. The phases lead from Countdown through Playing and Ending to Finished,
// while Review and Left stand still. Settings must be in place before the game is built, and
// helpers such as litSlots() read the state back from the labels rather than from the rules.
enum class Game { Binary, Pipes };

const char* nameOf(Game g) {
    return g == Game::Binary ? "binary" : "pipes";
}

// Compares pixels, not cache keys, so two separately loaded copies of a picture are equal. Absent
// and null pictures never match, so an icon that failed to load can't pass for another one that
// failed too.
bool samePicture(const Icon& shown, const Icon& expected) {
    return shown && expected && !expected->isNull() && shown->toImage() == expected->toImage();
}

// Takes the level from the caller, so that a test can change it first, for example to mark a game
// as won for a review.
std::unique_ptr<level::gBoardGame> open(GameWorld& world, Game g,
                                        const std::shared_ptr<level::gLevel>& lvl) {
    if (g == Game::Binary)
        return std::make_unique<binary::gBinary>(*world.service, lvl);
    return std::make_unique<pipes::gPipes>(*world.service, lvl);
}

std::unique_ptr<level::gBoardGame> open(GameWorld& world, Game g, int id = 1) {
    return open(world, g, world.level(id));
}

// The same string serves to find the RESET button and to check what a click on it hands to the
// navigation.
QString resetAction(Game g) {
    return g == Game::Binary ? "CHEST_1" : "CHEST_2";
}

class GameFrameTest : public ::testing::Test {
protected:
    std::unique_ptr<binary::gBinary> binaryGame(int id = 1) {
        return std::make_unique<binary::gBinary>(*world.service, world.level(id));
    }
    // Counts the fresh game down to Playing, so its first click already belongs to play and no
    // clock tick has been used yet.
    std::unique_ptr<binary::gBinary> playing(int id = 1) {
        auto game = binaryGame(id);
        game_testing::countDown(*game);
        EXPECT_EQ(game->phase(), Phase::Playing);
        return game;
    }
    QString text(const QString& id) const { return world.service->getText(id); }
    Icon icon(const char* name) const { return world.service->images.getIcon(QLatin1String(name)); }
    // Which slots show a token ready to use, top to bottom.
    std::vector<bool> litSlots(const level::gBoardGame& game) const {
        // Lists the slots from 1 to 3 and checks on the way that name and picture agree: a label
        // named HINT must show a lit icon, any other a grey one. The game must have been built
        // with hints on, because hintSlot() gives null otherwise.
        std::vector<bool> lit;
        for (int slot = 1; slot <= 3; ++slot) {
            items::gLabel* label = game.hintSlot(slot);
            const bool on = label->objectName() == QLatin1String("HINT");
            // Plain or under the pointer (the grey slots start in the latter).
            const char* plain = on ? "shint_" : "ghint_";
            const char* over = on ? "shint" : "ghint";
            EXPECT_TRUE(samePicture(label->icon(), icon(plain)) ||
                        samePicture(label->icon(), icon(over)))
                << "slot " << slot;
            lit.push_back(on);
        }
        return lit;
    }
    QStringList navigated() const { return world.navigation.actions; }
    // Reads the cell values as shown on the tiles; comparing two such lists tells whether a click
    // changed the board.
    static std::vector<int> values(const binary::gBinary& game) {
        return game_testing::shownCells(game);
    }

    // GoogleTest makes a new fixture object for each test, so switches and stored results do not
    // carry over from one test to the next.
    GameWorld world;
};

TEST_F(GameFrameTest, TheCountdownBannerStepsThroughItsTextsAndPutsTheBoardUpAtTheThird) {
    // With hints off there would be no slots, and litSlots() would have nothing to read.
    world.set("hints", "1");
    const services::AppService& s = *world.service;
    for (Game g : {Game::Binary, Game::Pipes}) {
        SCOPED_TRACE(nameOf(g));
        auto game = open(world, g);
        QWidget* help = testing_support::findByAction(game.get(), QStringLiteral("HELP"));
        QWidget* reset = testing_support::findByAction(game.get(), resetAction(g));
        ASSERT_NE(help, nullptr);
        ASSERT_NE(reset, nullptr);
        EXPECT_EQ(game->countdownBanner()->geometry(), QRect(s.x0 + 510, s.y0 + 200, 250, 100));
        // One row describes the whole screen after a given number of ticks, so that a widget
        // appearing one step early or late is caught.
        struct Look {
            QString text;
            bool banner;
            bool board;            // with HELP and RESET
            std::vector<bool> lit; // hint slots
            Phase phase;
        };
        const std::vector<bool> none(3, false), all(3, true);
        // Row 0 is the state before any tick. The board, the buttons and the slots come with the
        // third tick while the banner still shows; the fourth tick hides the banner and starts
        // play.
        const Look steps[] = {
            {text(g == Game::Binary ? "menu.binary" : "menu.pipes"), true, false, none,
             Phase::Countdown},
            {text("info.rsg1"), true, false, none, Phase::Countdown},
            {text("info.rsg2"), true, false, none, Phase::Countdown},
            {text("info.rsg3"), true, true, all, Phase::Countdown},
            {text("info.rsg4"), false, true, all, Phase::Playing},
        };
        for (int step = 0; step < 5; ++step) {
            SCOPED_TRACE(step);
            // Step 0 checks the screen as it was built, so no tick is handed in before it.
            if (step > 0)
                game_testing::passTicks(*game, 1);
            const Look& want = steps[step];
            // The text is compared in the last row as well, where the banner already holds the
            // fourth text but is hidden.
            EXPECT_EQ(game->countdownBanner()->text(), want.text);
            EXPECT_EQ(!game->countdownBanner()->isHidden(), want.banner);
            EXPECT_EQ(!game->board()->isHidden(), want.board);
            EXPECT_EQ(!help->isHidden(), want.board);
            EXPECT_EQ(!reset->isHidden(), want.board);
            EXPECT_EQ(litSlots(*game), want.lit);
            EXPECT_EQ(game->phase(), want.phase);
        }
    }
}

TEST_F(GameFrameTest, HintSlotsGoGreyAsTheirTokensAreUsedAndLightAgainForAHintBonus) {
    // This must run before hints are switched on, since a game takes the switch over when it is
    // built.
    EXPECT_EQ(playing()->hintSlot(1), nullptr); // no slots with hints off

    world.set("hints", "1");
    auto game = playing();
    const services::AppService& s = *world.service;
    // The slots are 50 pixels apart, so their offsets from y0 are 167, 217 and 267.
    for (int slot = 1; slot <= 3; ++slot)
        EXPECT_EQ(game->hintSlot(slot)->geometry(),
                  QRect(s.x0 + 918, s.y0 + 167 + 50 * (slot - 1), 34, 46));
    const binary::BinaryBoard& board = game->binaryBoard();

    std::vector<int> before = values(*game);
    // Tokens are used up from the bottom: the click is on slot 1, yet slot 3 goes grey. The slots
    // show how many tokens are left, not which one was pressed.
    click(game->hintSlot(1));
    EXPECT_EQ(litSlots(*game), (std::vector<bool>{true, true, false}));
    // One cell shows its solution, framed green; nothing else changed.
    int revealed = -1;
    // Looks for the one cell whose value differs from the list taken before the click, and reports
    // any further one.
    for (int cell = 0; cell < static_cast<int>(before.size()); ++cell)
        if (values(*game)[static_cast<size_t>(cell)] != before[static_cast<size_t>(cell)]) {
            EXPECT_EQ(revealed, -1) << "a second cell changed: " << cell;
            revealed = cell;
        }
    // If no cell changed, revealed is still -1 and must not be used as an index below.
    ASSERT_GE(revealed, 0);
    EXPECT_EQ(values(*game)[static_cast<size_t>(revealed)], board.solutionValue(revealed));
    EXPECT_EQ(game->tile(revealed)->borderColour(), colours::green);

    // A grey slot is no button.
    before = values(*game);
    click(game->hintSlot(3));
    // Slot 3 went grey with the first hint, so pressing it leaves both remaining tokens in place.
    EXPECT_EQ(game->hintTokens(), 2);
    EXPECT_EQ(values(*game), before);

    // The second token goes through slot 2, which turns grey itself, and the third through slot 1.
    click(game->hintSlot(2));
    EXPECT_EQ(litSlots(*game), (std::vector<bool>{true, false, false}));
    click(game->hintSlot(1));
    EXPECT_EQ(litSlots(*game), (std::vector<bool>{false, false, false}));
    before = values(*game);
    // With no token left even the top slot does nothing.
    click(game->hintSlot(1));
    EXPECT_EQ(values(*game), before);

    // The bonus is placed by hand on tile 2, so the test does not depend on where the game would
    // put one. Taking it gives one token, and that lights the top slot.
    game->tileSession().placeBonus(2, Bonus::Hint);
    click(game->tile(2));
    EXPECT_EQ(litSlots(*game), (std::vector<bool>{true, false, false}));
    click(game->hintSlot(1));
    EXPECT_EQ(game->hintTokens(), 0);
}

TEST_F(GameFrameTest, TheScoreLabelShowsEveryPointCollected) {
    auto game = playing();
    const services::AppService& s = *world.service;
    EXPECT_EQ(game->scoreValue()->geometry(), QRect(s.x0 + 125, s.y0 + 187, 230, 37));
    EXPECT_EQ(game->scoreValue()->text(), QStringLiteral("0"));
    // The texts are running totals: a coin adds 15, Multi adds 250 to reach 265, and the second
    // coin again adds just 15. Multi therefore does not raise the worth of later coins.
    const struct {
        Bonus bonus;
        const char* shown;
    } steps[] = {{Bonus::Coin, "15"}, {Bonus::Multi, "265"}, {Bonus::Coin, "280"}};
    for (const auto& step : steps) {
        // Taking a bonus uses it up, so the same tile can be given a new one in each round.
        game->tileSession().placeBonus(2, step.bonus);
        click(game->tile(2));
        EXPECT_EQ(game->scoreValue()->text(), QLatin1String(step.shown));
    }
}

TEST_F(GameFrameTest, TheClockBarFollowsTheTicksLeft) {
    const services::AppService& s = *world.service;
    // The two games have their own limits, and the same number of ticks must be measured against
    // the right one.
    const struct {
        Game game;
        float limit;
    } cases[] = {{Game::Binary, binary::gBinary::timeLimit},
                 {Game::Pipes, pipes::gPipes::timeLimit}};
    world.set("clocks", "1");
    for (const auto& c : cases) {
        SCOPED_TRACE(nameOf(c.game));
        auto game = open(world, c.game);
        game_testing::countDown(*game);
        items::gLabel* bar = game->clockBar();
        ASSERT_NE(bar, nullptr);
        // A full bar at the start of play shows that the countdown costs no time.
        EXPECT_EQ(bar->width(), items::ClockBar::length);
        // Only the width depends on the time left. The left edge is fixed, so the bar shrinks from
        // its right end.
        const auto barFor = [&](float left) {
            return QRect(s.x0 + 380, s.y0 + 587, items::ClockBar::width(left, c.limit), 30);
        };
        game_testing::passTicks(*game, 1);
        EXPECT_EQ(bar->geometry(), barFor(c.limit - 1));
        // With the single tick before, this makes 100 ticks in total.
        game_testing::passTicks(*game, 99);
        EXPECT_EQ(bar->geometry(), barFor(c.limit - 100));
        // A time bonus gives a fiftieth of the limit back, and the bar shows it.
        game->tileSession().placeBonus(5, Bonus::Time);
        click(game->tile(5));
        EXPECT_EQ(bar->geometry(), barFor(c.limit - 100 + c.limit / 50));
        // Widths are whole pixels, so a small gain could vanish in rounding. This proves that the
        // bonus is wide enough to be seen, and that the check above can fail.
        EXPECT_NE(barFor(c.limit - 100), barFor(c.limit - 100 + c.limit / 50));
    }
    // The existing games are left alone; the new game below is built with timing off and gets no
    // bar at all.
    world.set("timed", "0");
    EXPECT_EQ(playing()->clockBar(), nullptr);
}

TEST_F(GameFrameTest, AWinShowsItsBannersLocksTheWayBackThenHandsOverToTheEndPanel) {
    world.set("hints", "1");
    auto game = playing();
    const services::AppService& s = *world.service;
    // Loaded apart from the game, just to know where the level places its grid; the end panel is
    // expected 2 pixels up and left of it.
    const auto lvl = world.level(1);
    QWidget* help = testing_support::findByAction(game.get(), QStringLiteral("HELP"));
    QWidget* reset = testing_support::findByAction(game.get(), QStringLiteral("CHEST_1"));
    EXPECT_TRUE(game->resultBanner()->isHidden());
    EXPECT_TRUE(game->scoreBanner()->isHidden());
    // The helper solves the puzzle by playing it, and the test can't go on if that fails.
    ASSERT_TRUE(game_testing::playBinary(*game));
    ASSERT_EQ(game->phase(), Phase::Ending);

    EXPECT_FALSE(game->resultBanner()->isHidden());
    EXPECT_EQ(game->resultBanner()->pos(), QPoint(s.x0 + 507, s.y0 + 156));
    EXPECT_EQ(game->resultBanner()->text(), text("menu.victory"));
    EXPECT_EQ(game->resultBanner()->textColor(), s.red);
    EXPECT_FALSE(game->scoreBanner()->isHidden());
    EXPECT_EQ(game->scoreBanner()->pos(), QPoint(s.x0 + 507, s.y0 + 247));
    EXPECT_TRUE(help->isHidden());
    EXPECT_TRUE(reset->isHidden());
    // Until the result is there, the way back is shut.
    click(game->backButton());
    EXPECT_TRUE(navigated().isEmpty());

    // The time left is counted into the score, the bonus banner counting along.
    int steps = 0;
    // The limit on the steps keeps a count that never finishes from hanging the test; the phase
    // check after the loop then fails instead.
    while (game->phase() == Phase::Ending && steps < 100000) {
        // Jumps straight to the next event. At least one millisecond is handed in, because the
        // session may answer 0 or -1, and time would then stand still.
        game->advance(std::max(1, game->session().millisToNextEvent()));
        ++steps;
        // The step just made may have finished the count and hidden the banner, so the phase is
        // asked again before the texts are compared.
        if (game->phase() == Phase::Ending) {
            // Banner and score label must change in the same step; a banner lagging behind would
            // show a different number.
            EXPECT_EQ(game->scoreBanner()->text(),
                      text("menu.score") + QStringLiteral(" ") + game->scoreValue()->text());
            // Reports only when something is wrong, so a long count does not add a check for each
            // step.
            if (game->backButton()->listener() != nullptr)
                ADD_FAILURE() << "the way back opened during the count, step " << steps;
        }
    }
    ASSERT_EQ(game->phase(), Phase::Finished);
    EXPECT_GT(game->score(), 100);

    EXPECT_TRUE(game->resultBanner()->isHidden());
    EXPECT_TRUE(game->scoreBanner()->isHidden());
    EXPECT_TRUE(game->board()->isHidden());
    for (int slot = 1; slot <= 3; ++slot)
        EXPECT_TRUE(game->hintSlot(slot)->isHidden());
    ASSERT_NE(game->endPanel(), nullptr);
    EXPECT_FALSE(game->endPanel()->isHidden());
    EXPECT_EQ(game->endPanel()->geometry(),
              QRect(s.x0 + lvl->gridX - 2, s.y0 + lvl->gridY - 2, 512, 700));
    EXPECT_TRUE(game->endPanel()->result().won);
    // The same click that did nothing during the count must now lead to the level screen.
    click(game->backButton());
    EXPECT_EQ(navigated(), QStringList{QStringLiteral("LEVEL_1")});
}

TEST_F(GameFrameTest, ALossOnTheClockLeavesTheWayBackOpen) {
    auto game = playing();
    // The whole limit passes without a move, so the game is lost with a score of 0.
    game_testing::passTicks(*game, static_cast<int>(binary::gBinary::timeLimit));
    ASSERT_EQ(game->phase(), Phase::Ending);
    EXPECT_FALSE(game->resultBanner()->isHidden());
    EXPECT_EQ(game->resultBanner()->text(), text("menu.fail"));
    EXPECT_EQ(game->scoreBanner()->text(), text("menu.score") + QStringLiteral(" 0"));
    // After a loss HELP stays up until the result panel comes, whereas a win hides it at once.
    EXPECT_FALSE(testing_support::findByAction(game.get(), QStringLiteral("HELP"))->isHidden());
    // A loss has no bonus to count, so the player need not wait for the result before leaving.
    click(game->backButton());
    EXPECT_EQ(navigated(), QStringList{QStringLiteral("LEVEL_1")});

    // A beginner's pointers at HELP and RESET are up while the game is played.
    const auto arrowsShown = [&] {
        int n = 0;
        // Looks at direct children only, so labels inside the panels are left out, and a hidden
        // arrow is not counted.
        for (auto* label : game->findChildren<items::gLabel*>(Qt::FindDirectChildrenOnly))
            n += samePicture(label->icon(), icon("point_right")) && !label->isHidden() ? 1 : 0;
        return n;
    };
    EXPECT_EQ(arrowsShown(), 2);
    // The bar must exist here, because it is asked again after the end whether it is hidden.
    ASSERT_NE(game->clockBar(), nullptr);

    game_testing::playOut(*game);
    ASSERT_EQ(game->phase(), Phase::Finished);
    ASSERT_NE(game->endPanel(), nullptr);
    EXPECT_FALSE(game->endPanel()->result().won);
    // What served the game goes with the board: the result panel leads on from here.
    EXPECT_EQ(arrowsShown(), 0);
    EXPECT_TRUE(game->clockBar()->isHidden());
    for (const QString& action : {QStringLiteral("HELP"), QStringLiteral("CHEST_1")})
        EXPECT_TRUE(testing_support::findByAction(game.get(), action)->isHidden())
            << action.toStdString();
    for (auto* zone : game->findChildren<items::gTextZone*>(Qt::FindDirectChildrenOnly))
        EXPECT_TRUE(zone->isHidden()) << zone->text().toStdString();
    // After a loss the next step is the same game again, so the button carries the action of the
    // binary puzzle itself.
    EXPECT_EQ(game->endPanel()->nextStepButton()->objectName(), QStringLiteral("CHEST_1"));
}

TEST_F(GameFrameTest, AReviewShowsTheBoardAtOnceAndRunsNothing) {
    world.set("hints", "1");
    for (Game g : {Game::Binary, Game::Pipes}) {
        SCOPED_TRACE(nameOf(g));
        auto lvl = world.level(1);
        // State "1" under the game's number, 1 for binary and 2 for pipes, makes the game open as
        // a review. The level is fetched anew in each round, so the first game's mark isn't on the
        // second one's level.
        lvl->gameStates.insert(QString::number(g == Game::Binary ? 1 : 2), QStringLiteral("1"));
        auto game = open(world, g, lvl);
        ASSERT_EQ(game->phase(), Phase::Review);
        EXPECT_FALSE(game->board()->isHidden());
        EXPECT_TRUE(game->countdownBanner()->isHidden());
        EXPECT_TRUE(testing_support::findByAction(game.get(), QStringLiteral("HELP"))->isHidden());
        EXPECT_TRUE(testing_support::findByAction(game.get(), resetAction(g))->isHidden());
        EXPECT_EQ(game->clockBar(), nullptr); // a review is never timed
        // The slots are there because hints are on, but a review lights none of them.
        EXPECT_EQ(litSlots(*game), std::vector<bool>(3, false));
        // A tile without a listener passes no click on, so the finished board can't be changed.
        for (level::bTile* t : game->tiles())
            EXPECT_EQ(t->listener(), nullptr) << t->cell();
        EXPECT_EQ(game->session().millisToNextEvent(), -1);
        // More than a quarter of an hour at once must not start an end sequence either.
        game->advance(1'000'000);
        EXPECT_EQ(game->phase(), Phase::Review);
        EXPECT_EQ(game->endPanel(), nullptr);
    }
}

TEST_F(GameFrameTest, FirstTimeOverlays) {
    // A row gives the switches and history a player comes with, and the overlay expected for them.
    struct Case {
        const char* what;
        Game game;
        const char* hints;
        const char* manual; // hints_man
        bool wonBefore;
        play::Mode mode;
        const char* text; // nullptr: no overlay
        const char* arrow;
        std::vector<QPoint> arrows;
        bool recordsManual;
    };
    const std::vector<QPoint> hintArrows{{950, 230}, {950, 286}, {950, 332}};
    const std::vector<QPoint> beginnerArrows{{929, 650}, {929, 696}};
    // The hint manual comes first: it shows when hints are on and the manual is unread. Otherwise
    // a player without a won game gets the beginner's text with arrows pointing right. Nothing
    // shows once a game has been won, with hints off, or in map design.
    const Case cases[] = {
        {"hint manual, binary", Game::Binary, "1", "N", false, play::Mode::Play, "help8",
         "point_left", hintArrows, false},
        {"hint manual, pipes", Game::Pipes, "1", "N", false, play::Mode::Play, "help8",
         "point_left", hintArrows, true},
        {"hint manual read", Game::Binary, "1", "Y", false, play::Mode::Play, "help5",
         "point_right", beginnerArrows, false},
        {"hints off", Game::Pipes, "0", "N", false, play::Mode::Play, "help5", "point_right",
         beginnerArrows, false},
        {"a game won", Game::Binary, "0", "N", true, play::Mode::Play, nullptr, nullptr, {}, false},
        {"map design",
         Game::Binary,
         "0",
         "N",
         false,
         play::Mode::MapDesign,
         nullptr,
         nullptr,
         {},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A world of its own for each row, because one of them writes the manual as read and would
        // change the outcome of the rows after it.
        GameWorld w;
        w.set("hints", QLatin1String(c.hints));
        w.set("hints_man", QLatin1String(c.manual));
        w.service->mode = c.mode;
        if (c.wonBefore) {
            QString prc = w.service->profile.value(QStringLiteral("prc"));
            // A "1" in the first place of the progress string marks one game as won. The string
            // has to be parsed again afterwards, as the service answers from the parsed progress.
            prc[0] = QLatin1Char('1');
            w.set("prc", prc);
            w.service->parseProfileProgress();
            ASSERT_TRUE(w.service->progress.anyGameWon());
        }
        // Read after the switches are set and before the game opens, so any difference found later
        // was made by the game.
        const QString storedBefore =
            w.service->dao->getProfile(1).value(QStringLiteral("hints_man"));
        auto game = open(w, c.game);
        QStringList texts;
        for (auto* zone : game->findChildren<items::gTextZone*>(Qt::FindDirectChildrenOnly))
            texts << zone->text();
        // Comparing whole lists also catches a second overlay lying over the right one.
        EXPECT_EQ(texts,
                  c.text ? QStringList{w.service->getText(QLatin1String(c.text))} : QStringList());
        std::vector<QPoint> arrows;
        // Both arrow pictures are searched for in each row, so an arrow pointing the wrong way is
        // found and reported by name.
        for (const char* name : {"point_left", "point_right"}) {
            const Icon arrow = w.service->images.getIcon(QLatin1String(name));
            for (auto* label : game->findChildren<items::gLabel*>(Qt::FindDirectChildrenOnly))
                if (samePicture(label->icon(), arrow)) {
                    EXPECT_STREQ(name, c.arrow);
                    arrows.push_back(label->pos());
                }
        }
        // findChildren() gives no order by position, while the expected points run from top to
        // bottom.
        std::sort(arrows.begin(), arrows.end(),
                  [](const QPoint& a, const QPoint& b) { return a.y() < b.y(); });
        EXPECT_EQ(arrows, c.arrows);
        // Only the pipes game counts its overlay as the manual read, in the store and
        // for the next game.
        const QString nowStored = w.service->dao->getProfile(1).value(QStringLiteral("hints_man"));
        if (c.recordsManual) {
            EXPECT_EQ(nowStored, QStringLiteral("Y"));
            EXPECT_EQ(w.service->profile.value(QStringLiteral("hints_man")), QStringLiteral("Y"));
            // The second game finds the manual read. The player still has no win, so the
            // beginner's text takes its place.
            auto next = open(w, c.game);
            EXPECT_EQ(next->findChildren<items::gTextZone*>(Qt::FindDirectChildrenOnly).size(), 1);
            EXPECT_EQ(next->findChild<items::gTextZone*>()->text(), w.service->getText("help5"));
        } else {
            EXPECT_EQ(nowStored, storedBefore);
            EXPECT_EQ(w.service->profile.value(QStringLiteral("hints_man")),
                      QLatin1String(c.manual));
        }
    }
}

TEST_F(GameFrameTest, OnlyTheBinaryPuzzleGivesItsHelpAndHintButtonsHoverLooks) {
    world.set("hints", "1");
    // The events are sent directly to the widget and handled before sendEvent() returns, so no
    // real pointer or visible window is needed.
    const auto hover = [](QWidget* w, bool in) {
        if (in) {
            QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
            QApplication::sendEvent(w, &enter);
        } else {
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(w, &leave);
        }
    };
    for (Game g : {Game::Binary, Game::Pipes}) {
        SCOPED_TRACE(nameOf(g));
        auto game = open(world, g);
        game_testing::countDown(*game);
        const bool looks = g == Game::Binary;
        auto* help = qobject_cast<items::gLabel*>(
            testing_support::findByAction(game.get(), QStringLiteral("HELP")));
        ASSERT_NE(help, nullptr);
        items::gLabel* slot = game->hintSlot(1);
        const struct {
            items::gLabel* label;
            const char* normal;
            const char* over;
        } buttons[] = {{help, "help_", "help"}, {slot, "shint_", "shint"}};
        for (const auto& b : buttons) {
            SCOPED_TRACE(b.normal);
            // Without the normal picture at the start, the comparison after the hover would say
            // nothing.
            ASSERT_TRUE(samePicture(b.label->icon(), icon(b.normal)));
            hover(b.label, true);
            // In the pipes game the normal picture must stay although the pointer is over the
            // button.
            EXPECT_TRUE(samePicture(b.label->icon(), icon(looks ? b.over : b.normal)));
            hover(b.label, false);
            EXPECT_TRUE(samePicture(b.label->icon(), icon(b.normal)));
        }
        // A tile keeps its looks under the pointer in both games.
        const QImage tile = game->tile(3)->icon()->toImage();
        hover(game->tile(3), true);
        EXPECT_EQ(game->tile(3)->icon()->toImage(), tile);
    }
}

TEST_F(GameFrameTest, HelpOpensAndClosesItsPanelAndResetAsksForAFreshGame) {
    // The expected places differ by window mode, and in full screen also by game: HELP stands at
    // 678 in the binary puzzle and at 676 in pipes.
    const struct {
        Game game;
        bool fullScreen;
        QPoint help;
        QPoint reset;
        QPoint panel;
    } cases[] = {
        {Game::Binary, false, {969, 650}, {969, 696}, {70, 83}},
        {Game::Pipes, false, {969, 650}, {969, 696}, {70, 83}},
        {Game::Binary, true, {971, 678}, {971, 724}, {70, 84}},
        {Game::Pipes, true, {971, 676}, {971, 724}, {70, 84}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(nameOf(c.game)) + (c.fullScreen ? " full screen" : ""));
        // Set before the game is opened, because the buttons get their places when the screen is
        // built.
        world.service->fullScreen = c.fullScreen;
        // Forgets the action of the previous round; otherwise the list below would hold more than
        // the one reset.
        world.navigation.actions.clear();
        auto game = open(world, c.game);
        game_testing::countDown(*game);
        QWidget* help = testing_support::findByAction(game.get(), QStringLiteral("HELP"));
        QWidget* reset = testing_support::findByAction(game.get(), resetAction(c.game));
        ASSERT_NE(help, nullptr);
        ASSERT_NE(reset, nullptr);
        EXPECT_EQ(help->geometry(), QRect(c.help, QSize(36, 35)));
        EXPECT_EQ(reset->geometry(), QRect(c.reset, QSize(36, 35)));
        ASSERT_TRUE(game->helpPanel()->isHidden());
        click(help);
        EXPECT_FALSE(game->helpPanel()->isHidden());
        EXPECT_EQ(game->helpPanel()->pos(), c.panel);
        // The same button closes the panel again, which is then hidden and moved to (2000, 2000).
        click(help);
        EXPECT_TRUE(game->helpPanel()->isHidden());
        EXPECT_EQ(game->helpPanel()->pos(), QPoint(2000, 2000));
        // The frame only hands the action on; the game goes on until it is left.
        click(reset);
        EXPECT_EQ(navigated(), QStringList{resetAction(c.game)});
        EXPECT_EQ(game->phase(), Phase::Playing);
    }
}

TEST_F(GameFrameTest, TheProfileSwitchesAndTheLevelReachTheSession) {
    struct Case {
        const char* hints;
        const char* clocks;
        const char* multi;
        const char* timed;
        int id; // levels past NBR 50 are disturbed
        bool disturb;
    };
    // Each switch appears both on and off, so a value fixed in the code would be noticed. Levels
    // 51 and 52 lie on the two sides of the border where disturbance begins.
    const Case cases[] = {
        {"0", "0", "0", "1", 1, false},
        {"1", "1", "1", "0", 1, false},
        {"1", "0", "1", "1", 51, false},
        {"0", "1", "0", "1", 52, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        world.set("hints", QLatin1String(c.hints));
        world.set("clocks", QLatin1String(c.clocks));
        world.set("multi", QLatin1String(c.multi));
        world.set("timed", QLatin1String(c.timed));
        // An unusual tick length of 40 ms shows that the session takes its pace from the service.
        world.service->speed = 40;
        // One game is enough here, as the test is about how switches and level reach the session.
        auto game = open(world, Game::Pipes, c.id);
        const play::TileSwitches& sw = game->tileSession().switches();
        EXPECT_EQ(sw.hints, *c.hints == '1');
        EXPECT_EQ(sw.clocks, *c.clocks == '1');
        EXPECT_EQ(sw.multi, *c.multi == '1');
        EXPECT_EQ(sw.disturb, c.disturb);
        EXPECT_EQ(game->session().timed(), *c.timed == '1');
        EXPECT_EQ(game->session().setup().tickMillis, 40);
        EXPECT_EQ(game->session().mode(), play::Mode::Play);
    }
}

TEST_F(GameFrameTest, InTestModeThePressThatEndsTheGameCountsAsAWin) {
    world.service->mode = play::Mode::Test;
    auto game = binaryGame();
    game_testing::countDown(*game);
    EXPECT_FALSE(game->isTicking()); // no clock outside normal play
    // One press on a tile ends the game in this mode, although the puzzle is not solved.
    click(game->tile(2));
    ASSERT_EQ(game->phase(), Phase::Ending);
    // Two answers exist side by side: the board is not solved, so the banner reports a failure,
    // while the result handed to the end panel counts as won.
    EXPECT_FALSE(game->victory());
    EXPECT_EQ(game->resultBanner()->text(), text("menu.fail"));
    game_testing::playOut(*game);
    ASSERT_NE(game->endPanel(), nullptr);
    EXPECT_TRUE(game->endPanel()->result().won);
}

TEST_F(GameFrameTest, TheDesignModesRunNoClockAndOnlyBoardDesignSaves) {
    for (play::Mode mode : {play::Mode::BoardDesign, play::Mode::MapDesign}) {
        SCOPED_TRACE(static_cast<int>(mode));
        world.service->mode = mode;
        for (Game g : {Game::Binary, Game::Pipes}) {
            auto game = open(world, g);
            // The countdown runs in the design modes as well; it is the game clock afterwards that
            // stays off.
            game_testing::countDown(*game);
            EXPECT_EQ(game->phase(), Phase::Playing);
            EXPECT_FALSE(game->isTicking());
            EXPECT_EQ(game->saveButton() != nullptr, mode == play::Mode::BoardDesign);
        }
    }
}

TEST_F(GameFrameTest, LeavingTheScreenStopsTheGameForGood) {
    // The whole profile is kept for comparison, so a change to any of its fields would show at the
    // end.
    const services::ProfileMap stored = world.service->dao->getProfile(1);
    auto game = playing();
    game->tileSession().placeBonus(2, Bonus::Coin);
    // Qt sends a hide event only to a widget that was visible. Without show() first, hide() would
    // not tell the game that it is being left.
    game->show();
    game->hide(); // as the window does when it puts up another screen
    EXPECT_EQ(game->phase(), Phase::Left);
    EXPECT_FALSE(game->isTicking());
    // -1 means that the session waits for nothing more, so no later call to advance() has an event
    // to deliver.
    EXPECT_EQ(game->session().millisToNextEvent(), -1);
    // The press that would collect the coin, or move a cell, does nothing.
    const std::vector<int> before = values(*game);
    click(game->tile(2));
    click(game->tile(3));
    EXPECT_EQ(values(*game), before);
    // The coin placed before leaving would have brought 15 points.
    EXPECT_EQ(game->score(), 0);
    // Long past the time limit, nothing has ended it.
    game->advance(10'000'000);
    EXPECT_EQ(game->phase(), Phase::Left);
    EXPECT_EQ(game->endPanel(), nullptr);
    EXPECT_EQ(world.service->dao->getProfile(1), stored);
}

TEST_F(GameFrameTest, LeavingDuringTheEndSequenceStoresNoResult) {
    const services::ProfileMap stored = world.service->dao->getProfile(1);
    auto game = playing();
    // The win is reached but its result is not stored yet, since that happens after the time bonus
    // has been counted.
    ASSERT_TRUE(game_testing::playBinary(*game));
    ASSERT_EQ(game->phase(), Phase::Ending);
    game->show();
    game->hide();
    EXPECT_EQ(game->phase(), Phase::Left);
    // Neither the helper nor a long stretch of time may revive the end sequence once the phase is
    // Left.
    game_testing::playOut(*game);
    game->advance(10'000'000);
    EXPECT_EQ(game->endPanel(), nullptr);
    EXPECT_EQ(world.service->dao->getProfile(1), stored);
}

// During the two seconds of "time is up" the lit slots are still on screen: a press on
// one must neither spend a token nor turn a light red tile of the end display green.
TEST_F(GameFrameTest, AHintSlotChangesNothingOnceTheGameHasEnded) {
    world.set("hints", "1");
    auto game = playing();
    game_testing::passTicks(*game, static_cast<int>(binary::gBinary::timeLimit));
    ASSERT_EQ(game->phase(), Phase::Ending);
    // Three tokens must be left, or the click below would change nothing for the wrong reason.
    ASSERT_EQ(game->hintTokens(), 3);
    // Collects the border colour of each tile by name, so that a mismatch prints readable values.
    const auto frames = [&] {
        std::vector<std::string> names;
        for (level::bTile* t : game->tiles())
            names.push_back(t->borderColour().name().toStdString());
        return names;
    };
    const std::vector<std::string> before = frames();
    click(game->hintSlot(1));
    EXPECT_EQ(game->hintTokens(), 3);
    EXPECT_EQ(frames(), before);
}

// A game can end before play begins (in MODE 3 a press on the board at the third
// countdown step ends it): its countdown banner must not stay over the result.
TEST_F(GameFrameTest, AGameEndedDuringTheCountdownTakesItsBannerDown) {
    world.service->mode = play::Mode::Test;
    auto game = binaryGame();
    // Three ticks show the board and a fourth would start play, so the click below falls into the
    // last countdown step.
    game_testing::passTicks(*game, 3); // the board is up, play has not begun
    ASSERT_FALSE(game->board()->isHidden());
    click(game->tile(2));
    ASSERT_EQ(game->phase(), Phase::Ending);
    // Play never began, so the fourth tick, which normally hides the banner, did not come. The end
    // of the game has to hide it.
    EXPECT_TRUE(game->countdownBanner()->isHidden());
    game_testing::playOut(*game);
    ASSERT_NE(game->endPanel(), nullptr);
    // Checked once more, because the remaining countdown must not bring the banner back during the
    // end sequence.
    EXPECT_TRUE(game->countdownBanner()->isHidden());
}

} // namespace
