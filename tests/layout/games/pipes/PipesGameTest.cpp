// The pipes game's screen: its board, what its tiles show and how the two mouse
// buttons reach the tile under the pointer. The turning rules are tested beneath it.

#include "layout/games/GameTestSupport.h"
#include "layout/games/level/BonusLooks.h"
#include "layout/games/level/gEnd.h"
#include "layout/items/gDialog.h"
#include "layout/items/gTextZone.h"
#include "rules/pipes/PipesBoard.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using game_testing::click;
using game_testing::GameWorld;
using pipes::bButton;
using pipes::gPipes;
using pipes::Turning;
using play::Bonus;
using Icon = std::optional<QPixmap>;
using Phase = level::gGame::Phase;
namespace colours = level::tileColours;

// Checks the pipes screen against codes and pictures that the tests work out for themselves. The
// fixture builds a game on its own world, runs the countdown when play is wanted, and has helpers
// that find wrong tiles, click tiles home and give the picture a tile ought to show. The tests
// click with a chosen button, let ticks pass or play to the end, then compare codes, pictures,
// frames and labels. Cell arithmetic relies on ten columns: cell / 10 is the row, cell % 10 the
// column. Pictures must match pixel by pixel, and two missing ones do not count as equal.
bool samePicture(const Icon& shown, const Icon& expected) {
    return shown && expected && !expected->isNull() && shown->toImage() == expected->toImage();
}

// The settings and the mode belong to the world, and the tests set them before they call build or
// playing.
class PipesGameTest : public ::testing::Test {
protected:
    // No countdown here, so a test can look at the screen before play starts, or at a review.
    std::unique_ptr<gPipes> build(const std::shared_ptr<level::gLevel>& lvl) {
        return std::make_unique<gPipes>(*world.service, lvl);
    }
    std::unique_ptr<gPipes> playing(int id = 1) {
        auto game = build(world.level(id));
        game_testing::countDown(*game);
        // EXPECT and not ASSERT, because ASSERT returns without a value and does not compile in a
        // function that has to return one.
        EXPECT_EQ(game->phase(), Phase::Playing);
        return game;
    }
    // Every pipes board, a level's 10 x 10 or a smaller free one, scales as the level's.
    double scale(const gPipes&) const { return 730.0 / 900.0; }
    Icon codePicture(const gPipes& game, int code, bool lit = false) const {
        // The lit picture is named after the code with an underscore added: code 5 gives 5 when
        // plain and 5_ when lit.
        const QString name = QString::number(code) + (lit ? QStringLiteral("_") : QString());
        return services::AppService::scaleIcon(
            world.service->images.getPipeIcon(game.level().skin, name), scale(game));
    }
    // What a tile without a bonus must show: its code, lit while it is joined.
    Icon shownPicture(const gPipes& game, const bButton* b) const {
        return codePicture(game, b->code(), b->lit());
    }
    Icon bonusPicture(const gPipes& game, Bonus b) const {
        // Looked up by the bonus alone, without the skin that the pipe pictures need, but scaled
        // in the same way.
        return services::AppService::scaleIcon(
            world.service->images.getIcon(level::BonusLooks::picture(b)), scale(game));
    }
    static bButton* at(const gPipes& game, int cell) {
        // The cast is unchecked and relies on the pipes screen filling its board with bButton
        // tiles.
        return static_cast<bButton*>(game.tile(cell));
    }
    // The first tile that a quarter turn changes (and, if asked, not in its place).
    static bButton* turnable(const gPipes& game, bool wrongOnly = true) {
        for (level::bTile* t : game.tiles()) {
            auto* b = static_cast<bButton*>(t);
            // A tile that keeps its code through a quarter turn cannot show whether a click had
            // any effect. On a solved board wrongOnly has to be false, since every tile is right
            // there and the search would end with null.
            if (Turning::clockwise(b->code()) != b->code() &&
                !(wrongOnly && game.pipesBoard().right(t->cell())))
                return b;
        }
        return nullptr;
    }
    static std::vector<int> wrongCells(const gPipes& game) {
        std::vector<int> found;
        // The cells are walked upwards, so the front of the list is the lowest wrong cell.
        for (int cell = 0; cell < game.pipesBoard().cellCount(); ++cell)
            if (!game.pipesBoard().right(cell))
                found.push_back(cell);
        return found;
    }

    // Turns every tile to its place in the solution but the tiles named.
    static void homeAllBut(const gPipes& game, const std::set<int>& away) {
        for (level::bTile* t : game.tiles()) {
            auto* b = static_cast<bButton*>(t);
            // At least one tile has to stay out of place if play is to go on: with the last one
            // home the board is won and takes no more turns.
            if (away.count(t->cell()) == 0) {
                // A failed ASSERT leaves only this helper, not the test that called it, so a test
                // that depends on the result checks the state again afterwards.
                ASSERT_TRUE(game_testing::clickUntil([b] { return b->code(); }, b,
                                                     game.pipesBoard().solutionValue(t->cell())));
            }
        }
    }
    // Every tile shows its code, lit or plain as it says, and the count counts the lit ones.
    int expectLitAndCounted(const gPipes& game) const {
        int lit = 0;
        for (level::bTile* t : game.tiles()) {
            auto* b = static_cast<bButton*>(t);
            EXPECT_TRUE(samePicture(b->icon(), shownPicture(game, b))) << t->cell();
            lit += b->lit() ? 1 : 0;
        }
        // The label has to agree with the tiles' own flags: 37 lit tiles read 37 / 100.
        EXPECT_EQ(game.joinedCount()->text(), QStringLiteral("%1 / 100").arg(lit));
        return lit;
    }

    GameWorld world;
};

// Side by side on the board, or the same tile.
bool touching(int a, int b) {
    // Cells 9 and 10 follow each other in number but do not touch: one row and nine columns apart
    // make 10. Cells 12 and 22 make 1 and do.
    return std::abs(a / 10 - b / 10) + std::abs(a % 10 - b % 10) <= 1;
}

// How far apart two pictures of one size are: the mean difference of their colour
// channels, 0 to 255.
double difference(const Icon& a, const Icon& b) {
    // Both pictures must exist and share one size, as the loop runs over the first and reads the
    // same points of the second.
    const QImage one = a->toImage(), other = b->toImage();
    double sum = 0;
    for (int y = 0; y < one.height(); ++y)
        for (int x = 0; x < one.width(); ++x) {
            const QRgb p = one.pixel(x, y), q = other.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q));
        }
    // Three channels for each pixel: if every channel is off by 6 over half the picture, the mean
    // is 3.
    return sum / (3.0 * one.width() * one.height());
}

TEST_F(PipesGameTest, TenByTenTilesOf49PixelsEachShowingItsCode) {
    const services::AppService& s = *world.service;
    // Two worlds' skins: the pictures come from the level's own.
    for (int id : {1, 80}) {
        SCOPED_TRACE(id);
        auto game = playing(id);
        // Ten tiles of 49 pixels make the 490 of each side.
        EXPECT_EQ(game->board()->geometry(), QRect(s.x0 + 383, s.y0 + 64, 490, 490));
        EXPECT_EQ(game->board()->objectName(), QStringLiteral("board"));
        ASSERT_EQ(game->tiles().size(), 100u);
        // Cell 12 tells rows from columns: row 1, column 2 belongs at x 98, y 49, and mixing the
        // two up would give 49, 98.
        for (int cell : {0, 1, 12, 99}) {
            bButton* b = game->button(cell / 10, cell % 10);
            EXPECT_EQ(b->parentWidget(), game->board());
            EXPECT_EQ(b->geometry(), QRect(cell % 10 * 49, cell / 10 * 49, 49, 49)) << cell;
        }
        for (level::bTile* t : game->tiles()) {
            auto* b = static_cast<bButton*>(t);
            EXPECT_TRUE(samePicture(b->icon(), shownPicture(*game, b))) << t->cell();
            EXPECT_EQ(b->borderColour(), colours::black) << t->cell();
        }
        // A 48 pixel picture and its line.
        EXPECT_EQ(game->tile(0)->icon()->deviceIndependentSize().toSize(), QSize(48, 48));
    }
}

TEST_F(PipesGameTest, TheLeftButtonTurnsTheTileUnderItClockwiseAndTheRightOneBack) {
    auto game = playing();
    bButton* tile = turnable(*game);
    ASSERT_NE(tile, nullptr);
    const int start = tile->code();
    // The codes of the whole board. Only the entry of the turned tile is updated, so each check
    // also shows that the other 99 tiles kept theirs.
    std::vector<int> expected = game_testing::shownCodes(*game);
    const auto shows = [&](int code) {
        expected[static_cast<size_t>(tile->cell())] = code;
        EXPECT_EQ(game_testing::shownCodes(*game), expected);
        EXPECT_TRUE(samePicture(tile->icon(), codePicture(*game, code, tile->lit())));
    };
    click(tile, Qt::LeftButton);
    shows(Turning::clockwise(start));
    click(tile, Qt::RightButton);
    shows(start);
    // Pressed again from the starting code, so the right button is seen to turn by itself and not
    // merely to undo the left one.
    click(tile, Qt::RightButton);
    shows(Turning::turn(start, "RIGHT"));
    // The middle button is no move.
    click(tile, Qt::MiddleButton);
    shows(Turning::turn(start, "RIGHT"));
}

TEST_F(PipesGameTest, ABonusShowsOnItsTileUntilCollectedOrGone) {
    auto game = playing();
    const int coin = 3, multi = 57;
    // Placed straight into the session, so the test chooses the tiles and need not wait for a
    // bonus to turn up.
    game->tileSession().placeBonus(coin, Bonus::Coin);
    game->tileSession().placeBonus(multi, Bonus::Multi);
    EXPECT_TRUE(samePicture(game->tile(coin)->icon(), bonusPicture(*game, Bonus::Coin)));
    EXPECT_TRUE(samePicture(game->tile(multi)->icon(), bonusPicture(*game, Bonus::Multi)));

    // The middle button takes nothing; the right one collects without turning.
    bButton* tile = at(*game, coin);
    const int code = tile->code();
    click(tile, Qt::MiddleButton);
    EXPECT_TRUE(samePicture(tile->icon(), bonusPicture(*game, Bonus::Coin)));
    click(tile, Qt::RightButton);
    EXPECT_EQ(tile->code(), code);
    EXPECT_TRUE(samePicture(tile->icon(), shownPicture(*game, tile)));
    EXPECT_EQ(game->scoreValue()->text(), QStringLiteral("15"));

    // Long enough for the second bonus to lapse uncollected. It pays nothing: the score stays at
    // the 15 that stood after the coin.
    game_testing::passTicks(*game, play::TileSession::expiryTicks);
    EXPECT_TRUE(samePicture(game->tile(multi)->icon(), shownPicture(*game, at(*game, multi))));
    EXPECT_EQ(game->scoreValue()->text(), QStringLiteral("15"));
}

TEST_F(PipesGameTest, ADisturbedTileIsFramedAmberUntilItsNextPress) {
    // Level 70 is one of the hard ones.
    auto game = playing(70);
    // Stops at the delay of the first disturbance, which is why a single amber tile is expected
    // below.
    game_testing::passTicks(*game, play::BonusTimetable::firstDelay(play::Event::Disturbance));
    std::vector<bButton*> amber;
    for (level::bTile* t : game->tiles())
        if (t->borderColour() == colours::amber)
            amber.push_back(static_cast<bButton*>(t));
        else
            EXPECT_EQ(t->borderColour(), colours::black) << t->cell();
    ASSERT_EQ(amber.size(), 1u);
    // A bonus may happen to lie on the disturbed tile and would hide its pipe, so the pipe's
    // picture is compared only when there is none.
    if (game->tileSession().bonus(amber[0]->cell()) == Bonus::None) {
        EXPECT_TRUE(samePicture(amber[0]->icon(), shownPicture(*game, amber[0])));
    }
    // Whether this press turns the tile or collects a bonus from it, the amber frame has to go.
    click(amber[0]);
    EXPECT_EQ(amber[0]->borderColour(), colours::black);
}

TEST_F(PipesGameTest, AHintTurnsOneTileHomeAndFramesItGreen) {
    world.set("hints", "1");
    auto game = playing();
    const std::vector<int> wrongBefore = wrongCells(*game);
    click(game->hintSlot(1));
    EXPECT_EQ(game->hintTokens(), 2);
    const std::vector<int> wrongAfter = wrongCells(*game);
    // Exactly one wrong cell fewer. The sizes alone would also allow two tiles put right and one
    // spoiled, which the count of green frames at the end rules out.
    ASSERT_EQ(wrongAfter.size() + 1, wrongBefore.size());
    int green = 0;
    for (level::bTile* t : game->tiles()) {
        // Wrong before and no longer wrong: with 3, 8 and 20 before and 3 and 20 after, cell 8 is
        // the fixed one and must be green.
        const bool fixed = std::count(wrongAfter.begin(), wrongAfter.end(), t->cell()) == 0 &&
                           std::count(wrongBefore.begin(), wrongBefore.end(), t->cell()) == 1;
        EXPECT_EQ(t->borderColour(), fixed ? colours::green : colours::black) << t->cell();
        green += fixed ? 1 : 0;
    }
    EXPECT_EQ(green, 1);
}

TEST_F(PipesGameTest, AWonBoardIsFramedGreenTakesNoMoreTurnsAndMakesWayForTheResult) {
    auto game = playing();
    ASSERT_TRUE(game_testing::playPipes(*game));
    // The game is not Finished yet, so the solved board is still on show and its frames can be
    // read; the panel is looked for after playOut.
    ASSERT_EQ(game->phase(), Phase::Ending);
    // The solution shows in its plain look, uncounted, though every tile is joined.
    for (level::bTile* t : game->tiles()) {
        EXPECT_EQ(t->borderColour(), colours::green) << t->cell();
        auto* b = static_cast<bButton*>(t);
        EXPECT_FALSE(b->lit()) << t->cell();
        EXPECT_TRUE(samePicture(b->icon(), codePicture(*game, b->code()))) << t->cell();
    }
    EXPECT_TRUE(game->joinedCount()->isHidden());
    // Every tile is in its place now, so wrong ones cannot be asked for. The tile must still be
    // one that a turn would change, or the unchanged codes below would prove nothing.
    bButton* tile = turnable(*game, false);
    ASSERT_NE(tile, nullptr);
    const std::vector<int> shown = game_testing::shownCodes(*game);
    click(tile);
    click(tile, Qt::RightButton);
    EXPECT_EQ(game_testing::shownCodes(*game), shown);
    // The result goes where the level puts it, as for the other games.
    game_testing::playOut(*game);
    ASSERT_NE(game->endPanel(), nullptr);
    const services::AppService& s = *world.service;
    EXPECT_EQ(game->endPanel()->pos(),
              QPoint(s.x0 + game->level().gridX - 2, s.y0 + game->level().gridY - 2));
    EXPECT_TRUE(game->board()->isHidden());
}

TEST_F(PipesGameTest, AReviewShowsTheSolvedBoardAndTakesNoPresses) {
    auto lvl = world.level(1);
    // Marks the level as won before the screen is built, which opens it as a review. The playing
    // helper would not do here, as it expects the Playing phase.
    lvl->gameStates.insert(QStringLiteral("2"), QStringLiteral("1"));
    auto game = build(lvl);
    ASSERT_EQ(game->phase(), Phase::Review);
    EXPECT_FALSE(game->board()->isHidden());
    const auto solution = lvl->pipesGrid();
    for (level::bTile* t : game->tiles()) {
        auto* b = static_cast<bButton*>(t);
        // The stored grid is indexed by row and then by column, so cell 37 is nodes[3][7].
        EXPECT_EQ(b->code(), solution->nodes[t->cell() / 10][t->cell() % 10].value) << t->cell();
        EXPECT_TRUE(samePicture(b->icon(), codePicture(*game, b->code()))) << t->cell();
        EXPECT_EQ(b->borderColour(), colours::black);
        // With no listener on the tile, a press on it has nobody to report to.
        EXPECT_EQ(b->listener(), nullptr);
    }
}

TEST_F(PipesGameTest, TheDesignModeSavesTheBoardAndSaysSo) {
    world.service->mode = play::Mode::BoardDesign;
    auto game = playing();
    // The stored board, every tile in its place.
    EXPECT_TRUE(wrongCells(*game).empty());
    bButton* tile = game->button(0, 0);
    const int start = tile->code();
    click(tile);
    EXPECT_EQ(tile->code(), Turning::clockwise(start));
    click(tile, Qt::RightButton);
    // In this mode the right button does not turn the tile back: it moves on to the next shape,
    // starting from the code the left click has just turned.
    EXPECT_EQ(tile->code(), Turning::nextShape(Turning::clockwise(start)));
    EXPECT_TRUE(samePicture(tile->icon(), codePicture(*game, tile->code())));

    // Keeps the text as stored ahead of the save. Matching the session's board afterwards would
    // not be enough, as that could also hold if nothing had changed; the text must differ from
    // this one too.
    const QString before = world.level(1)->pipSolution;
    ASSERT_NE(game->saveButton(), nullptr);
    click(game->saveButton());
    EXPECT_EQ(world.level(1)->pipSolution, game->tileSession().board().toCsv());
    EXPECT_NE(world.level(1)->pipSolution, before);
    EXPECT_EQ(game->saveButton()->textColor(), world.service->green);
    auto* dialog = game->findChild<items::gDialog*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->isHidden());
    EXPECT_EQ(dialog->message()->text(), QStringLiteral("Saved !"));
    // Saving does not end the session, so the design can go on.
    EXPECT_EQ(game->phase(), Phase::Playing);
}

TEST_F(PipesGameTest, JoinedTilesAreLitAndCountedAndFollowEveryTurn) {
    // Uses build and not playing, so that the count can be seen to exist but stay hidden until the
    // countdown is over.
    auto game = build(world.level(1));
    // The count comes with the board.
    ASSERT_NE(game->joinedCount(), nullptr);
    EXPECT_TRUE(game->joinedCount()->isHidden());
    game_testing::countDown(*game);
    EXPECT_FALSE(game->joinedCount()->isHidden());
    const services::AppService& s = *world.service;
    EXPECT_EQ(game->joinedCount()->geometry(), QRect(s.x0 + 125, s.y0 + 287, 230, 37));
    const QString words = s.getText(QStringLiteral("menu.joined"));
    int captions = 0;
    // The caption is sought by its text among all labels of the screen. Counting the matches
    // catches a missing caption as well as a doubled one.
    for (const items::gLabel* label : game->findChildren<items::gLabel*>())
        if (label->text() == words) {
            EXPECT_FALSE(label->isHidden());
            ++captions;
        }
    EXPECT_EQ(captions, 1);

    // Two tiles away from their places, far apart: every tile that touches neither is
    // joined, and neither of them is.
    const std::vector<int> wrong = wrongCells(*game);
    ASSERT_GE(wrong.size(), 2u);
    const int x = wrong.front();
    int y = -1;
    // Takes the first wrong cell more than two steps from x. At two steps one tile could touch
    // both: 12 and 14 share 13, while 12 and 15 share none.
    for (int cell : wrong)
        if (y < 0 && std::abs(cell / 10 - x / 10) + std::abs(cell % 10 - x % 10) > 2)
            y = cell;
    ASSERT_GE(y, 0);
    homeAllBut(*game, {x, y});
    ASSERT_EQ(game->phase(), Phase::Playing);
    for (level::bTile* t : game->tiles()) {
        const bool lit = static_cast<bButton*>(t)->lit();
        // The neighbours of x and y fit neither branch and are left unchecked, since a wrong tile
        // may or may not keep the one beside it dark.
        if (t->cell() == x || t->cell() == y) {
            EXPECT_FALSE(lit) << t->cell();
        } else if (!touching(t->cell(), x) && !touching(t->cell(), y)) {
            EXPECT_TRUE(lit) << t->cell();
        }
    }
    const int before = expectLitAndCounted(*game);
    // Both x and y are dark, so at most 98 tiles can be lit.
    EXPECT_LT(before, 99);

    // One tile home lights it and the neighbours it was keeping dark.
    bButton* tile = at(*game, x);
    ASSERT_TRUE(game_testing::clickUntil([tile] { return tile->code(); }, tile,
                                         game->pipesBoard().solutionValue(x)));
    // The other wrong tile is more than two steps from x, so it touches none of these tiles and
    // each of them has to be lit now.
    for (level::bTile* t : game->tiles())
        if (touching(t->cell(), x)) {
            EXPECT_TRUE(static_cast<bButton*>(t)->lit()) << t->cell();
        }
    EXPECT_FALSE(at(*game, y)->lit());
    const int home = expectLitAndCounted(*game);
    EXPECT_GT(home, before);
    // And a turn away puts it out again.
    click(tile);
    EXPECT_FALSE(tile->lit());
    // The helper compares the label with the tiles once more, so the lights and the number have to
    // fall together.
    EXPECT_LT(expectLitAndCounted(*game), home);
}

TEST_F(PipesGameTest, NothingIsLitWithTheSettingOffInAReviewOrOutsidePlay) {
    for (const auto& c : game_testing::noAidsCases) {
        SCOPED_TRACE(c.what);
        // The world lives through the whole loop, so every case sets both the option and the mode
        // and takes over neither from the case before.
        world.set("mistakes", QLatin1String(c.mistakes));
        world.service->mode = c.mode;
        auto lvl = world.level(1);
        if (c.wonBefore)
            lvl->gameStates.insert(QStringLiteral("2"), QStringLiteral("1"));
        // Uses build, because a level won before opens as a review and would fail the phase check
        // in playing.
        auto game = build(lvl);
        game_testing::countDown(*game);
        // Played all but home, or shown as stored: most tiles are joined.
        if (c.mode == play::Mode::Play && !c.wonBefore)
            homeAllBut(*game, {wrongCells(*game).front()});
        for (level::bTile* t : game->tiles()) {
            auto* b = static_cast<bButton*>(t);
            EXPECT_FALSE(b->lit()) << t->cell();
            EXPECT_TRUE(samePicture(b->icon(), codePicture(*game, b->code()))) << t->cell();
        }
        // Here the count is not made at all, unlike on a won board, where it exists and is hidden.
        EXPECT_EQ(game->joinedCount(), nullptr);
    }
}

TEST_F(PipesGameTest, EveryWorldLightsItsJoinedTilesInItsOwnLook) {
    // The first level of each world, its top half turned home: even a lit dead end, whose
    // stream runs down one arm only, stands apart from its plain look.
    for (int id = 1; id <= 71; id += 10) {
        SCOPED_TRACE(id);
        auto game = playing(id);
        std::set<int> bottom;
        // Rows 5 to 9 are named as away and so stay as they were dealt.
        for (int cell = 50; cell < 100; ++cell)
            bottom.insert(cell);
        homeAllBut(*game, bottom);
        // Rows 0 to 3 touch only tiles that were turned home, so their 40 tiles should be joined
        // and the bound is passed with room to spare. It also makes sure that the comparison below
        // has lit tiles to look at.
        ASSERT_GT(expectLitAndCounted(*game), 30);
        for (level::bTile* t : game->tiles()) {
            auto* b = static_cast<bButton*>(t);
            if (b->lit()) {
                // The plain picture has the same code and skin, so the pipe and its direction are
                // equal and only the light can make the difference.
                EXPECT_GT(difference(b->icon(), codePicture(*game, b->code())), 4.0) << t->cell();
            }
        }
        testing_support::keepShot(game.get(), QStringLiteral("pipes-joined-level%1").arg(id));
    }
}

} // namespace
