// The boss's sliding picture on screen: its countdown and column, the pieces a click
// or a key moves, the looks of a won and a lost board, the replay and the hand-over
// to the result. Game time is handed in, never waited for.

#include "layout/games/boss/BossPlayer.h"
#include "layout/games/boss/NamePlate.h"
#include "layout/games/boss/board/PicturePreview.h"
#include "layout/games/level/gEnd.h"
#include "layout/games/level/gHelp.h"
#include "layout/items/ClockBar.h"
#include "layout/items/gLabel.h"
#include "rules/play/GameClock.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFontMetrics>
#include <QTest>

namespace {

using boss::gBoss;
using boss::NamePlate;
using game_testing::BossPlayer;
using game_testing::GameWorld;
using play::BossSession;
using Phase = level::gGame::Phase;
using Board = std::vector<std::vector<int>>;

// Builds the boss screen on a test service, drives it with clicks, keys and handed-in
// milliseconds, and checks what its widgets show afterwards. A test first sets the profile
// switches it needs in world, then takes a game from build(), still in its countdown, or from
// playing(), ready for presses. BossPlayer gives the board as a grid of numbers and presses cells
// by row and column, and the gap helpers choose which cell to press. Board cells count from 0,
// while the picture names made by piece() count from 1. The tests share the record of boss 10,
// whose result is the first entry of the profile's boss list.
class BossTest : public ::testing::Test {
protected:
    // With replay set, the screen opens on the finished picture in the Review phase instead of a
    // countdown. The last argument is the action name that reset() later searches for.
    std::unique_ptr<gBoss> build(bool replay = false) {
        return std::make_unique<gBoss>(*world.service, record, replay,
                                       "BOSS_" + QString::number(record->LVL_ID));
    }
    // The phase is checked with EXPECT because a GoogleTest ASSERT returns without a value and
    // cannot stand in a function that returns one.
    std::unique_ptr<gBoss> playing() {
        auto game = build();
        game_testing::countDown(*game);
        EXPECT_EQ(game->phase(), Phase::Playing);
        return game;
    }
    QString text(const char* id) const { return world.service->getText(QLatin1String(id)); }
    int tick() const { return world.service->speed; }
    // Row and column are 1-based here, so the picture that belongs in board cell (4, 4) is
    // piece(5, 5). The result is a picture key, to be compared with the key of a node's icon.
    QByteArray piece(int row, int col) const {
        return game_testing::pictureKey(world.service->images.getPieceIcon(
            record->LVL_TYPE, QStringLiteral("p_r%1_c%2").arg(row).arg(col)));
    }
    // An unreadable board is reported as a failure here, so callers can compare plain boards
    // without unwrapping the optional themselves.
    static Board shown(const BossPlayer& player) {
        const auto seen = player.seen();
        EXPECT_TRUE(seen.has_value());
        return seen.value_or(Board{});
    }
    // Where the board shows the empty cell.
    static std::pair<int, int> gap(const BossPlayer& player) {
        const Board board = shown(player);
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 5; ++c)
                if (board[r][c] == BossPlayer::emptyCell)
                    return {r, c};
        // A board without an empty cell, such as a won one, gives (-1, -1), which must not be used
        // to address a cell.
        return {-1, -1};
    }
    // Picks the corner that lies at least two rows and two columns from the gap, so its piece can
    // never slide. A gap at (1, 3) gives (4, 0), and one at (2, 2) gives (0, 0).
    static std::pair<int, int> farFromGap(const BossPlayer& player) {
        const auto [r, c] = gap(player);
        return {r < 2 ? 4 : 0, c < 2 ? 4 : 0};
    }
    // Takes the cell above the gap, or the one below when the gap is in the top row: (3, 2) gives
    // (2, 2), and (0, 2) gives (1, 2). The result is therefore inside the board and its piece can
    // slide.
    static std::pair<int, int> besideGap(const BossPlayer& player) {
        const auto [r, c] = gap(player);
        return {r > 0 ? r - 1 : r + 1, c};
    }
    // The top border of a cell, from the board alone (the result banners lie over it).
    static QColor borderColour(const QImage& board, const boss::Node* node) {
        // The sample is taken halfway along the node's top edge, at its first pixel row, away from
        // the corners where two borders meet.
        return board.pixelColor(node->pos() + QPoint(node->width() / 2, 0));
    }
    // isHidden() tells whether the widget itself was hidden, so this also works on a screen that
    // was never shown. A null widget counts as not visible, which covers a button that is absent
    // altogether.
    static bool visible(QWidget* w) { return w && !w->isHidden(); }
    QWidget* button(gBoss& game, const QString& action) const {
        return testing_support::findByAction(&game, action);
    }
    QWidget* reset(gBoss& game) const {
        return button(game, "BOSS_" + QString::number(record->LVL_ID));
    }
    // Searches labels at any depth and wants the caption exactly; a hidden label with the right
    // text does not count.
    static bool showsText(gBoss& game, const QString& caption) {
        for (const items::gLabel* l : game.findChildren<items::gLabel*>())
            if (l->text() == caption && !l->isHidden())
                return true;
        return false;
    }

    // world must stay declared before record: members are initialised in this order, and record is
    // read through world's service.
    GameWorld world;
    std::shared_ptr<level::gBoss> record = world.service->dao->getBoss(10);
};

TEST_F(BossTest, CountdownShowsTheBoardAtItsSecondTickAndStartsPlayAtItsThird) {
    // The switch has to be set before build(), since the clock bar checked below exists only in a
    // timed game.
    world.set("timed", "1");
    auto game = build();
    // The sums keep the common screen offset (-15, 60) apart from the element's own place, so the
    // banner stands at (495, 248).
    EXPECT_EQ(game->countdownBanner()->geometry(), QRect(-15 + 510, 60 + 188, 250, 94));
    EXPECT_EQ(game->board()->geometry(), QRect(-15 + 380, 60 + 63, 495, 495));
    EXPECT_EQ(game->scoreValue()->text(),
              services::AppService::formatNumber(BossSession::startScore));
    EXPECT_TRUE(showsText(*game, text("menu.final") + " 1"));
    // The boss's name on its own plate, over the foot of the portrait and wide enough.
    NamePlate* plate = game->namePlate();
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(plate->name(), world.service->dao->getBossName(record->LVL_TYPE));
    EXPECT_FALSE(plate->name().isEmpty());
    // A plate narrower than the text's advance in its own font would cut the name off.
    EXPECT_GE(plate->width(), QFontMetrics(plate->font()).horizontalAdvance(plate->name()));
    EXPECT_TRUE(QRect(-15 + 85, 60 + 205, 270, 330).contains(plate->geometry()));
    // One step shorter than the level games: no title.
    game_testing::expectCountdown(*game, {{text("info.rsg1"), false, false, Phase::Countdown},
                                          {text("info.rsg2"), false, false, Phase::Countdown},
                                          {text("info.rsg3"), true, true, Phase::Countdown},
                                          {QString(), true, true, Phase::Playing}});
    EXPECT_TRUE(game->isTicking());
    ASSERT_NE(game->clockBar(), nullptr);
    game_testing::passTicks(*game, 85);
    // After 85 of 850 ticks the bar must have the width for 765 ticks left.
    EXPECT_EQ(game->clockBar()->width(), items::ClockBar::width(850 - 85, gBoss::timeLimit));
    // The check above uses the bar's own width function, so this one makes sure that the result is
    // really shorter than a full bar.
    EXPECT_LT(game->clockBar()->width(), items::ClockBar::length);
}

TEST_F(BossTest, AClickReachesThePieceUnderThePointerAndTheScoreLabelFollows) {
    auto game = playing();
    BossPlayer player(*game, *world.service);
    const Board before = shown(player);

    // A piece away from the gap costs a press and stays.
    const auto [fr, fc] = farFromGap(player);
    player.press(fr, fc);
    // The score starts at 10,000 and a press costs 10 even when the piece is stuck, hence 9,990.
    EXPECT_EQ(game->scoreValue()->text(), "9,990");
    EXPECT_EQ(shown(player), before);

    // The gap itself is no piece.
    const auto [er, ec] = gap(player);
    player.press(er, ec);
    // Unlike a press on a stuck piece, a press on the gap is free, so the score still stands at
    // 9,990.
    EXPECT_EQ(game->scoreValue()->text(), "9,990");
    EXPECT_EQ(shown(player), before);

    // The piece beside it slides in: on screen, where it was clicked.
    const auto [nr, nc] = besideGap(player);
    player.press(nr, nc);
    EXPECT_EQ(game->scoreValue()->text(), "9,980");
    // The board read at the start is still a valid base, because neither of the two presses so far
    // moved anything. Swapping the gap with its neighbour gives the one change expected.
    Board after = before;
    std::swap(after[er][ec], after[nr][nc]);
    EXPECT_EQ(shown(player), after);
    // Nodes are looked up by where they stand now: the clicked cell holds the gap and the former
    // gap holds the piece.
    EXPECT_EQ(player.at(nr, nc)->name(), "VOID");
    EXPECT_EQ(player.at(er, ec)->name(), "PUZZ");
    EXPECT_EQ(game->phase(), Phase::Playing);
}

// Keys reach only the pieces the player sees: while the countdown hides the board they
// slide nothing and cost nothing.
TEST_F(BossTest, ArrowKeysWaitForTheBoardToBeShown) {
    auto game = build();
    const auto before = game->grid();
    // All four arrows are tried because a gap in a corner blocks two of them anyway; at least two
    // would slide a piece if the keys were let through.
    for (int key : {Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down})
        EXPECT_FALSE(game->keyPressed(key)) << key;
    EXPECT_EQ(game->score(), BossSession::startScore);
    for (int a = 0; a < 5; ++a)
        for (int b = 0; b < 5; ++b)
            EXPECT_EQ(game->grid().at(a, b), before.at(a, b));
    // Two ticks put the board up while the countdown still has one tick to go, so the keys work
    // before play itself begins.
    game->advance(2 * tick()); // the board is up
    // A row of five always has a piece on at least one side of the gap. If Left slides, the short
    // circuit skips Right; if it is blocked it costs nothing. Either way exactly one press is paid
    // for, as the score below expects.
    EXPECT_TRUE(game->keyPressed(Qt::Key_Left) || game->keyPressed(Qt::Key_Right));
    EXPECT_EQ(game->score(), BossSession::startScore - BossSession::pressCost);
}

TEST_F(BossTest, ArrowKeysSlideThePieceBesideTheGapAndSpaceSlidesItBack) {
    auto game = playing();
    BossPlayer player(*game, *world.service);
    EXPECT_FALSE(game->keyPressed(Qt::Key_Space)); // nothing slid yet
    // An arrow names the direction in which the piece travels, so the piece stands on the opposite
    // side of the gap. With the gap at (2, 2), Left moves the piece from (2, 3), which is offset
    // (0, 1).
    const struct {
        int key;
        int dr, dc; // where the piece that moves stands, seen from the gap
    } cases[] = {{Qt::Key_Left, 0, 1},  {Qt::Key_Up, 1, 0},   {Qt::Key_Right, 0, -1},
                 {Qt::Key_Down, -1, 0}, {Qt::Key_Left, 0, 1}, {Qt::Key_Up, 1, 0}};
    int moves = 0;
    // Holds the board as it was before the latest successful slide. Blocked keys leave it alone,
    // because Space must take back a slide and not a key press.
    Board beforeLast;
    for (const auto& c : cases) {
        const Board before = shown(player);
        const auto [er, ec] = gap(player);
        const int r = er + c.dr, col = ec + c.dc;
        // When the cell that should supply the piece is off the board, the key must report false
        // and change nothing.
        const bool inside = r >= 0 && r < 5 && col >= 0 && col < 5;
        EXPECT_EQ(game->keyPressed(c.key), inside) << c.key;
        const Board after = shown(player);
        if (inside) {
            ++moves;
            beforeLast = before;
            EXPECT_EQ(after[er][ec], before[r][col]) << c.key; // the piece took the gap
            EXPECT_EQ(after[r][col], BossPlayer::emptyCell) << c.key;
        } else {
            EXPECT_EQ(after, before) << c.key;
        }
    }
    ASSERT_GT(moves, 0);
    // Blocked arrows are free, so only the counted slides are charged: five slides would show
    // 9,950.
    EXPECT_EQ(game->scoreValue()->text(), services::AppService::formatNumber(10000 - 10 * moves));
    // Space takes the last slide back.
    EXPECT_TRUE(game->keyPressed(Qt::Key_Space));
    EXPECT_EQ(shown(player), beforeLast);
    EXPECT_FALSE(game->keyPressed(Qt::Key_A));
}

TEST_F(BossTest, TabOrTheEyeHeldShowsTheFinishedPictureForFreeWhileTheClockRuns) {
    auto game = build();
    // The key's answer is ignored here; what matters is that the preview stays hidden during the
    // countdown.
    game->keyPressed(Qt::Key_Tab); // no board yet: nothing to look through to
    EXPECT_TRUE(game->preview()->isHidden());
    game_testing::countDown(*game);
    ASSERT_FALSE(game->previewButton()->isHidden());
    EXPECT_EQ(game->previewButton()->x(), game->helpButton()->x());

    const float left = game->session().clock().left();
    EXPECT_TRUE(game->keyPressed(Qt::Key_Tab));
    EXPECT_FALSE(game->preview()->isHidden());
    // The preview is a child of the board, so its geometry is in board coordinates and must equal
    // the board's own rect.
    EXPECT_EQ(game->preview()->geometry(), game->board()->rect());
    // Over every piece: the board's last child, which lets the clicks through.
    EXPECT_EQ(game->board()->children().last(), game->preview());
    // Without this attribute the preview, lying on top of the pieces, would swallow the clicks
    // meant for them.
    EXPECT_TRUE(game->preview()->testAttribute(Qt::WA_TransparentForMouseEvents));
    // Looking at the picture is no pause: ten ticks pass while Tab is held, and the clock must
    // lose all ten.
    game_testing::passTicks(*game, 10);
    EXPECT_FLOAT_EQ(game->session().clock().left(), left - 10);
    EXPECT_TRUE(game->keyReleased(Qt::Key_Tab));
    EXPECT_TRUE(game->preview()->isHidden());
    EXPECT_EQ(game->score(), BossSession::startScore);

    // The eye button shows it from its press to its release.
    QTest::mousePress(game->previewButton(), Qt::LeftButton);
    EXPECT_FALSE(game->preview()->isHidden());
    QTest::mouseRelease(game->previewButton(), Qt::LeftButton);
    EXPECT_TRUE(game->preview()->isHidden());
    EXPECT_EQ(game->score(), BossSession::startScore);

    // A pause takes it away with the board; so does the end.
    game->keyPressed(Qt::Key_Tab);
    game->keyPressed(Qt::Key_P);
    EXPECT_TRUE(game->preview()->isHidden());
    // The second P ends the pause, and the Tab after it opens the preview again, so that the end
    // of the game has something to take away.
    game->keyPressed(Qt::Key_P);
    game->keyPressed(Qt::Key_Tab);
    game_testing::playOut(*game);
    EXPECT_TRUE(game->preview()->isHidden());
    EXPECT_TRUE(game->previewButton()->isHidden());
}

TEST_F(BossTest, ASolvedPictureWinsWithGreenBordersTheCornerPieceAndItsBonus) {
    world.set("timed", "1");
    auto game = playing();
    game->show();
    testing_support::keepShot(game.get(), QStringLiteral("boss_playing"));
    BossPlayer player(*game, *world.service);
    // An empty plan would mean a board that is solved already, and play() would then prove
    // nothing.
    ASSERT_FALSE(player.plan().empty());
    player.play();

    ASSERT_EQ(game->phase(), Phase::Ending);
    EXPECT_TRUE(game->won());
    EXPECT_TRUE(visible(game->resultBanner()));
    EXPECT_EQ(game->resultBanner()->text(), text("menu.victory"));
    EXPECT_EQ(game->resultBanner()->textColor(), world.service->red);
    EXPECT_EQ(game->resultBanner()->geometry(), QRect(-15 + 507, 60 + 156, 250, 100));
    EXPECT_TRUE(visible(game->scoreBanner()));
    // A back button without a listener ignores clicks, so the player can't leave while the bonus
    // is being counted. The listener is back once the result panel is up.
    EXPECT_EQ(game->backButton()->listener(), nullptr);
    EXPECT_FALSE(visible(button(*game, "HELP")));
    EXPECT_FALSE(visible(reset(*game)));
    // The whole picture, its 25th piece included, framed in green.
    EXPECT_EQ(game_testing::pictureKey(player.at(4, 4)->icon()), piece(5, 5));
    testing_support::keepShot(game.get(), QStringLiteral("boss_won"));
    // One grab serves all 25 cells. It renders the board with its children, so widgets that merely
    // overlap the board do not hide the borders.
    const QImage board = game->board()->grab().toImage();
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c) {
            EXPECT_EQ(game_testing::pictureKey(player.at(r, c)->icon()), piece(r + 1, c + 1));
            EXPECT_EQ(player.at(r, c)->name(), "PUZZ");
            EXPECT_EQ(borderColour(board, player.at(r, c)), world.service->green) << r << c;
        }
    // Neither clicks nor keys move a piece any more.
    const QString atWin = game->scoreValue()->text();
    const Board solved = shown(player);
    // This press, on the cell above the corner, would slide a piece if the corner were still
    // empty.
    player.press(3, 4);
    game->keyPressed(Qt::Key_Space);
    game->keyPressed(Qt::Key_Left);
    EXPECT_EQ(game->scoreValue()->text(), atWin);
    EXPECT_EQ(shown(player), solved);

    // The time left counts into the score: the label and the banner follow it.
    for (int steps = 0; steps < 1000 && game->phase() == Phase::Ending; ++steps) {
        // Each round handles one step of the count. The limit of 1000 rounds turns a count that
        // never ends into a failed check below instead of a hanging test.
        game->advance(play::PlaySession::endStepMillis);
        // The step that finishes the count also takes the banners down, so the texts are compared
        // only while the phase is still Ending.
        if (game->phase() != Phase::Ending)
            break;
        const QString score = services::AppService::formatNumber(game->score());
        EXPECT_EQ(game->scoreValue()->text(), score);
        EXPECT_EQ(game->scoreBanner()->text(), text("menu.score") + " " + score);
    }
    ASSERT_EQ(game->phase(), Phase::Finished);
    EXPECT_GT(game->score(), atWin.toInt());

    EXPECT_FALSE(visible(game->board()));
    EXPECT_FALSE(visible(game->resultBanner()));
    ASSERT_NE(game->endPanel(), nullptr);
    EXPECT_TRUE(visible(game->endPanel()));
    EXPECT_EQ(game->endPanel()->geometry(),
              QRect(-15 + record->GRID_X - 2, 60 + record->GRID_Y - 2, 512, 700));
    EXPECT_EQ(game->backButton()->listener(), world.service->actionListener);
    // Entry 0 of the comma-separated list belongs to this boss; "1" stands for a win and "0" for a
    // loss.
    EXPECT_EQ(world.service->profile.value("boss").split(',').value(0), "1");
    // Not the last boss: no end screen.
    EXPECT_TRUE(world.navigation.actions.isEmpty());
}

TEST_F(BossTest, TimeRunningOutTurnsTheBoardLightRedThenGivesTheResult) {
    // The loss comes from the clock alone, so the game has to be timed.
    world.set("timed", "1");
    auto game = playing();
    game->show();
    // No piece is touched, so handing over the whole limit in ticks is enough to end the game.
    game_testing::passTicks(*game, static_cast<int>(gBoss::timeLimit));
    ASSERT_EQ(game->phase(), Phase::Ending);
    EXPECT_FALSE(game->won());
    EXPECT_TRUE(visible(game->resultBanner()));
    EXPECT_EQ(game->resultBanner()->text(), text("menu.fail"));
    EXPECT_EQ(game->board()->palette().color(QPalette::Window), world.service->lightRed);
    testing_support::keepShot(game.get(), QStringLiteral("boss_lost"));
    BossPlayer player(*game, *world.service);
    const QImage board = game->board()->grab().toImage();
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c)
            EXPECT_EQ(borderColour(board, player.at(r, c)), world.service->lightRed) << r << c;
    // Lost on the clock, so the corner piece never comes and the gap shows.
    const auto [er, ec] = gap(player);
    EXPECT_EQ(player.at(er, ec)->name(), "VOID");
    // The player may leave while the banner shows.
    EXPECT_EQ(game->backButton()->listener(), world.service->actionListener);

    // One millisecond short of the pause nothing may change, and the next one must bring the
    // result. This pins the length of the pause exactly.
    game->advance(play::PlaySession::lossPauseMillis - 1);
    EXPECT_EQ(game->phase(), Phase::Ending);
    game->advance(1);
    ASSERT_EQ(game->phase(), Phase::Finished);
    ASSERT_NE(game->endPanel(), nullptr);
    EXPECT_TRUE(visible(game->endPanel()));
    EXPECT_FALSE(visible(game->board()));
    EXPECT_EQ(world.service->profile.value("boss").split(',').value(0), "0");
}

TEST_F(BossTest, ReplayShowsTheFinishedPictureWhosePiecesSlideForNothing) {
    world.set("timed", "1");
    auto game = build(true);
    testing_support::keepShot(game.get(), QStringLiteral("boss_replay"));
    EXPECT_EQ(game->phase(), Phase::Review);
    EXPECT_TRUE(visible(game->board()));
    EXPECT_FALSE(visible(game->countdownBanner()));
    EXPECT_FALSE(visible(button(*game, "HELP")));
    EXPECT_FALSE(visible(reset(*game)));
    // A replay has no clock bar even though the timed switch is on.
    EXPECT_EQ(game->clockBar(), nullptr);
    BossPlayer player(*game, *world.service);
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c)
            EXPECT_EQ(game_testing::pictureKey(player.at(r, c)->icon()), piece(r + 1, c + 1));

    // The corner piece makes way for the one above it; sliding that back ends nothing.
    player.press(3, 4);
    // The piece comes from board cell (3, 4), which is row 4, column 5 in the 1-based picture
    // names.
    EXPECT_EQ(game_testing::pictureKey(player.at(4, 4)->icon()), piece(4, 5));
    EXPECT_EQ(player.at(3, 4)->name(), "VOID");
    // The session still charges for a press in a replay, so the label falls by 10 although no
    // result follows.
    EXPECT_EQ(game->scoreValue()->text(), "9,990");
    player.press(4, 4);
    EXPECT_EQ(game_testing::pictureKey(player.at(3, 4)->icon()), piece(4, 5));
    // The picture is complete again after the slide back. Ten ticks give an end sequence time to
    // start, if one had been set off by mistake.
    game->advance(10 * tick());
    EXPECT_EQ(game->phase(), Phase::Review);
    EXPECT_EQ(game->endPanel(), nullptr);
    EXPECT_FALSE(visible(game->resultBanner()));
    EXPECT_EQ(game->session().millisToNextEvent(), -1);
}

TEST_F(BossTest, HelpButtonTogglesThePanelAndPausesWhileItIsOpen) {
    world.set("timed", "1");
    auto game = playing();
    QWidget* help = button(*game, "HELP");
    ASSERT_NE(help, nullptr);
    game_testing::click(help);
    EXPECT_TRUE(visible(game->helpPanel()));
    EXPECT_EQ(game->helpPanel()->pos(), QPoint(70, 83));

    const float left = game->bossSession().clock().left();
    game_testing::passTicks(*game, 3);
    // Exact equality is wanted here: while the panel is open the clock may not lose even a
    // fraction of a tick.
    EXPECT_EQ(game->bossSession().clock().left(), left);
    EXPECT_TRUE(game->paused());

    game_testing::click(help);
    EXPECT_FALSE(visible(game->helpPanel()));
    // A closed panel is hidden and also parked at (2000, 2000); opening it moves it back to its
    // place.
    EXPECT_EQ(game->helpPanel()->pos(), QPoint(2000, 2000));
    EXPECT_EQ(game->phase(), Phase::Playing);
    EXPECT_TRUE(game->isTicking());
    game_testing::passTicks(*game, 3);
    // Three ticks are gone and not six, so the time handed in during the pause is not caught up
    // afterwards.
    EXPECT_EQ(game->bossSession().clock().left(), left - 3);
    BossPlayer player(*game, *world.service);
    const auto [nr, nc] = besideGap(player);
    player.press(nr, nc);
    EXPECT_EQ(player.at(nr, nc)->name(), "VOID");
}

TEST_F(BossTest, SwitchesBackToTheBossTrackOnceTheScreenIsUp) {
    sound::SoundPlayer& music = world.service->sound;
    music.setSwitches(1, 0);
    // A different track is started first. Otherwise the boss track might be playing already, and
    // the check after build() would pass without any switch.
    music.switchMusic("S", "sounds/type2.mp3");
    ASSERT_TRUE(music.isMusicPlaying());
    ASSERT_EQ(music.currentTrack(), "sounds/type2.mp3");
    auto game = build();
    // Pending events are run before the track is read, so work that the screen has queued for the
    // event loop is done by then.
    QCoreApplication::processEvents();
    EXPECT_EQ(music.currentTrack(), "sounds/boss.mp3");
    EXPECT_TRUE(music.isMusicPlaying());
    music.stopAll();
}

} // namespace
