// The binary puzzle's screen: its board at every size, what its tiles show and how a
// click reaches the cell under it. The puzzle's rules are tested beneath the screen.

#include "layout/games/GameTestSupport.h"
#include "layout/games/level/BonusLooks.h"
#include "layout/items/gDialog.h"
#include "layout/items/gTextZone.h"
#include "rules/binary/BinaryBoard.h"
#include "rules/board/BoardList.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {

using binary::bButton;
using binary::gBinary;
using game_testing::click;
using game_testing::GameWorld;
using play::Bonus;
using Icon = std::optional<QPixmap>;
using Phase = level::gGame::Phase;
namespace colours = level::tileColours;

// Both pictures must exist, so two missing icons never count as a match. The pixmaps are turned
// into images because a QPixmap has no comparison of its pixels, while QImage compares them
// exactly.
bool samePicture(const Icon& shown, const Icon& expected) {
    return shown && expected && !expected->isNull() && shown->toImage() == expected->toImage();
}

// Each test builds a real screen over its own world, changes it by clicks, ticks or the tile
// session, then compares the tiles with pictures loaded and scaled here by the same rule. A screen
// is a local of its test, so it is destroyed before the world whose service it was built on.
class BinaryGameTest : public ::testing::Test {
protected:
    // Leaves the countdown unplayed, which suits the tests of layout and review. A test that
    // clicks or passes ticks goes through playing() instead.
    std::unique_ptr<gBinary> build(const std::shared_ptr<level::gLevel>& lvl) {
        return std::make_unique<gBinary>(*world.service, lvl);
    }
    // The screen with its countdown handed in: play runs.
    std::unique_ptr<gBinary> playing(int id = 1) {
        auto game = build(world.level(id));
        game_testing::countDown(*game);
        // An EXPECT, since the ASSERT macros return without a value and cannot stand in a function
        // that returns one.
        EXPECT_EQ(game->phase(), Phase::Playing);
        return game;
    }
    // A board of n columns draws its 60 pixel pictures n x 90 / 730 times smaller.
    static double tileScale(const gBinary& game) { return 730.0 / (game.level().cols * 90); }
    // A picture of the game's skin as its tiles draw it.
    Icon skinPicture(const gBinary& game, const QString& name) const {
        // The scale must be the one the tiles use, because samePicture compares pixel by pixel and
        // a slightly different size would fail.
        return services::AppService::scaleIcon(
            world.service->images.getSkinIcon(game.level().skin, name), tileScale(game));
    }
    // Bonus pictures come from the common icons and not from the level's skin, but shrink by the
    // same factor.
    Icon bonusPicture(const gBinary& game, Bonus b) const {
        return services::AppService::scaleIcon(
            world.service->images.getIcon(level::BonusLooks::picture(b)), tileScale(game));
    }
    // What a tile without a bonus must show for the value it shows.
    Icon cellPicture(const gBinary& game, const bButton* b) const {
        // The value is the picture's name: a free 1 shows "1", a given 1 shows "1_" and an empty
        // cell shows "-1".
        const QString v = QString::number(b->value());
        return skinPicture(game, b->given() ? v + QStringLiteral("_") : v);
    }
    // Returns cell indexes in the order of the tiles, so callers can take the first, second or
    // last match. The cast is unchecked and relies on every tile of this screen being a bButton.
    static std::vector<int> cellsWhere(const gBinary& game,
                                       const std::function<bool(bButton*)>& test) {
        std::vector<int> found;
        for (level::bTile* t : game.tiles())
            if (test(static_cast<bButton*>(t)))
                found.push_back(t->cell());
        return found;
    }
    static bButton* at(const gBinary& game, int cell) {
        return static_cast<bButton*>(game.tile(cell));
    }

    GameWorld world;
};

TEST_F(BinaryGameTest, TheBoardAndItsTilesShrinkAsTheBoardGrows) {
    // The tile is the whole part of 60 times the scale: 10 columns give 60 x 730 / 900 = 48.7, so
    // 48. The side is n x (tile + 4), here 10 x 52 = 520.
    const struct {
        int id;
        int n;
        int tile;
        int side;
    } cases[] = {{1, 8, 60, 512}, {21, 10, 48, 520}, {41, 12, 40, 528}, {61, 14, 34, 532}};
    const services::AppService& s = *world.service;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        auto lvl = world.level(c.id);
        ASSERT_EQ(lvl->rows, c.n);
        auto game = build(lvl);
        EXPECT_EQ(game->tileSide(), c.tile);
        EXPECT_EQ(game->board()->geometry(),
                  QRect(s.x0 + lvl->gridX, s.y0 + lvl->gridY, c.side, c.side));
        EXPECT_EQ(game->board()->objectName(), QStringLiteral("board"));
        ASSERT_EQ(game->tiles().size(), static_cast<size_t>(c.n * c.n));
        // Tiles stand 4 pixels apart with a margin of 2 around them. With 8 columns the last tile
        // starts at 2 + 7 x 64 = 450 and ends at 510, leaving 2 of the 512.
        const int step = c.tile + 4;
        // The first cell, its right neighbour, row 1 column 2 and the last corner: a mix-up of
        // rows and columns would show at n + 2.
        for (int cell : {0, 1, c.n + 2, c.n * c.n - 1}) {
            bButton* b = game->button(cell / c.n, cell % c.n);
            EXPECT_EQ(b->parentWidget(), game->board());
            EXPECT_EQ(b->geometry(),
                      QRect(2 + cell % c.n * step, 2 + cell / c.n * step, c.tile, c.tile))
                << cell;
        }
        EXPECT_TRUE(game->board()->rect().contains(game->button(c.n - 1, c.n - 1)->geometry()));
        // The pictures, a bonus's too, are scaled to the tile.
        const auto size = [](const level::bTile* t) {
            // The size is taken in device independent pixels, so the screen's pixel ratio doesn't
            // matter. A tile without an icon gives an invalid size, which fails the comparison.
            return t->icon() ? t->icon()->deviceIndependentSize().toSize() : QSize();
        };
        EXPECT_EQ(size(game->tile(0)), QSize(c.tile, c.tile));
        game->tileSession().placeBonus(1, Bonus::Coin);
        EXPECT_EQ(size(game->tile(1)), QSize(c.tile, c.tile));
    }
}

TEST_F(BinaryGameTest, GivenCellsShowTheirOwnPicturesAndFreeOnesTheirValue) {
    auto game = playing();
    // The test means something only while the two looks differ.
    for (const char* v : {"0", "1"})
        ASSERT_NE(skinPicture(*game, v)->toImage(),
                  skinPicture(*game, QLatin1String(v) + QStringLiteral("_"))->toImage());
    // Without both given and empty cells on the board, the loop below would pass without having
    // looked at every look.
    ASSERT_FALSE(cellsWhere(*game, [](bButton* b) { return b->given(); }).empty());
    ASSERT_FALSE(cellsWhere(*game, [](bButton* b) { return b->value() == -1; }).empty());
    for (level::bTile* t : game->tiles()) {
        auto* b = static_cast<bButton*>(t);
        EXPECT_TRUE(samePicture(b->icon(), cellPicture(*game, b))) << "cell " << t->cell();
        EXPECT_EQ(b->borderColour(), colours::black) << "cell " << t->cell();
    }
}

TEST_F(BinaryGameTest, AClickCyclesTheCellUnderItAndNoOther) {
    auto game = playing();
    const std::vector<int> freeEmpty =
        cellsWhere(*game, [](bButton* b) { return !b->given() && b->value() == -1; });
    ASSERT_GE(freeEmpty.size(), 2u);
    // The second free cell rather than the first, so a click that always landed on the first free
    // cell would be noticed.
    bButton* cell = at(*game, freeEmpty[1]);
    // The whole board is kept and only the clicked entry is updated, so each comparison also
    // proves that the other cells stayed as they were.
    std::vector<int> expected = game_testing::shownCells(*game);
    // Any button is a move in this game.
    const struct {
        // From empty, the presses go -1, 0, 1 and back to -1, with the right button in the middle
        // taking the same next step as the left.
        Qt::MouseButton button;
        int value;
    } steps[] = {{Qt::LeftButton, 0}, {Qt::RightButton, 1}, {Qt::LeftButton, -1}};
    for (const auto& step : steps) {
        click(cell, step.button);
        expected[static_cast<size_t>(cell->cell())] = step.value;
        EXPECT_EQ(game_testing::shownCells(*game), expected);
        EXPECT_TRUE(samePicture(cell->icon(), skinPicture(*game, QString::number(step.value))));
    }

    const std::vector<int> given = cellsWhere(*game, [](bButton* b) { return b->given(); });
    ASSERT_FALSE(given.empty());
    bButton* fixed = at(*game, given.back());
    // Taken before the click, so that a redrawn picture is caught even when the value stays the
    // same.
    const QImage before = fixed->icon()->toImage();
    click(fixed);
    EXPECT_EQ(game_testing::shownCells(*game), expected);
    EXPECT_EQ(fixed->icon()->toImage(), before);
    EXPECT_EQ(game->phase(), Phase::Playing);
}

TEST_F(BinaryGameTest, ABonusShowsOnItsTileUntilCollectedOrGone) {
    auto game = playing();
    const int coin = 2, time = 4, multi = 8, hint = 20;
    const struct {
        int cell;
        Bonus bonus;
    } placed[] = {
        {coin, Bonus::Coin}, {time, Bonus::Time}, {multi, Bonus::Multi}, {hint, Bonus::Hint}};
    for (const auto& p : placed) {
        // Placed through the session and not the widget, so the check covers the way from the
        // rules to the tile's icon.
        game->tileSession().placeBonus(p.cell, p.bonus);
        EXPECT_TRUE(samePicture(game->tile(p.cell)->icon(), bonusPicture(*game, p.bonus)))
            << static_cast<int>(p.bonus);
    }
    // The click takes the coin instead of changing the cell.
    bButton* tile = at(*game, coin);
    const int value = tile->value();
    click(tile);
    EXPECT_EQ(tile->value(), value);
    EXPECT_TRUE(samePicture(tile->icon(), cellPicture(*game, tile)));
    EXPECT_EQ(game->scoreValue()->text(), QStringLiteral("15"));

    // The others go by themselves after three ticks.
    game_testing::passTicks(*game, 2);
    // The tick before the last: without this check, a bonus that vanished too early would go
    // unnoticed.
    EXPECT_TRUE(samePicture(game->tile(multi)->icon(), bonusPicture(*game, Bonus::Multi)));
    game_testing::passTicks(*game, 1);
    for (int cell : {time, multi, hint})
        EXPECT_TRUE(samePicture(game->tile(cell)->icon(), cellPicture(*game, at(*game, cell))))
            << "cell " << cell;
    // The score still stands at the coin's 15, so bonuses that run out pay nothing.
    EXPECT_EQ(game->scoreValue()->text(), QStringLiteral("15"));
}

TEST_F(BinaryGameTest, ADisturbedCellIsFramedAmberUntilItsNextPress) {
    // Level 60 is one of the hard ones: its board is disturbed now and then.
    auto game = playing(60);
    // The wait below is only meaningful if the disturbance is already scheduled when play starts.
    ASSERT_TRUE(game->tileSession().scheduleRunning(play::Event::Disturbance));
    const std::vector<int> before = game_testing::shownCells(*game);
    // Exactly the first delay is passed, so one disturbance has struck and the single amber frame
    // below can be expected.
    game_testing::passTicks(*game, play::BonusTimetable::firstDelay(play::Event::Disturbance));
    const std::vector<int> amber =
        cellsWhere(*game, [](bButton* b) { return b->borderColour() == colours::amber; });
    ASSERT_EQ(amber.size(), 1u);
    bButton* struck = at(*game, amber[0]);
    // A disturbance may only touch a free cell; a changed given would alter the puzzle itself.
    EXPECT_FALSE(struck->given());
    // Whatever it holds now, the tile shows it.
    if (game->tileSession().bonus(struck->cell()) == Bonus::None) {
        EXPECT_TRUE(samePicture(struck->icon(), cellPicture(*game, struck)));
    }
    for (int cell = 0; cell < static_cast<int>(before.size()); ++cell)
        if (cell != struck->cell()) {
            EXPECT_EQ(at(*game, cell)->borderColour(), colours::black) << cell;
        }
    click(struck);
    EXPECT_EQ(struck->borderColour(), colours::black);
}

TEST_F(BinaryGameTest, TheEndFramesTheCellsRightOrWrong) {
    // Won: every tile is right.
    {
        // The won game lives in its own block and is gone before the lost one is built.
        auto game = playing();
        ASSERT_TRUE(game_testing::playBinary(*game));
        ASSERT_EQ(game->phase(), Phase::Ending);
        // Looks for tiles that are not green and expects none, which covers givens and played
        // cells alike.
        EXPECT_TRUE(cellsWhere(*game, [](bButton* b) {
                        return b->borderColour() != colours::green;
                    }).empty());
    }
    // Lost on the clock, with one cell right, one wrong and the rest left empty.
    auto game = playing();
    const binary::BinaryBoard& board = game->binaryBoard();
    const std::vector<int> freeEmpty =
        cellsWhere(*game, [](bButton* b) { return !b->given() && b->value() == -1; });
    const int right = freeEmpty[0], wrong = freeEmpty[1];
    bButton* r = at(*game, right);
    bButton* w = at(*game, wrong);
    game_testing::clickUntil([r] { return r->value(); }, r, board.solutionValue(right));
    // Values are 0 or 1, so 1 minus the solution is the wrong digit: a solution of 1 makes the
    // player's cell 0.
    game_testing::clickUntil([w] { return w->value(); }, w, 1 - board.solutionValue(wrong));
    // As many ticks as the time limit run the clock out while the board is still unfinished.
    game_testing::passTicks(*game, static_cast<int>(gBinary::timeLimit));
    ASSERT_EQ(game->phase(), Phase::Ending);
    ASSERT_FALSE(game->victory());
    for (level::bTile* t : game->tiles()) {
        auto* b = static_cast<bButton*>(t);
        const int cell = t->cell();
        // What the player left, not the answer.
        EXPECT_EQ(b->value(), board.value(cell)) << cell;
        EXPECT_TRUE(samePicture(b->icon(), cellPicture(*game, b))) << cell;
        // Givens count as right, and so does the one cell filled correctly. Cells left empty count
        // as wrong, just like the wrong digit.
        const bool isRight = board.given(cell) || cell == right;
        EXPECT_EQ(b->borderColour(), isRight ? colours::green : colours::lightRed) << cell;
    }
    // Wrong differs from right by more than the frame's hue: a light red cross inside.
    const auto crossPixels = [](QWidget* tile) {
        // Counts light red in the upper right quarter only, leaving out 3 pixels at the outer
        // edges so that the frame isn't counted. For a 60 pixel image that is x from 30 to 56 and
        // y from 3 to 29.
        const QImage image = tile->grab().toImage();
        int n = 0;
        for (int y = 3; y < image.height() / 2; ++y)
            for (int x = image.width() / 2; x < image.width() - 3; ++x)
                n += image.pixelColor(x, y) == colours::lightRed ? 1 : 0;
        return n;
    };
    EXPECT_GT(crossPixels(w), 10);
    EXPECT_EQ(crossPixels(r), 0);
    // The tiles take no more moves.
    const std::vector<int> shown = game_testing::shownCells(*game);
    click(w);
    EXPECT_EQ(game_testing::shownCells(*game), shown);
}

TEST_F(BinaryGameTest, AReviewShowsTheSolvedBoardWithItsGivensAndTakesNoPresses) {
    auto lvl = world.level(1);
    // The stored state marks level 1 as already won and must be set before the screen is built, as
    // it makes the screen open in review without a countdown.
    lvl->gameStates.insert(QStringLiteral("1"), QStringLiteral("1"));
    auto game = build(lvl);
    ASSERT_EQ(game->phase(), Phase::Review);
    EXPECT_FALSE(game->board()->isHidden());
    const auto solution = lvl->binarySolutionGrid();
    for (int r = 0; r < lvl->rows; ++r) {
        for (int c = 0; c < lvl->cols; ++c) {
            bButton* b = game->button(r, c);
            EXPECT_EQ(b->value(), solution->nodes[r][c].value);
            // The solution says nothing about which cells were given; that comes from the level's
            // own data, where -1 marks a free cell.
            EXPECT_EQ(b->given(), lvl->binData[r][c] != -1);
            EXPECT_TRUE(samePicture(b->icon(), cellPicture(*game, b)));
            EXPECT_EQ(b->borderColour(), colours::black);
            // With no listener a press has nobody to reach, so a reviewed board cannot change.
            EXPECT_EQ(b->listener(), nullptr);
        }
    }
}

TEST_F(BinaryGameTest, TheDesignModeSavesTheBoardAndSaysSo) {
    EXPECT_EQ(playing()->saveButton(), nullptr); // only when designing boards

    // Set before the next screen is built, since that screen must come up with its save button and
    // without givens.
    world.service->mode = play::Mode::BoardDesign;
    auto game = playing();
    const services::AppService& s = *world.service;
    ASSERT_NE(game->saveButton(), nullptr);
    EXPECT_EQ(game->saveButton()->geometry(), QRect(s.x0 + 148, s.y0 + 220, 190, 45));
    // Nothing is given while designing: every cell shows its plain picture.
    EXPECT_TRUE(cellsWhere(*game, [](bButton* b) { return b->given(); }).empty());
    EXPECT_TRUE(samePicture(game->tile(0)->icon(), cellPicture(*game, at(*game, 0))));
    // One filled and one empty cell, so that single presses show both a value taken away and a
    // value put in.
    const int cleared = 0, set = 2;
    ASSERT_NE(at(*game, cleared)->value(), -1);
    ASSERT_EQ(at(*game, set)->value(), -1);
    click(game->tile(cleared));
    click(game->tile(set));
    EXPECT_EQ(at(*game, cleared)->value(), -1);
    EXPECT_NE(at(*game, set)->value(), -1);

    click(game->saveButton());
    // The level is asked for again after saving, and its data must encode to the same text as the
    // board on the screen, both changed cells included.
    EXPECT_EQ(board::BoardList::encode(world.level(1)->binData),
              game->tileSession().board().toCsv());
    EXPECT_EQ(game->saveButton()->textColor(), s.green);
    auto* dialog = game->findChild<items::gDialog*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->isHidden());
    EXPECT_EQ(dialog->message()->text(), QStringLiteral("Saved !"));
    QWidget* close = testing_support::findByAction(dialog, QStringLiteral("CLOSE"));
    ASSERT_NE(close, nullptr);
    // The dialog is hidden by its close button and not deleted at once, so the pointer can still
    // be asked afterwards.
    click(close);
    EXPECT_TRUE(dialog->isHidden());
    // A design board is never won.
    EXPECT_EQ(game->phase(), Phase::Playing);
}

} // namespace
