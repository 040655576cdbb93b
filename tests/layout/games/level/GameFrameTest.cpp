// The frame shared by the board games, driven through the binary puzzle on level 1
// with ticks of a few milliseconds.

#include "layout/games/GameTestSupport.h"
#include "layout/games/level/EndCount.h"
#include "layout/games/level/gEnd.h"
#include "layout/games/level/gHelp.h"
#include "layout/items/gTextZone.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QPointer>

namespace {

using game_testing::GameWorld;
using level::Bonus;
using level::Event;
using level::gGame;
using Phase = level::gGame::Phase;

class GameFrameTest : public ::testing::Test {
protected:
    std::unique_ptr<binary::gBinary> build(int speed = 5) {
        world.service->speed = speed;
        auto game = std::make_unique<binary::gBinary>(*world.service, lvl);
        game->seed(11);
        return game;
    }
    // Until play has begun.
    std::unique_ptr<binary::gBinary> playing(int speed = 5) {
        auto game = build(speed);
        EXPECT_TRUE(game_testing::waitForPhase(*game, Phase::Playing));
        return game;
    }
    QString text(const char* id) const { return world.service->getText(QLatin1String(id)); }
    // A free, still empty cell of level 1.
    binary::bButton* freeCell(const binary::gBinary& game) const {
        for (level::bTile* t : game.tiles()) {
            auto* b = static_cast<binary::bButton*>(t);
            if (!b->given() && b->value() == -1)
                return b;
        }
        return nullptr;
    }

    GameWorld world;
    std::shared_ptr<level::gLevel> lvl = world.level(1);
};

TEST_F(GameFrameTest, CountdownShowsTheTitleThenFourStepsOneATick) {
    world.set("hints", "1");
    auto game = build(40);
    struct Seen {
        QString text;
        bool board;
        int tokens;
        bool help;
        bool banner;
        bool operator==(const Seen&) const = default;
    };
    std::vector<Seen> seen;
    game_testing::waitFor([&] {
        const Seen now{game->countdownBanner()->text(), !game->board()->isHidden(),
                       game->hintTokens(),
                       !testing_support::findByAction(game.get(), "HELP")->isHidden(),
                       !game->countdownBanner()->isHidden()};
        if (seen.empty() || !(seen.back() == now))
            seen.push_back(now);
        return game->phase() == Phase::Playing;
    });
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen[0].text, text("menu.binary"));
    EXPECT_FALSE(seen[0].board);
    EXPECT_EQ(seen[1].text, text("info.rsg1"));
    EXPECT_EQ(seen[2].text, text("info.rsg2"));
    EXPECT_FALSE(seen[2].board);
    EXPECT_FALSE(seen[2].help);
    // The third step puts the board up with three hints and the HELP button.
    EXPECT_EQ(seen[3].text, text("info.rsg3"));
    EXPECT_TRUE(seen[3].board);
    EXPECT_EQ(seen[3].tokens, 3);
    EXPECT_TRUE(seen[3].help);
    EXPECT_EQ(seen[4].text, text("info.rsg4"));
    EXPECT_FALSE(seen[4].banner);
    EXPECT_TRUE(seen[3].banner);
    EXPECT_TRUE(game->isTicking());
    EXPECT_TRUE(game->scheduleRunning(Event::Coin));
}

TEST_F(GameFrameTest, SolvedBoardWinsAndCountsTheTimeLeftIntoTheScore) {
    auto game = playing(3);
    int solutions = 0;
    ASSERT_TRUE(game_testing::playBinary(*game, &solutions));
    EXPECT_EQ(solutions, 1);
    ASSERT_EQ(game->phase(), Phase::Ending);
    EXPECT_TRUE(game->victory());
    EXPECT_FALSE(game->boardActive());
    EXPECT_EQ(game->resultBanner()->text(), text("menu.victory"));
    EXPECT_EQ(game->resultBanner()->textColor(), QColor(180, 0, 0));
    // The player cannot leave while the bonus is counted.
    EXPECT_EQ(game->backButton()->listener(), nullptr);

    level::EndCount expected(game->clock().left(), true);
    int points = 0;
    for (; expected.pending(); expected.next())
        ++points;
    ASSERT_GT(points, 100);
    const int atWin = game->score();
    ASSERT_TRUE(game_testing::waitForPhase(*game, Phase::Finished, 10000));
    EXPECT_EQ(game->score(), atWin + points);
    EXPECT_TRUE(game->bonusBanner()->isHidden());
    EXPECT_TRUE(game->board()->isHidden());
    ASSERT_NE(game->endPanel(), nullptr);
    EXPECT_EQ(game->endPanel()->geometry(),
              QRect(-15 + lvl->gridX - 2, 60 + lvl->gridY - 2, 512, 700));
    EXPECT_EQ(game->backButton()->listener(), world.service->actionListener);
}

TEST_F(GameFrameTest, UntimedWinFinishesAtOnceWithoutEndBonus) {
    world.set("timed", "0");
    auto game = playing(3);
    ASSERT_TRUE(game_testing::playBinary(*game));
    ASSERT_EQ(game->phase(), Phase::Ending);
    const int atWin = game->score();
    QElapsedTimer t;
    t.start();
    ASSERT_TRUE(game_testing::waitForPhase(*game, Phase::Finished, 2000));
    EXPECT_LT(t.elapsed(), 500);
    EXPECT_EQ(game->score(), atWin);
    EXPECT_EQ(game->clockBar(), nullptr);
}

TEST_F(GameFrameTest, TimedLossEndsTwoSecondsAfterTheClockReachesZero) {
    auto game = playing(1);
    ASSERT_TRUE(game_testing::waitForPhase(*game, Phase::Ending, 10000));
    QElapsedTimer t;
    t.start();
    EXPECT_LE(game->clock().left(), 0.0f);
    EXPECT_FALSE(game->victory());
    EXPECT_EQ(game->resultBanner()->text(), text("menu.fail"));
    EXPECT_FALSE(game->resultBanner()->isHidden());
    EXPECT_EQ(game->resultBanner()->pos(), QPoint(-15 + 507, 60 + 156));
    // The clock ended it: the back button keeps working.
    EXPECT_NE(game->backButton()->listener(), nullptr);
    ASSERT_TRUE(game_testing::waitForPhase(*game, Phase::Finished, 5000));
    EXPECT_NEAR(static_cast<double>(t.elapsed()), 2000.0, 150.0);
    EXPECT_NE(game->endPanel(), nullptr);
    EXPECT_FALSE(game->isTicking());
}

TEST_F(GameFrameTest, TimeBonusAddsAFiftiethOnlyWellBelowTheTotal) {
    world.set("clocks", "1");
    auto game = playing(20);
    binary::bButton* tile = game->button(0, 2);
    const int value = tile->value();

    // At the start the clock is nearly full: points but no time.
    ASSERT_GT(game->clock().left(), 660.0f - 6.6f);
    tile->placeBonus(Bonus::Time);
    const float full = game->clock().left();
    game_testing::click(tile);
    EXPECT_EQ(game->score(), 75);
    EXPECT_FLOAT_EQ(game->clock().left(), full);

    ASSERT_TRUE(game_testing::waitFor([&] { return game->clock().left() <= 650.0f; }));
    tile->placeBonus(Bonus::Time);
    const float before = game->clock().left();
    game_testing::click(tile);
    EXPECT_EQ(game->score(), 150);
    EXPECT_FLOAT_EQ(game->clock().left(), before + 13.2f);
    EXPECT_EQ(game->clockBar()->width(), level::GameClock::barWidth(before + 13.2f, 660.0f));
    EXPECT_EQ(game->clockBar()->x(), -15 + 380);
    // Collecting does not change the cell.
    EXPECT_EQ(tile->value(), value);
    EXPECT_EQ(tile->bonus(), Bonus::None);
}

TEST_F(GameFrameTest, BonusesOnATileAndTheirExpiry) {
    auto game = playing(30);
    binary::bButton* tile = game->button(0, 2);
    ASSERT_TRUE(tile->placeBonus(Bonus::Hint));
    EXPECT_FALSE(tile->placeBonus(Bonus::Coin));
    EXPECT_EQ(tile->bonus(), Bonus::Hint);
    ASSERT_TRUE(game_testing::waitFor([&] { return tile->bonus() == Bonus::None; }, 1000));

    // A second coin restarts the 3 tick expiry.
    QElapsedTimer t;
    t.start();
    ASSERT_TRUE(tile->placeBonus(Bonus::Coin));
    QTest::qWait(60);
    ASSERT_TRUE(tile->placeBonus(Bonus::Coin));
    ASSERT_TRUE(game_testing::waitFor([&] { return tile->bonus() == Bonus::None; }, 1000));
    EXPECT_GE(t.elapsed(), 60 + 3 * 30 - 5);
    EXPECT_FALSE(tile->expiryRunning());
}

TEST_F(GameFrameTest, CollectingAHintAtThreeTokensStillGivesItsPoints) {
    world.set("hints", "1");
    auto game = playing();
    ASSERT_EQ(game->hintTokens(), 3);
    game->addHint();
    EXPECT_EQ(game->hintTokens(), 3);
    for (int slot = 1; slot <= 3; ++slot)
        EXPECT_EQ(game->hintSlot(slot)->objectName(), QStringLiteral("HINT"));

    binary::bButton* tile = game->button(0, 2);
    tile->placeBonus(Bonus::Hint);
    game_testing::click(tile);
    EXPECT_EQ(game->hintTokens(), 3);
    EXPECT_EQ(game->score(), 30);

    // Spend one, then a hint bonus fills the slot again.
    QTest::mousePress(game->hintSlot(1), Qt::LeftButton);
    EXPECT_EQ(game->hintTokens(), 2);
    EXPECT_TRUE(game->hintSlot(3)->objectName().isEmpty());
    tile->placeBonus(Bonus::Hint);
    game_testing::click(tile);
    EXPECT_EQ(game->hintTokens(), 3);
    EXPECT_EQ(game->hintSlot(3)->objectName(), QStringLiteral("HINT"));
    EXPECT_EQ(game->score(), 60);
}

TEST_F(GameFrameTest, SchedulesFollowTheProfileSwitches) {
    struct Case {
        const char* hints;
        const char* clocks;
        const char* multi;
        const char* timed;
        int number;
        std::vector<Event> running;
        std::vector<Event> absent;
    };
    const Case cases[] = {
        {"0", "0", "0", "1", 0, {Event::Coin}, {Event::Hint, Event::Time, Event::Multi, Event::Disturbance}},
        {"1", "1", "1", "1", 0, {Event::Coin, Event::Hint, Event::Time, Event::Multi}, {Event::Disturbance}},
        {"0", "1", "0", "0", 50, {Event::Coin}, {Event::Time, Event::Disturbance}},
        {"0", "0", "0", "1", 51, {Event::Coin, Event::Disturbance}, {Event::Hint}},
    };
    for (const Case& c : cases) {
        world.set("hints", QLatin1String(c.hints));
        world.set("clocks", QLatin1String(c.clocks));
        world.set("multi", QLatin1String(c.multi));
        world.set("timed", QLatin1String(c.timed));
        lvl = world.level(1);
        lvl->number = c.number;
        auto game = playing(10);
        for (Event e : c.running) {
            EXPECT_TRUE(game->scheduleRunning(e)) << static_cast<int>(e);
            EXPECT_EQ(game->scheduleInterval(e), level::BonusTimetable::firstDelay(e) * 10);
        }
        for (Event e : c.absent)
            EXPECT_FALSE(game->scheduleRunning(e)) << static_cast<int>(e);
    }
}

TEST_F(GameFrameTest, ScheduleFiringsPutBonusesOnTheBoardAndDrawAgain) {
    world.set("multi", "1");
    auto game = playing(2);
    // The coin comes after 23 ticks, then every 10..19.
    ASSERT_TRUE(game_testing::waitFor([&] {
        for (level::bTile* t : game->tiles())
            if (t->bonus() == Bonus::Coin)
                return true;
        return false;
    }));
    const int later = game->scheduleInterval(Event::Coin);
    EXPECT_GE(later, 10 * 2);
    EXPECT_LE(later, 19 * 2);
}

TEST_F(GameFrameTest, HelpButtonShowsAndHidesTheHelpPanel) {
    auto game = playing();
    QWidget* help = testing_support::findByAction(game.get(), "HELP");
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->geometry(), QRect(969, 650, 36, 35));
    QTest::mousePress(help, Qt::LeftButton);
    EXPECT_FALSE(game->helpPanel()->isHidden());
    EXPECT_EQ(game->helpPanel()->pos(), QPoint(70, 83));
    QTest::mouseRelease(help, Qt::LeftButton);
    QTest::mousePress(help, Qt::LeftButton);
    EXPECT_TRUE(game->helpPanel()->isHidden());
    EXPECT_EQ(game->helpPanel()->pos(), QPoint(2000, 2000));
    QWidget* reset = testing_support::findByAction(game.get(), "CHEST_1");
    ASSERT_NE(reset, nullptr);
    EXPECT_FALSE(reset->isHidden());
}

TEST_F(GameFrameTest, OnlyTheBinaryPuzzleGivesItsButtonsHoverLooks) {
    world.service->speed = 5;
    binary::gBinary binaryGame(*world.service, lvl);
    pipes::gPipes pipesGame(*world.service, lvl);
    const auto hover = world.service->images.getIcon(QStringLiteral("help"));
    ASSERT_TRUE(hover);
    for (QWidget* game : {static_cast<QWidget*>(&binaryGame), static_cast<QWidget*>(&pipesGame)}) {
        auto* help = qobject_cast<items::gLabel*>(testing_support::findByAction(game, "HELP"));
        ASSERT_NE(help, nullptr);
        help->listener()->entered(gui::MouseEvent{help, 1, 1, 0});
        const bool hovered = help->icon() && help->icon()->cacheKey() == hover->cacheKey();
        EXPECT_EQ(hovered, game == &binaryGame);
    }
}

TEST_F(GameFrameTest, ReviewModeShowsTheSolutionAndRunsNothing) {
    world.set("hints", "1");
    lvl->gameStates.insert(QStringLiteral("1"), QStringLiteral("1"));
    auto game = build(2);
    EXPECT_EQ(game->phase(), Phase::Review);
    EXPECT_FALSE(game->board()->isHidden());
    EXPECT_TRUE(game->countdownBanner()->isHidden());
    EXPECT_EQ(game->clockBar(), nullptr); // review is never timed
    QTest::qWait(40);
    EXPECT_FALSE(game->isTicking());
    EXPECT_EQ(game->hintTokens(), 0);
    EXPECT_TRUE(game->hintSlot(1)->objectName().isEmpty());
    EXPECT_TRUE(testing_support::findByAction(game.get(), "HELP")->isHidden());
    EXPECT_TRUE(testing_support::findByAction(game.get(), "CHEST_1")->isHidden());
    binary::bButton* tile = freeCell(*game);
    EXPECT_EQ(tile, nullptr); // every cell shows its solution value
    binary::bButton* b = game->button(0, 2);
    const int before = b->value();
    game_testing::click(b);
    EXPECT_EQ(b->value(), before);
    EXPECT_EQ(game->phase(), Phase::Review);
}

TEST_F(GameFrameTest, TestModeEndsAtTheFirstPressAsWon) {
    world.service->mode = 3;
    auto game = build(5);
    ASSERT_TRUE(game_testing::waitForBoard(*game));
    QTest::mousePress(freeCell(*game), Qt::LeftButton);
    ASSERT_EQ(game->phase(), Phase::Ending);
    EXPECT_FALSE(game->victory());
    EXPECT_EQ(game->resultBanner()->text(), text("menu.fail"));
    EXPECT_FALSE(game->isTicking()); // no clock outside normal play
    ASSERT_TRUE(game_testing::waitForPhase(*game, Phase::Finished, 5000));
    // The end panel was told the game was won: it shows the win bonus.
    bool bonusShown = false;
    for (auto* label : game->endPanel()->findChildren<items::gLabel*>())
        bonusShown = bonusShown || label->text().startsWith(QStringLiteral("+ "));
    EXPECT_TRUE(bonusShown);
}

TEST_F(GameFrameTest, DesignModesRunNoClockNorSchedules) {
    for (int mode : {1, 2}) {
        world.service->mode = mode;
        auto game = playing(2);
        EXPECT_FALSE(game->isTicking());
        EXPECT_FALSE(game->scheduleRunning(Event::Coin));
        EXPECT_EQ(game->saveButton() != nullptr, mode == 1);
    }
}

TEST_F(GameFrameTest, FirstTimeOverlays) {
    auto zoneTexts = [](QWidget* game) {
        QStringList texts;
        for (auto* zone : game->findChildren<items::gTextZone*>(Qt::FindDirectChildrenOnly))
            texts << zone->text();
        return texts;
    };
    // A new player who has won nothing gets the beginner overlay...
    {
        auto game = build();
        EXPECT_EQ(zoneTexts(game.get()), QStringList{text("help5")});
    }
    // ... the hint manual first when hints are on and it was never read ...
    world.set("hints", "1");
    world.set("hints_man", "N");
    {
        auto game = build();
        EXPECT_EQ(zoneTexts(game.get()), QStringList{text("help8")});
        // The binary puzzle does not count it as read.
        EXPECT_EQ(world.service->dao->getProfile(1).value("hints_man"), QStringLiteral("N"));
    }
    // ... and nothing in MODE 2.
    world.set("hints", "0");
    world.service->mode = 2;
    {
        auto game = build();
        EXPECT_TRUE(zoneTexts(game.get()).isEmpty());
    }
}

TEST_F(GameFrameTest, LeavingTheScreenStopsEveryTimer) {
    world.set("hints", "1");
    auto game = playing(2);
    game->show();
    game->hide();
    EXPECT_EQ(game->phase(), Phase::Left);
    EXPECT_FALSE(game->isTicking());
    EXPECT_FALSE(game->scheduleRunning(Event::Coin));
    EXPECT_FALSE(game->scheduleRunning(Event::Hint));
    // Long past the 660 tick limit, nothing has ended the game.
    QTest::qWait(1600);
    EXPECT_EQ(game->phase(), Phase::Left);
    EXPECT_EQ(game->endPanel(), nullptr);
}

TEST_F(GameFrameTest, LeavingDuringTheEndSequenceStoresNothing) {
    auto game = playing(1);
    ASSERT_TRUE(game_testing::waitForPhase(*game, Phase::Ending, 10000));
    game->show();
    game->hide();
    QTest::qWait(2300);
    EXPECT_EQ(game->endPanel(), nullptr);
    EXPECT_EQ(world.service->dao->getProfile(1).value("totalTime"), QStringLiteral("0"));
}

} // namespace
