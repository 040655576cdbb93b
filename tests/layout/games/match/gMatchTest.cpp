// The memory board on screen: where it stands, what its tiles show as the session
// turns them, the frame around it from the countdown to the result, and the presses
// that reach the session through the tiles. Game time is handed in, never waited for.

#include "layout/games/level/gEnd.h"
#include "layout/games/level/gHelp.h"
#include "layout/games/match/MatchPlayer.h"
#include "layout/items/ClockBar.h"
#include "layout/items/gLabel.h"
#include "rules/play/GameClock.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <map>

namespace {

using game_testing::GameWorld;
using game_testing::MatchPlayer;
using match::gMatch;
using play::MatchSession;
using Phase = level::gGame::Phase;

// Builds a gMatch from a GameWorld and one level, drives it with tile presses and handed-in
// milliseconds or ticks, and reads the result back from its widgets. Tests change the level, the
// settings or the mode first and then call build(), which leaves the game as constructed, or
// playing(), which also runs the countdown. Faces are checked by pixels: shown() takes what a tile
// has now, while back() and face() render what it ought to have from the service's images. Tile
// choices come from the level's values through miss() and pair(), and MatchPlayer takes over where
// a test needs many tries.
class MatchTest : public ::testing::Test {
protected:
    std::unique_ptr<gMatch> build() { return std::make_unique<gMatch>(*world.service, lvl); }
    // Uses EXPECT_EQ for the phase because gtest's ASSERT macros return without a value and so
    // cannot stand in a function that returns the game.
    std::unique_ptr<gMatch> playing() {
        auto game = build();
        game_testing::countDown(*game);
        EXPECT_EQ(game->phase(), Phase::Playing);
        return game;
    }
    QString text(const char* id) const { return world.service->getText(QLatin1String(id)); }
    int tick() const { return world.service->speed; }

    // Tile indexes by value, read from the level (what the test knows, not the player).
    std::map<QString, std::vector<int>> byValue(const gMatch& game) const {
        std::map<QString, std::vector<int>> groups;
        for (const match::bButton* t : game.tiles())
            groups[t->value()].push_back(t->index());
        return groups;
    }
    // Two tiles of different values.
    std::pair<int, int> miss(const gMatch& game) const {
        const auto groups = byValue(game);
        return {groups.begin()->second[0], std::next(groups.begin())->second[0]};
    }
    // Two tiles of one value.
    std::pair<int, int> pair(const gMatch& game) const {
        const auto groups = byValue(game);
        const std::vector<int>& where = std::next(groups.begin(), 2)->second;
        return {where[0], where[1]};
    }
    // The player made here lives for this one press and remembers nothing; a test that wants the
    // memory keeps its own MatchPlayer.
    static void press(gMatch& game, int index) { MatchPlayer(game).press(index); }
    static QByteArray shown(const gMatch& game, int index) {
        return game_testing::pictureKey(game.tiles()[static_cast<size_t>(index)]->icon());
    }
    // Gives 730 / 720, about 1.014, for 8 columns and 730 / 1260, about 0.579, for 14. It reads
    // the fixture's lvl, so back() and face() match a game's pictures only while lvl is the level
    // that game was built from.
    double scale() const { return 730.0 / (lvl->cols * 90.0); }
    QByteArray back() const {
        return game_testing::pictureKey(services::AppService::scaleIcon(
            world.service->images.getIcon(QStringLiteral("match")), scale()));
    }
    QByteArray face(const gMatch& game, int index) const {
        return game_testing::pictureKey(services::AppService::scaleIcon(
            world.service->images.getMatchIcon(game.tiles()[static_cast<size_t>(index)]->value()),
            scale()));
    }
    // Asks for isHidden() rather than isVisible(), which would also need every parent to be on
    // screen. A null widget counts as not visible, so a button that does not exist and one that is
    // hidden pass the same check.
    static bool visible(QWidget* w) { return w && !w->isHidden(); }
    static QWidget* button(gMatch& game, const char* action) {
        return testing_support::findByAction(&game, QLatin1String(action));
    }

    // Must stay declared before lvl, whose initializer calls world.level(1); members are
    // initialised in the order of declaration.
    GameWorld world;
    std::shared_ptr<level::gLevel> lvl = world.level(1);
};

TEST_F(MatchTest, BoardIsTheLevelsValuesFaceDownAtTheLevelsPlace) {
    auto game = build();
    const QStringList values = lvl->mthSolution.split(',');
    // Both sizes are asserted before the loop, which indexes the tiles and the values with the
    // same i.
    ASSERT_EQ(game->tiles().size(), 64u);
    ASSERT_EQ(values.size(), 64);
    for (int i = 0; i < 64; ++i) {
        EXPECT_EQ(game->tiles()[i]->value(), values[i].trimmed());
        EXPECT_EQ(shown(*game, i), back()) << i;
    }
    // Keeps the picture checks meaningful: if a face had the same pixels as the back, a turned
    // tile could not be told from one lying face down.
    EXPECT_NE(back(), face(*game, 0));
    EXPECT_EQ(game->tileSide(), 60);
    // The board's place is the level's own grid offset added to (-15, 60); the banners and the
    // clock bar are expected from that same origin. The side is 8 tiles of 60 plus a gap of 4
    // each, 8 * 64 = 512.
    EXPECT_EQ(game->board()->geometry(), QRect(-15 + lvl->gridX, 60 + lvl->gridY, 512, 512));
    // Row by row: tile 10 is the third of the second row.
    EXPECT_EQ(game->tiles()[10]->geometry(), QRect(2 + 128, 2 + 64, 60, 60));
    EXPECT_TRUE(game->board()->isHidden());
    EXPECT_EQ(game->countdownBanner()->text(), text("menu.match"));
    EXPECT_EQ(game->countdownBanner()->geometry(), QRect(-15 + 510, 60 + 200, 250, 100));
}

TEST_F(MatchTest, TileSidesShrinkWithTheBoard) {
    const struct {
        int level, cols, tile, board;
    } sizes[] = {{1, 8, 60, 512}, {21, 10, 48, 520}, {41, 12, 40, 528}, {61, 14, 34, 532}};
    // The board side is cols * (tile + 4), so it grows slightly while the tiles shrink: 10 * 52 =
    // 520, 12 * 44 = 528, 14 * 38 = 532.
    for (const auto& s : sizes) {
        // Replaces the fixture's level before build(), so that the game and the expected back
        // picture use the same column count.
        lvl = world.level(s.level);
        ASSERT_EQ(lvl->cols, s.cols) << s.level;
        auto game = build();
        EXPECT_EQ(game->tileSide(), s.tile) << s.level;
        EXPECT_EQ(game->board()->size(), QSize(s.board, s.board)) << s.level;
        const int step = s.tile + 4;
        // The last tile checks both directions at once. With 14 columns it starts at 2 + 13 * 38 =
        // 496 and ends at 530, which leaves the same margin of 2 as at the top left.
        EXPECT_EQ(game->tiles().back()->geometry(),
                  QRect(2 + (s.cols - 1) * step, 2 + (s.cols - 1) * step, s.tile, s.tile))
            << s.level;
        EXPECT_EQ(shown(*game, 0), back()) << s.level;
    }
}

TEST_F(MatchTest, CountdownShowsTitleAndStepsAndPutsTheBoardUpAtItsThirdStep) {
    world.set("timed", "1");
    auto game = build();
    // The title row comes before the numbered steps, so the third step is the fourth row. The
    // phase turns to Playing only in the row after it, when the banner text is empty.
    game_testing::expectCountdown(*game, {{text("menu.match"), false, false, Phase::Countdown},
                                          {text("info.rsg1"), false, false, Phase::Countdown},
                                          {text("info.rsg2"), false, false, Phase::Countdown},
                                          {text("info.rsg3"), true, true, Phase::Countdown},
                                          {QString(), true, true, Phase::Playing}});
    EXPECT_TRUE(game->isTicking());
    // The bar still has its full length, so the countdown has taken nothing off the playing time.
    EXPECT_EQ(game->clockBar()->width(), items::ClockBar::length);
}

TEST_F(MatchTest, SwitchesToItsOwnTrackOnceTheScreenIsUp) {
    sound::SoundPlayer& music = world.service->sound;
    music.setSwitches(1, 0);
    ASSERT_TRUE(music.isMusicPlaying());
    ASSERT_EQ(music.currentTrack(), "sounds/boss.mp3");
    auto game = build();
    // Building the game alone leaves the old track running; the switch happens only when the event
    // loop gets its turn in processEvents().
    EXPECT_EQ(music.currentTrack(), "sounds/boss.mp3");
    QCoreApplication::processEvents();
    EXPECT_EQ(music.currentTrack(), "sounds/type2.mp3");
    EXPECT_TRUE(music.isMusicPlaying());
    music.stopAll();
}

TEST_F(MatchTest, AMissShowsBothFacesUntilThePauseHandedInIsOver) {
    auto game = playing();
    const auto [a, b] = miss(*game);
    // Comes from a third value, so it is neither a nor b and must still lie face down after both
    // tries.
    const int other = pair(*game).first;
    // Two different tiles, and one tile pressed twice: both are no pair.
    const std::vector<std::vector<int>> tries = {{a, b}, {a, a}};
    for (const std::vector<int>& two : tries) {
        press(*game, two[0]);
        EXPECT_EQ(shown(*game, two[0]), face(*game, two[0]));
        press(*game, two[1]);
        EXPECT_EQ(shown(*game, two[1]), face(*game, two[1]));
        // A third tile waits for the pause.
        press(*game, other);
        EXPECT_EQ(shown(*game, other), back());
        // One millisecond short of the pause the faces must still be up; the single millisecond
        // after it turns them back. Together the two steps pin the exact length.
        game->advance(MatchSession::lookAgainMillis - 1);
        EXPECT_EQ(shown(*game, two[0]), face(*game, two[0]));
        game->advance(1);
        for (int i : two) {
            EXPECT_EQ(shown(*game, i), back()) << i;
            // A missed tile keeps its listener and can be tried again, unlike a found pair, whose
            // listener is gone.
            EXPECT_NE(game->tiles()[i]->listener(), nullptr) << i;
        }
        EXPECT_EQ(game->scoreValue()->text(), "0");
    }
    // After the pause the board takes presses again.
    press(*game, other);
    EXPECT_EQ(shown(*game, other), face(*game, other));
}

TEST_F(MatchTest, APairStaysUpScoresOnTheLabelAndNoLongerReacts) {
    auto game = playing();
    const auto [a, b] = pair(*game);
    press(*game, a);
    press(*game, b);
    EXPECT_EQ(game->scoreValue()->text(), QString::number(MatchSession::pairPoints));
    game->advance(MatchSession::lookAgainMillis);
    for (int i : {a, b}) {
        EXPECT_EQ(shown(*game, i), face(*game, i)) << i;
        EXPECT_EQ(game->tiles()[i]->listener(), nullptr) << i;
    }
    // A press on the pair starts no try: the next tile is the first of a new one.
    press(*game, a);
    // miss() still gives untouched tiles here, since the pair just found belongs to another value
    // group.
    const auto [c, d] = miss(*game);
    press(*game, c);
    // Had the press on the found tile counted as the first of a try, the press on c would have
    // completed it and the pause would be running.
    EXPECT_FALSE(game->pausing());
    EXPECT_EQ(shown(*game, c), face(*game, c));
    EXPECT_EQ(shown(*game, d), back());
    EXPECT_EQ(game->remaining(), 62);
}

TEST_F(MatchTest, ValuesWithoutAPictureStillPair) {
    QStringList values = lvl->mthSolution.split(',');
    // The first and last tiles get a value that has no picture. The change has to be made before
    // playing(), because the game takes its values from the level.
    values[0] = values[63] = "99";
    lvl->mthSolution = values.join(',');
    auto game = playing();
    EXPECT_EQ(shown(*game, 0), back());
    press(*game, 0);
    // The back was there before the press and now there is no icon at all, so the tile did turn.
    // Pairing must go by the value, not by the picture.
    EXPECT_FALSE(game->tiles()[0]->icon().has_value());
    press(*game, 63);
    EXPECT_EQ(game->remaining(), 62);
    EXPECT_EQ(game->scoreValue()->text(), QString::number(MatchSession::pairPoints));
}

TEST_F(MatchTest, AShortValueListGivesAShortBoard) {
    lvl->mthSolution = lvl->mthSolution.split(',').mid(0, 10).join(',');
    auto game = playing();
    ASSERT_EQ(game->tiles().size(), 10u);
    EXPECT_EQ(game->remaining(), 10);
    // The cut list is reported on the console under the name of the level field, yet the game is
    // still built and playable.
    EXPECT_TRUE(world.console.contains("MTH_SOLUTION"));
    // The short board stands where the full one would, from the top left.
    EXPECT_EQ(game->tiles()[9]->geometry(), QRect(2 + 64, 2 + 64, 60, 60));
    // Ten values still use the level's 8 columns: tile 2 is the third of the first row, and tile 9
    // is the second of the second row.
    EXPECT_EQ(game->tiles()[2]->geometry(), QRect(2 + 128, 2, 60, 60));
    press(*game, 8);
    press(*game, 9);
    EXPECT_EQ(game->phase(), Phase::Playing);
}

TEST_F(MatchTest, ClockBarShrinksWithTheTicksAndUntimedPlayHasNone) {
    world.set("timed", "1");
    auto game = playing();
    items::gLabel* bar = game->clockBar();
    ASSERT_NE(bar, nullptr);
    int before = bar->width();
    // The steps add up to 849 ticks. The clock loses one per tick and ends at 1, the last value
    // before time would run out, so the bar is checked from nearly full to nearly empty.
    for (int ticks : {1, 84, 340, 424}) {
        game_testing::passTicks(*game, ticks);
        const float left = game->matchSession().clock().left();
        EXPECT_EQ(bar->width(), items::ClockBar::width(left, gMatch::timeLimit)) << left;
        EXPECT_LT(bar->width(), before) << left;
        EXPECT_EQ(bar->y(), 60 + 587);
        EXPECT_EQ(bar->height(), 30);
        before = bar->width();
    }
    EXPECT_EQ(game->matchSession().clock().left(), 1.0f);

    // Affects only the game built next; the timed one above keeps its clock bar.
    world.set("timed", "0");
    auto untimed = playing();
    EXPECT_EQ(untimed->clockBar(), nullptr);
    EXPECT_FALSE(untimed->isTicking());
}

TEST_F(MatchTest, AWinLocksTheWayBackCountsOnTheBannerAndHandsOverToTheResult) {
    world.set("timed", "1");
    auto game = playing();
    MatchPlayer player(*game);
    // Stops with one pair left, so that the clock can be set before the win. The same player goes
    // on afterwards, because its count of finished tiles carries over.
    ASSERT_TRUE(player.playUntil(2));
    const float left = game->matchSession().clock().left();
    // Time is read from the clock after those tries and then run down to exactly 100, which makes
    // the bonus below a fixed number. The winning try adds no pause, as MatchPlayer advances time
    // only while the game is still playing.
    game_testing::passTicks(*game, static_cast<int>(left) - 100);
    ASSERT_EQ(game->matchSession().clock().left(), 100.0f);
    ASSERT_TRUE(player.playUntil(0));

    ASSERT_EQ(game->phase(), Phase::Ending);
    const int pairs = 32 * MatchSession::pairPoints;
    EXPECT_EQ(game->scoreValue()->text(), services::AppService::formatNumber(pairs));
    EXPECT_TRUE(visible(game->resultBanner()));
    EXPECT_EQ(game->resultBanner()->text(), text("menu.victory"));
    EXPECT_EQ(game->resultBanner()->textColor(), world.service->red);
    EXPECT_EQ(game->resultBanner()->geometry(), QRect(-15 + 507, 60 + 156, 250, 100));
    EXPECT_TRUE(visible(game->scoreBanner()));
    EXPECT_EQ(game->scoreBanner()->geometry(), QRect(-15 + 507, 60 + 247, 250, 100));
    // Ended on the board: no way out until the result is there.
    EXPECT_EQ(game->backButton()->listener(), nullptr);
    EXPECT_FALSE(visible(button(*game, "HELP")));
    EXPECT_FALSE(visible(button(*game, "CHEST_3")));

    // The time left counts into the score; the label, the banner and the bar follow.
    const int atWin = game->clockBar()->width();
    int bar = atWin;
    // The limit of 1000 steps keeps a game that never finishes from hanging the test; the phase
    // check after the loop then fails instead.
    for (int steps = 0; steps < 1000 && game->phase() == Phase::Ending; ++steps) {
        game->advance(play::PlaySession::endStepMillis);
        // The step that finishes the game also hides the banners, so they are compared only while
        // it is still ending.
        if (game->phase() != Phase::Ending)
            break;
        const QString score = services::AppService::formatNumber(game->score());
        EXPECT_EQ(game->scoreValue()->text(), score);
        EXPECT_EQ(game->scoreBanner()->text(), text("menu.score") + " " + score);
        // A single step may leave the bar's width unchanged, so each step only has to be no wider;
        // the check after the loop asks for a real decrease.
        EXPECT_LE(game->clockBar()->width(), bar);
        bar = game->clockBar()->width();
    }
    ASSERT_EQ(game->phase(), Phase::Finished);
    // The 100 left on the clock are worth 20 points, one for every five, on top of the 32 pairs.
    EXPECT_EQ(game->score(), pairs + 20);
    EXPECT_LT(bar, atWin);

    ASSERT_NE(game->endPanel(), nullptr);
    EXPECT_TRUE(visible(game->endPanel()));
    EXPECT_EQ(game->endPanel()->geometry(),
              QRect(-15 + lvl->gridX - 2, 60 + lvl->gridY - 2, 512, 700));
    EXPECT_FALSE(visible(game->board()));
    EXPECT_FALSE(visible(game->resultBanner()));
    EXPECT_FALSE(visible(game->scoreBanner()));
    EXPECT_FALSE(visible(button(*game, "HELP")));
    EXPECT_FALSE(visible(button(*game, "CHEST_3")));
    // The way back, locked during the ending, is open again once the result stands.
    EXPECT_EQ(game->backButton()->listener(), world.service->actionListener);
    EXPECT_EQ(game->session().millisToNextEvent(), -1);
    // The result panel stored the win.
    EXPECT_TRUE(world.service->profile.value("prc").contains('1'));
}

TEST_F(MatchTest, TimeRunningOutShowsTheFailBannerForItsPauseThenTheResult) {
    world.set("timed", "1");
    auto game = playing();
    // Leaves a try half made, so the clock runs out with one tile turned up.
    press(*game, 0);
    game_testing::passTicks(*game, static_cast<int>(gMatch::timeLimit));
    ASSERT_EQ(game->phase(), Phase::Ending);
    EXPECT_TRUE(visible(game->resultBanner()));
    EXPECT_EQ(game->resultBanner()->text(), text("menu.fail"));
    // Ended by the clock: the player may still leave.
    EXPECT_EQ(game->backButton()->listener(), world.service->actionListener);
    // The board takes no more presses.
    press(*game, 1);
    EXPECT_EQ(shown(*game, 1), back());

    // As with the look-again pause, the last millisecond is handed in separately to fix the moment
    // when the result replaces the banner.
    game->advance(play::PlaySession::lossPauseMillis - 1);
    EXPECT_EQ(game->phase(), Phase::Ending);
    EXPECT_TRUE(visible(game->resultBanner()));
    game->advance(1);
    ASSERT_EQ(game->phase(), Phase::Finished);
    ASSERT_NE(game->endPanel(), nullptr);
    EXPECT_TRUE(visible(game->endPanel()));
    EXPECT_FALSE(visible(game->resultBanner()));
    EXPECT_FALSE(visible(game->board()));
    EXPECT_FALSE(visible(button(*game, "HELP")));
    EXPECT_FALSE(visible(button(*game, "CHEST_3")));
    EXPECT_FALSE(world.service->profile.value("prc").contains('1'));
}

TEST_F(MatchTest, ReplayShowsEveryFaceAndTakesNoPress) {
    // Marks the level as already played before the game is built; that alone makes it open in
    // Review, with no countdown and, although timed is on, no clock bar.
    lvl->gameStates["3"] = "1";
    world.set("timed", "1");
    auto game = build();
    EXPECT_EQ(game->phase(), Phase::Review);
    EXPECT_TRUE(visible(game->board()));
    EXPECT_FALSE(visible(game->countdownBanner()));
    EXPECT_FALSE(visible(button(*game, "HELP")));
    EXPECT_EQ(game->clockBar(), nullptr);
    for (const match::bButton* t : game->tiles()) {
        EXPECT_EQ(shown(*game, t->index()), face(*game, t->index())) << t->index();
        EXPECT_EQ(t->listener(), nullptr) << t->index();
    }
    const auto [a, b] = miss(*game);
    press(*game, a);
    press(*game, b);
    // Ten ticks would change a running game; here the phase, the count and the faces must all stay
    // as they were.
    game->advance(10 * tick());
    EXPECT_EQ(game->phase(), Phase::Review);
    EXPECT_EQ(game->remaining(), 64);
    EXPECT_EQ(game->scoreValue()->text(), "0");
    EXPECT_EQ(shown(*game, a), face(*game, a));
    EXPECT_EQ(game->endPanel(), nullptr);
}

TEST_F(MatchTest, TestModeShowsTheFailBannerButStoresAWin) {
    world.service->mode = play::Mode::Test;
    world.set("timed", "1");
    auto game = playing();
    press(*game, 0);
    ASSERT_EQ(game->phase(), Phase::Ending);
    EXPECT_EQ(game->resultBanner()->text(), text("menu.fail"));
    // The press ends the game without turning the tile. The banner says fail, but the stored
    // profile below must show a win.
    EXPECT_EQ(shown(*game, 0), back());
    game_testing::playOut(*game);
    ASSERT_EQ(game->phase(), Phase::Finished);
    ASSERT_NE(game->endPanel(), nullptr);
    EXPECT_TRUE(world.service->profile.value("prc").contains('1'));
}

TEST_F(MatchTest, HelpButtonTogglesThePanelAndPausesWhileItIsOpen) {
    world.set("timed", "1");
    auto game = playing();
    QWidget* help = button(*game, "HELP");
    ASSERT_NE(help, nullptr);
    game_testing::click(help);
    EXPECT_TRUE(visible(game->helpPanel()));
    EXPECT_EQ(game->helpPanel()->pos(), QPoint(70, 83));

    // Reading the help is no time off the clock, and the board is covered meanwhile.
    const float left = game->matchSession().clock().left();
    game_testing::passTicks(*game, 3);
    // Compared exactly: the three ticks handed in while the panel is open must take nothing off,
    // and the three after closing it must take exactly three.
    EXPECT_EQ(game->matchSession().clock().left(), left);
    EXPECT_TRUE(game->paused());
    EXPECT_FALSE(visible(game->board()));

    game_testing::click(help);
    EXPECT_FALSE(visible(game->helpPanel()));
    EXPECT_EQ(game->helpPanel()->pos(), QPoint(2000, 2000));
    EXPECT_FALSE(game->paused());
    EXPECT_TRUE(visible(game->board()));
    game_testing::passTicks(*game, 3);
    EXPECT_EQ(game->matchSession().clock().left(), left - 3);
    const auto [a, b] = pair(*game);
    press(*game, a);
    press(*game, b);
    EXPECT_EQ(game->remaining(), 62);
}

// The screen as the player sees it mid-game (kept for a look with CM_GAME_SHOTS): the
// turned tiles show their faces where the board puts them.
class MatchPictureTest : public MatchTest, public ::testing::WithParamInterface<int> {};

TEST_P(MatchPictureTest, MidGameScreenShowsTurnedFacesOnTheBoard) {
    world.set("timed", "1");
    lvl = world.level(GetParam());
    auto game = playing();
    MatchPlayer player(*game);
    // Plays until ten tiles are paired. The count rises by two per pair, so it stops at exactly
    // five pairs, and the pause after each try has turned any missed tiles back.
    ASSERT_TRUE(player.playUntil(static_cast<int>(game->tiles().size()) - 10));
    // And one tile more turned up, the first of a try.
    int open = -1;
    // Runs through without a break and so ends with the last tile lying face down; any such tile
    // would do.
    for (const match::bButton* t : game->tiles())
        if (shown(*game, t->index()) == back())
            open = t->index();
    ASSERT_GE(open, 0);
    press(*game, open);

    const QImage screen = game->grab().toImage();
    testing_support::keepShot(game.get(), QStringLiteral("match_%1x%1").arg(lvl->cols));
    int faces = 0;
    for (const match::bButton* t : game->tiles()) {
        if (shown(*game, t->index()) == back())
            continue;
        ++faces;
        const QImage picture = t->icon()->toImage().convertToFormat(QImage::Format_RGB32);
        const QPoint at = t->mapTo(game.get(), QPoint(t->width() / 2, t->height() / 2));
        const QPoint inPicture(picture.width() / 2, picture.height() / 2);
        // Compares only the middle pixel of the tile, mapped into screen coordinates, with the
        // middle of its picture. This relies on the picture being centred on the tile.
        EXPECT_EQ(QColor(screen.pixel(at)), QColor(picture.pixel(inPicture))) << t->index();
    }
    // Ten paired tiles and the one just opened, on the 64-tile board as well as on the 196-tile
    // one.
    EXPECT_EQ(faces, 11);
}

// Levels 1 and 61 are the smallest and the largest of the board sizes checked above, 8 and 14
// columns.
INSTANTIATE_TEST_SUITE_P(Boards, MatchPictureTest, ::testing::Values(1, 61),
                         [](const auto& info) { return "level" + std::to_string(info.param); });

} // namespace
