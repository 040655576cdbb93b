// The memory board driven through its tiles, with ticks of a few milliseconds.

#include "layout/games/level/gEnd.h"
#include "layout/games/level/gHelp.h"
#include "layout/games/match/MatchPlayer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>

#include <cmath>
#include <map>

namespace {

using game_testing::GameWorld;
using game_testing::MatchPlayer;
using match::gMatch;
using Phase = level::gGame::Phase;

class MatchTest : public ::testing::Test {
protected:
    std::unique_ptr<gMatch> build(int speed = 2) {
        world.service->speed = speed;
        return std::make_unique<gMatch>(*world.service, lvl);
    }
    std::unique_ptr<gMatch> playing(int speed = 2) {
        auto game = build(speed);
        EXPECT_TRUE(game_testing::waitForPhase(*game, Phase::Playing));
        return game;
    }
    QString text(const char* id) const { return world.service->getText(QLatin1String(id)); }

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
    static void press(gMatch& game, int index) { MatchPlayer(game).press(index); }
    static QByteArray shown(const gMatch& game, int index) {
        return game_testing::pictureKey(game.tiles()[index]->icon());
    }
    QByteArray back() const {
        const double scale = 730.0 / (lvl->cols * 90.0);
        return game_testing::pictureKey(services::AppService::scaleIcon(
            world.service->images.getIcon(QStringLiteral("match")), scale));
    }
    QByteArray face(const QString& value) const {
        const double scale = 730.0 / (lvl->cols * 90.0);
        return game_testing::pictureKey(
            services::AppService::scaleIcon(world.service->images.getMatchIcon(value), scale));
    }

    GameWorld world;
    std::shared_ptr<level::gLevel> lvl = world.level(1);
};

TEST_F(MatchTest, BoardIsTheLevelsValuesFaceDownAtTheLevelsPlace) {
    world.set("timed", "1");
    auto game = build();
    const QStringList values = lvl->mthSolution.split(',');
    ASSERT_EQ(game->tiles().size(), 64u);
    ASSERT_EQ(values.size(), 64);
    for (int i = 0; i < 64; ++i) {
        EXPECT_EQ(game->tiles()[i]->value(), values[i]);
        EXPECT_EQ(shown(*game, i), back());
    }
    EXPECT_EQ(game->tileSide(), 60);
    EXPECT_EQ(game->board()->geometry(), QRect(-15 + lvl->gridX, 60 + lvl->gridY, 512, 512));
    EXPECT_EQ(game->tiles()[9]->geometry(), QRect(2 + 64, 2 + 64, 60, 60));
    EXPECT_TRUE(game->board()->isHidden());
    EXPECT_EQ(game->countdownBanner()->text(), text("menu.match"));
}

TEST_F(MatchTest, PlaysItsOwnTrack) {
    sound::SoundPlayer& music = world.service->sound;
    music.setSwitches(1, 0);
    ASSERT_TRUE(music.isMusicPlaying());
    ASSERT_EQ(music.currentTrack(), "sounds/boss.mp3");
    auto game = build();
    // The track follows once the screen is up.
    EXPECT_TRUE(game_testing::waitFor([&] { return music.currentTrack() == "sounds/type2.mp3"; }));
    EXPECT_TRUE(music.isMusicPlaying());
    music.stopAll();
}

TEST_F(MatchTest, TileSidesShrinkWithTheBoard) {
    const std::vector<std::tuple<int, int, int>> sizes = {
        {1, 60, 512}, {21, 48, 520}, {41, 40, 528}, {61, 34, 532}};
    for (const auto& [id, tile, board] : sizes) {
        lvl = world.level(id);
        auto game = build();
        EXPECT_EQ(game->tileSide(), tile) << id;
        EXPECT_EQ(game->board()->width(), board) << id;
        EXPECT_EQ(shown(*game, 0).isEmpty(), false) << id;
    }
}

TEST_F(MatchTest, ValuesWithoutAPictureStillPair) {
    QStringList values = lvl->mthSolution.split(',');
    values[0] = values[63] = "99";
    lvl->mthSolution = values.join(',');
    auto game = playing();
    EXPECT_EQ(shown(*game, 0), back());
    press(*game, 0);
    EXPECT_FALSE(game->tiles()[0]->icon().has_value());
    press(*game, 63);
    EXPECT_EQ(game->remaining(), 62);
    EXPECT_EQ(game->score(), gMatch::pairPoints);
}

TEST_F(MatchTest, AShortValueListGivesAShortBoard) {
    QStringList values = lvl->mthSolution.split(',');
    lvl->mthSolution = values.mid(0, 10).join(',');
    auto game = playing();
    ASSERT_EQ(game->tiles().size(), 10u);
    EXPECT_EQ(game->remaining(), 10);
    EXPECT_TRUE(world.console.contains("MTH_SOLUTION"));
    // Turning the last tiles of the short board reads nothing past its end.
    press(*game, 8);
    press(*game, 9);
    EXPECT_EQ(game->phase(), Phase::Playing);
}

TEST_F(MatchTest, PressesWithinTheLookAgainPauseAreIgnored) {
    auto game = playing();
    const auto [a, b] = miss(*game);
    const auto groups = byValue(*game);
    // A third tile, and a pair of a value that neither a nor b has.
    const std::vector<int>& other = std::next(groups.begin(), 2)->second;

    press(*game, a);
    press(*game, b);
    ASSERT_TRUE(game->pausing());
    press(*game, other[0]);
    EXPECT_EQ(shown(*game, other[0]), back());
    EXPECT_EQ(shown(*game, a), face(game->tiles()[a]->value()));
    QElapsedTimer waited;
    waited.start();
    ASSERT_TRUE(game_testing::waitOutPause(*game));
    EXPECT_GE(waited.elapsed(), gMatch::lookAgainMillis - 50);
    EXPECT_EQ(shown(*game, a), back());
    EXPECT_EQ(shown(*game, b), back());
    EXPECT_EQ(game->score(), 0);

    // Also after a pair: the board waits before the next try.
    press(*game, other[0]);
    press(*game, other[1]);
    EXPECT_EQ(game->score(), gMatch::pairPoints);
    EXPECT_EQ(game->remaining(), 62);
    ASSERT_TRUE(game->pausing());
    press(*game, a);
    EXPECT_EQ(shown(*game, a), back());
    ASSERT_TRUE(game_testing::waitOutPause(*game));
    // The pair stays face up and no longer reacts.
    EXPECT_EQ(shown(*game, other[0]), face(game->tiles()[other[0]]->value()));
    EXPECT_EQ(game->tiles()[other[0]]->listener(), nullptr);
    press(*game, other[0]);
    EXPECT_FALSE(game->pausing());
    EXPECT_EQ(game->score(), gMatch::pairPoints);
}

TEST_F(MatchTest, OneTilePressedTwiceIsNoPairAndTurnsBack) {
    auto game = playing();
    const int a = miss(*game).first;
    press(*game, a);
    EXPECT_FALSE(game->pausing());
    press(*game, a);
    EXPECT_TRUE(game->pausing());
    EXPECT_EQ(game->remaining(), 64);
    EXPECT_EQ(game->score(), 0);
    ASSERT_TRUE(game_testing::waitOutPause(*game));
    EXPECT_EQ(shown(*game, a), back());
    EXPECT_NE(game->tiles()[a]->listener(), nullptr);
}

TEST_F(MatchTest, AnyTwoOfSixEqualValuesPair) {
    auto game = playing();
    std::vector<int> six;
    for (const auto& [value, where] : byValue(*game))
        if (where.size() >= 6)
            six = where;
    ASSERT_GE(six.size(), 6u) << "level 1 has no value six times";
    game_testing::lookAgainPause(*game)->setInterval(0);
    for (const auto& [x, y] : {std::pair{5, 0}, {1, 3}, {4, 2}}) {
        press(*game, six[x]);
        press(*game, six[y]);
        ASSERT_TRUE(game_testing::waitOutPause(*game));
    }
    EXPECT_EQ(game->remaining(), 64 - 6);
    EXPECT_EQ(game->score(), 3 * gMatch::pairPoints);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(game->tiles()[six[i]]->listener(), nullptr);
}

TEST_F(MatchTest, LastPairWithTimeLeftCountsOnePointPerFiveUnits) {
    world.set("timed", "1");
    auto game = playing(6);
    game_testing::lookAgainPause(*game)->setInterval(0);
    MatchPlayer player(*game);
    ASSERT_TRUE(player.playUntil(2));
    ASSERT_EQ(game->remaining(), 2);
    ASSERT_TRUE(game_testing::waitFor([&] { return game->clock().left() <= 100.0f; }, 10000));
    const float left = game->clock().left();
    ASSERT_TRUE(player.playUntil(0));

    ASSERT_EQ(game->phase(), Phase::Ending);
    EXPECT_TRUE(game->victory());
    EXPECT_EQ(game->resultBanner()->text(), text("menu.victory"));
    EXPECT_EQ(game->backButton()->listener(), nullptr);
    EXPECT_TRUE(testing_support::findByAction(game.get(), "HELP")->isHidden());
    ASSERT_TRUE(game_testing::waitForPhase(*game, Phase::Finished));
    // 100 units left give 20 points; a tick more or less moves it by one at most.
    const int bonus = static_cast<int>(std::ceil(left / 5.0f));
    EXPECT_NEAR(left, 100.0f, 3.0f);
    EXPECT_EQ(game->score(), 32 * gMatch::pairPoints + bonus);
    EXPECT_EQ(game->bonusBanner()->text(),
              text("menu.bonus") + " " + QString::number(game->score()));
    ASSERT_NE(game->endPanel(), nullptr);
    EXPECT_EQ(game->endPanel()->geometry(),
              QRect(-15 + lvl->gridX - 2, 60 + lvl->gridY - 2, 512, 700));
    EXPECT_TRUE(game->board()->isHidden());
    EXPECT_TRUE(testing_support::findByAction(game.get(), "CHEST_3")->isHidden());
    EXPECT_EQ(game->backButton()->listener(), world.service->actionListener);
    // The end panel stored the win.
    EXPECT_TRUE(world.service->profile.value("prc").contains('1'));
}

TEST_F(MatchTest, TimeRunningOutWithTilesLeftLoses) {
    world.set("timed", "1");
    auto game = playing(1);
    press(*game, 0);
    ASSERT_TRUE(game_testing::waitForPhase(*game, Phase::Ending, 5000));
    EXPECT_FALSE(game->victory());
    EXPECT_EQ(game->resultBanner()->text(), text("menu.fail"));
    EXPECT_LE(game->clock().left(), 0.0f);
    // A loss still lets the player leave, and the board takes no more presses.
    EXPECT_EQ(game->backButton()->listener(), world.service->actionListener);
    const int before = game->remaining();
    press(*game, 1);
    EXPECT_EQ(shown(*game, 1), back());
    EXPECT_EQ(game->remaining(), before);
    QElapsedTimer t;
    t.start();
    ASSERT_TRUE(game_testing::waitForPhase(*game, Phase::Finished, 5000));
    EXPECT_GE(t.elapsed(), 1900);
    EXPECT_EQ(game->score(), 0);
    EXPECT_FALSE(world.service->profile.value("prc").contains('1'));
    EXPECT_TRUE(testing_support::findByAction(game.get(), "HELP")->isHidden());
    EXPECT_TRUE(testing_support::findByAction(game.get(), "CHEST_3")->isHidden());
    ASSERT_NE(game->endPanel(), nullptr);
}

TEST_F(MatchTest, UntimedPlayNeverEndsByTime) {
    world.set("timed", "0");
    auto game = playing(1);
    EXPECT_FALSE(game->isTicking());
    EXPECT_EQ(game->clockBar(), nullptr);
    QTest::qWait(1200); // well over 850 ticks of 1 ms
    EXPECT_EQ(game->phase(), Phase::Playing);
    EXPECT_EQ(game->clock().left(), gMatch::timeLimit);
}

TEST_F(MatchTest, ReplayShowsAllFacesAndTakesNoPress) {
    lvl->gameStates["3"] = "1";
    world.set("timed", "1");
    auto game = build(1);
    EXPECT_EQ(game->phase(), Phase::Review);
    EXPECT_EQ(game->timed(), 0);
    EXPECT_FALSE(game->board()->isHidden());
    EXPECT_TRUE(game->countdownBanner()->isHidden());
    for (const match::bButton* t : game->tiles()) {
        EXPECT_EQ(game_testing::pictureKey(t->icon()), face(t->value()));
        EXPECT_EQ(t->listener(), nullptr);
    }
    press(*game, 0);
    press(*game, 1);
    QTest::qWait(50);
    EXPECT_EQ(game->phase(), Phase::Review);
    EXPECT_EQ(game->remaining(), 64);
    EXPECT_EQ(game->score(), 0);
    EXPECT_FALSE(game->isTicking());
    EXPECT_TRUE(testing_support::findByAction(game.get(), "HELP")->isHidden());
}

TEST_F(MatchTest, TestModeEndsAtTheFirstPressAsAWin) {
    world.service->mode = 3;
    world.set("timed", "1");
    auto game = playing(1);
    EXPECT_FALSE(game->isTicking()); // no clock outside normal play
    press(*game, 0);
    ASSERT_EQ(game->phase(), Phase::Ending);
    EXPECT_EQ(game->remaining(), 64);
    EXPECT_EQ(game->resultBanner()->text(), text("menu.fail"));
    ASSERT_TRUE(game_testing::waitForPhase(*game, Phase::Finished, 5000));
    ASSERT_NE(game->endPanel(), nullptr);
    EXPECT_TRUE(world.service->profile.value("prc").contains('1'));
}

TEST_F(MatchTest, HelpButtonTogglesThePanelWhilePlayGoesOn) {
    world.set("timed", "1");
    auto game = playing(5);
    QWidget* help = testing_support::findByAction(game.get(), "HELP");
    ASSERT_NE(help, nullptr);
    game_testing::click(help);
    EXPECT_FALSE(game->helpPanel()->isHidden());
    EXPECT_EQ(game->helpPanel()->pos(), QPoint(70, 83));
    game_testing::click(help);
    EXPECT_TRUE(game->helpPanel()->isHidden());
    EXPECT_EQ(game->helpPanel()->pos(), QPoint(2000, 2000));
    EXPECT_TRUE(game->isTicking());
    EXPECT_EQ(game->phase(), Phase::Playing);
}

} // namespace

namespace {

// The screen as the player sees it, mid-game: saved beside the tests for a look, and
// the turned tiles must show their faces where the board puts them.
class MatchPictureTest : public MatchTest, public ::testing::WithParamInterface<int> {};

TEST_P(MatchPictureTest, MidGameScreenShowsTurnedFacesOnTheBoard) {
    world.set("timed", "1");
    lvl = world.level(GetParam());
    auto game = playing(20);
    game_testing::lookAgainPause(*game)->setInterval(0);
    MatchPlayer player(*game);
    ASSERT_TRUE(player.playUntil(static_cast<int>(game->tiles().size()) - 10));
    const int open = static_cast<int>(game->tiles().size()) - 1;
    press(*game, open);

    const QImage screen = game->grab().toImage();
    QDir().mkpath("screenshots");
    screen.save(QStringLiteral("screenshots/match_%1x%1.png").arg(lvl->cols));
    int faces = 0;
    for (const match::bButton* t : game->tiles()) {
        if (shown(*game, t->index()) == back())
            continue;
        ++faces;
        const QImage picture = t->icon()->toImage().convertToFormat(QImage::Format_RGB32);
        const QPoint at = t->mapTo(game.get(), QPoint(t->width() / 2, t->height() / 2));
        const QPoint inPicture(picture.width() / 2, picture.height() / 2);
        EXPECT_EQ(QColor(screen.pixel(at)), QColor(picture.pixel(inPicture))) << t->index();
    }
    EXPECT_EQ(faces, 11);
}

INSTANTIATE_TEST_SUITE_P(Boards, MatchPictureTest, ::testing::Values(1, 61),
                         [](const auto& info) { return "level" + std::to_string(info.param); });

} // namespace
