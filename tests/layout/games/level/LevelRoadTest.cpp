/*
 * Drives a level game and a boss fight through the real main window, from the map to the stored
 * profile and back to the map. Navigation goes in through the listener, mouse events or the key
 * handler, and results are read back both from the screen and from the database. The window
 * replaces its current screen as navigation runs, so the tests ask for the screen again after a
 * step and let deferred deletions run in between. Game time moves only through the support
 * helpers, which keeps countdowns and end pauses out of real time.
 */
#include "KeyboardControl.h"
#include "NavigationListener.h"
#include "Start.h"
#include "layout/games/GameTestSupport.h"
#include "layout/games/boss/board/Node.h"
#include "layout/games/boss/gBoss.h"
#include "layout/games/level/FlowFixture.h"
#include "layout/games/level/gEnd.h"
#include "layout/games/level/gGame.h"
#include "layout/games/level/gLeave.h"
#include "layout/games/level/gPopup.h"
#include "layout/menu/Levels.h"
#include "layout/menu/Treasures.h"
#include "services/AppService.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QTest>

namespace {

// One level game from the map to the stored result and back, through the real screens,
// in test mode (any press wins), with the game's time handed in.
class LevelRoadTest : public ::testing::Test {
protected:
    // The data home comes before the window, so the window and its service start with it in place.
    // Profile 1 is named and made the default before loadProfile, because the service works on its
    // loaded copy and not on the row just written.
    void SetUp() override {
        home = std::make_unique<testing_support::ScopedDataHome>();
        window = std::make_unique<cindermoor::Start>();
        services::AppService& s = app();
        services::ProfileMap p = s.dao->getProfile(1);
        s.dao->saveProfile(p, QStringLiteral("Ann"), 1);
        s.dao->setDefaultProfile(1);
        s.loadProfile();
        s.mode = play::Mode::Test;
        // With real time off, the game moves on only when countDown or playOut hands it time.
        s.realGameTime = false;
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    // The window goes first, while the data home it was started on still exists.
    void TearDown() override {
        window.reset();
        home.reset();
    }

    services::AppService& app() { return *cindermoor::Start::service(); }
    // Asked anew at each use: navigation swaps the widget, and a pointer kept from before may
    // belong to a screen already freed.
    QWidget* screen() { return window->screen(); }

    // Uses EXPECT because the fatal ASSERT macros work only in functions that return void. A
    // missing label is therefore reported here and still comes back as null.
    QWidget* label(const char* action) {
        QWidget* w = testing_support::findByAction(screen(), QString::fromLatin1(action));
        EXPECT_TRUE(w) << action;
        return w;
    }

    // Leaves the event loop time to free replaced screens.
    static void settle() {
        // processEvents alone may leave deleteLater requests pending when no event loop is
        // running, so they are sent explicitly before the other events.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    std::unique_ptr<testing_support::ScopedDataHome> home;
    std::unique_ptr<cindermoor::Start> window;
};

// In test mode a single press wins, so one tile is enough to reach the end panel. The rest of the
// test follows that one win through the database, the totals column, the chest and the map.
TEST_F(LevelRoadTest, MapLevelChestGameEndAndBackToReview) {
    window->listener().perform(QStringLiteral("LEVELS"));
    ASSERT_TRUE(qobject_cast<menu::Levels*>(screen()));

    QTest::mouseClick(label("LEVEL_1"), Qt::LeftButton);
    settle();
    ASSERT_TRUE(qobject_cast<menu::Treasures*>(screen()));

    // The binary puzzle, behind whichever chest the player's order put it.
    QWidget* chest = label("CHEST_1");
    ASSERT_TRUE(chest);
    QTest::mousePress(chest, Qt::LeftButton);
    settle();
    auto* game = qobject_cast<level::gGame*>(screen());
    ASSERT_TRUE(game);
    EXPECT_FALSE(game->reviewMode());
    game_testing::countDown(*game);
    ASSERT_EQ(game->phase(), level::gGame::Phase::Playing);

    // value(0) gives null on an empty list, which the next assertion catches, where indexing would
    // be undefined.
    QWidget* tile = game->board()->findChildren<QWidget*>().value(0);
    ASSERT_TRUE(tile);
    QTest::mousePress(tile, Qt::LeftButton);
    QTest::mouseRelease(tile, Qt::LeftButton);
    game_testing::playOut(*game);
    ASSERT_TRUE(game->endPanel());

    // Stored: the binary game of level 1 won, bronze, its gift.
    const services::ProfileMap row = app().dao->getProfile(1);
    // The first three entries of seq are the games of level 1 in chest order, and prc uses the
    // same positions. With "2,1,3" game 1 is at k = 1, so its won flag is prc[1].
    const QStringList seq = row.value("seq").split(QLatin1Char(','));
    const int k = static_cast<int>(seq.mid(0, 3).indexOf(QStringLiteral("1")));
    ASSERT_GE(k, 0);
    EXPECT_EQ(row.value("prc").split(QLatin1Char(','))[k], QStringLiteral("1"));
    EXPECT_EQ(row.value("cmp").split(QLatin1Char(','))[0], QStringLiteral("bronze"));
    EXPECT_EQ(app().dao->getPuzzlePieces(1, QStringLiteral("reactor1")),
              QStringList{QStringLiteral("p_r1_c5")});
    // The game's totals column already shows the stored total.
    const QString total = services::AppService::formatNumber(row.value("totalScore").toLongLong());
    // A stored total of 0 would let the search below match any label showing a plain zero.
    ASSERT_NE(total, QStringLiteral("0"));
    bool shown = false;
    for (auto* l : game->findChildren<items::gLabel*>(Qt::FindDirectChildrenOnly))
        shown = shown || (l->text() == total && l->isVisible());
    EXPECT_TRUE(shown) << total.toStdString();

    // Back to the level: the chest is open and its game is shown, not played.
    QTest::mouseClick(game->backButton(), Qt::LeftButton);
    settle();
    ASSERT_TRUE(qobject_cast<menu::Treasures*>(screen()));
    auto* open = qobject_cast<items::gLabel*>(label("CHEST_1"));
    ASSERT_TRUE(open);
    // The picture follows the chest's position, not the game's number: k = 1 gives "chest3__".
    const QString picture = QStringList{"chest1", "chest3", "chest2"}[k] + QStringLiteral("__");
    // Equal cache keys mean both icons share the same image data, so no pixels have to be
    // compared.
    EXPECT_TRUE(open->icon() &&
                open->icon()->cacheKey() == app().images.getIcon(picture)->cacheKey());
    // The same press that started the game before now opens it in review, because the win is
    // stored.
    QTest::mousePress(open, Qt::LeftButton);
    settle();
    auto* review = qobject_cast<level::gGame*>(screen());
    ASSERT_TRUE(review);
    EXPECT_TRUE(review->reviewMode());
    EXPECT_EQ(review->phase(), level::gGame::Phase::Review);

    // And the map now opens according to the new medal: bronze keeps level 2 closed.
    QTest::mouseClick(review->backButton(), Qt::LeftButton);
    settle();
    QTest::mouseClick(label("LEVELS"), Qt::LeftButton);
    settle();
    ASSERT_TRUE(qobject_cast<menu::Levels*>(screen()));
    EXPECT_TRUE(label("LEVEL_1"));
    // Searched directly and not through label(), which would record a failure for the absence
    // expected here.
    EXPECT_EQ(testing_support::findByAction(screen(), QStringLiteral("LEVEL_2")), nullptr);
}

// The map hides level 11 until boss 10 is beaten. The test checks that it is absent, wins the
// fight, and then checks that it is there.
TEST_F(LevelRoadTest, BossFromTheMapOpensTheNextWorld) {
    // World 1 played through in silver; test mode shows the boss without its pieces.
    QStringList cmp;
    // The column has one medal for each of the 80 levels, so indexes 0 to 9 are levels 1 to 10.
    for (int i = 0; i < 80; ++i)
        cmp << QString::fromLatin1(i < 10 ? "silver" : "none");
    // This SQL goes past the service's loaded copy, so loadProfile has to follow before the map is
    // opened.
    app().dao->database().execute(QStringLiteral("UPDATE PROFILES SET CMP = '") +
                                  cmp.join(QLatin1Char(',')) +
                                  QStringLiteral("', SCORE = 100 WHERE PRF_ID = 1"));
    app().loadProfile();
    window->listener().perform(QStringLiteral("LEVELS"));
    EXPECT_EQ(testing_support::findByAction(screen(), QStringLiteral("LEVEL_11")), nullptr);

    QTest::mouseClick(label("BOSS_10"), Qt::LeftButton);
    settle();
    auto* game = qobject_cast<boss::gBoss*>(screen());
    ASSERT_TRUE(game);
    game_testing::countDown(*game);
    ASSERT_EQ(game->phase(), boss::gBoss::Phase::Playing);
    // Any piece that slides ends a boss game in test mode.
    for (auto* node : game->board()->findChildren<boss::Node*>()) {
        // A node that cannot slide leaves the phase at Playing and the next one is tried. Once a
        // slide has ended the fight, no further node is pressed.
        if (game->phase() != boss::gBoss::Phase::Playing)
            break;
        QTest::mousePress(node, Qt::LeftButton);
        QTest::mouseRelease(node, Qt::LeftButton);
    }
    game_testing::playOut(*game);
    ASSERT_TRUE(game->endPanel());

    const services::ProfileMap row = app().dao->getProfile(1);
    // One flag for each of eight bosses; boss 10 is the first.
    EXPECT_EQ(row.value("boss"), QStringLiteral("1,0,0,0,0,0,0,0"));
    // A lower bound, since the fight's own score comes on top of the seeded 100 and the bonus.
    EXPECT_GE(row.value("totalScore").toInt(), 100 + level::gEnd::bossBonus);
    EXPECT_TRUE(app().dao->getAchievements(1).contains(QStringLiteral("1")));

    QTest::mouseClick(game->backButton(), Qt::LeftButton);
    settle();
    window->listener().perform(QStringLiteral("LEVELS"));
    EXPECT_TRUE(testing_support::findByAction(screen(), QStringLiteral("LEVEL_11")));
}

// Escape in play asks before the game is lost: Escape again or Return plays on where the
// game stood, "Leave" does what the back button does and stores nothing.
TEST_F(LevelRoadTest, EscapeInPlayAsksBeforeLeaving) {
    window->listener().perform(QStringLiteral("LEVEL_1"));
    window->listener().perform(QStringLiteral("CHEST_1"));
    auto* game = qobject_cast<level::gGame*>(screen());
    ASSERT_TRUE(game);
    game_testing::countDown(*game);
    ASSERT_EQ(game->phase(), level::gGame::Phase::Playing);
    // Keys go straight to the window's handler with the screen current at that moment. The result
    // tells whether the key was taken.
    const auto key = [&](int k) { return window->keyboard().handleKey(screen(), k); };

    // The first Escape opens the question and the second key answers it. Running both answers on
    // one game also shows that the question can be asked again after playing on.
    for (const int playOn : {int(Qt::Key_Escape), int(Qt::Key_Return)}) {
        ASSERT_TRUE(key(Qt::Key_Escape));
        settle();
        // The same pointer after settle() means that the game was kept, not replaced by a new one
        // at the same point.
        ASSERT_EQ(screen(), game) << "Escape left the game";
        EXPECT_TRUE(game->paused());
        EXPECT_TRUE(game->leaveQuestion()->isVisible());
        EXPECT_TRUE(key(playOn));
        settle();
        ASSERT_EQ(screen(), game);
        EXPECT_FALSE(game->paused()) << playOn;
        EXPECT_FALSE(game->leaveQuestion()->isVisible()) << playOn;
        EXPECT_EQ(game->phase(), level::gGame::Phase::Playing);
    }

    ASSERT_TRUE(key(Qt::Key_Escape));
    // The search is limited to the question, whose leave label carries the level's own action.
    QWidget* leave = testing_support::findByAction(game->leaveQuestion(), "LEVEL_1");
    ASSERT_TRUE(leave);
    QTest::mouseClick(leave, Qt::LeftButton);
    settle();
    EXPECT_TRUE(qobject_cast<menu::Treasures*>(screen()));
    // Counts entries that are exactly "1", so no game of any level may be marked as won.
    EXPECT_EQ(app().dao->getProfile(1).value("prc").split(QLatin1Char(',')).count("1"), 0);
}

// After a won game Escape and Return take the cards away one by one, over the game; then
// Return takes the end panel's next step.
TEST_F(LevelRoadTest, EscapeAndReturnCloseTheEndCardsThenReturnGoesOn) {
    window->listener().perform(QStringLiteral("LEVEL_1"));
    window->listener().perform(QStringLiteral("CHEST_1"));
    auto* game = qobject_cast<level::gGame*>(screen());
    ASSERT_TRUE(game);
    game_testing::countDown(*game);
    QWidget* tile = game->board()->findChildren<QWidget*>().value(0);
    ASSERT_TRUE(tile);
    QTest::mousePress(tile, Qt::LeftButton);
    QTest::mouseRelease(tile, Qt::LeftButton);
    game_testing::playOut(*game);
    ASSERT_TRUE(game->endPanel());
    // Counts visible cards at any depth below the game; a card that is hidden but not yet freed
    // does not count.
    const auto cardsShown = [&] {
        int shown = 0;
        for (auto* card : game->findChildren<level::gPopup*>())
            shown += card->isVisible();
        return shown;
    };
    const int cards = cardsShown();
    // Only a minimum, because achievement cards may join the medal and the gift.
    ASSERT_GE(cards, 2) << "a first win shows its medal and its gift";
    const auto key = [&](int k) { return window->keyboard().handleKey(screen(), k); };

    ASSERT_TRUE(key(Qt::Key_Escape));
    settle();
    ASSERT_EQ(screen(), game) << "Escape on a card left the game";
    EXPECT_EQ(cardsShown(), cards - 1);
    // With three cards Escape leaves two; the loop then runs with left = 2 and left = 1, ending at
    // zero cards.
    for (int left = cards - 1; left > 0; --left) {
        ASSERT_TRUE(key(Qt::Key_Return));
        settle();
        ASSERT_EQ(screen(), game) << "Return on a card left the game";
        EXPECT_EQ(cardsShown(), left - 1);
    }
    // The name is read before Return, because that key replaces the screen and settle() may free
    // the game along with its panel.
    const QString next = game->endPanel()->nextStepButton()->objectName();
    ASSERT_TRUE(next.startsWith(QLatin1String("CHEST_"))) << next.toStdString();
    ASSERT_TRUE(key(Qt::Key_Return));
    settle();
    auto* nextGame = qobject_cast<level::gGame*>(screen());
    ASSERT_TRUE(nextGame);
    EXPECT_NE(nextGame, game);
}

} // namespace
