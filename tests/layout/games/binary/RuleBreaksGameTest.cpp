// The rule breaks a player who has mistakes shown sees on the binary board: marked from
// the move that makes them to the move that mends them, drawn beside the digits, and never
// outside play. Set CM_GAME_SHOTS to a folder to keep the pictures for review.

#include "layout/games/GameTestSupport.h"
#include "layout/games/binary/gRuleBreaks.h"
#include "rules/binary/BinaryBoard.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {

using binary::bButton;
using binary::gBinary;
using binary::gRuleBreaks;
using binary::RuleBreaks;
using game_testing::GameWorld;
using Phase = level::gGame::Phase;
using Stretch = RuleBreaks::Stretch;

// What the marks paint, without the board beneath them.
QImage marksDrawn(gRuleBreaks& marks) {
    QImage image(marks.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    marks.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

// The strongest paint of the marks over a part of a tile, 0 (none) to 255.
int strongestIn(const QImage& drawn, const QRect& area) {
    int strongest = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            strongest = std::max(strongest, qAlpha(drawn.pixel(x, y)));
    return strongest;
}

// Where a tile's digit is: the middle half of the tile.
QRect digitArea(const bButton* tile) {
    const QRect g = tile->geometry();
    return QRect(g.x() + g.width() / 4, g.y() + g.height() / 4, g.width() / 2, g.height() / 2);
}

void setTo(bButton* tile, int value) {
    ASSERT_TRUE(game_testing::clickUntil([tile] { return tile->value(); }, tile, value));
}

class RuleBreaksGameTest : public ::testing::Test {
protected:
    std::unique_ptr<gBinary> playing(int id = 1) {
        auto game = std::make_unique<gBinary>(*world.service, world.level(id));
        game_testing::countDown(*game);
        EXPECT_EQ(game->phase(), Phase::Playing);
        return game;
    }

    GameWorld world;
};

TEST_F(RuleBreaksGameTest, AMoveThatBreaksARuleIsMarkedUntilTheMoveThatMendsIt) {
    const struct {
        const char* what;
        int row;
        int col;
        int breaking;
        std::vector<Stretch> runs;
        std::vector<Stretch> crowded;
    } cases[] = {
        // Level 1 starts "-1,-1,0,0,1" in row 1 and "0,-1,0" down column 0; row 0 holds
        // four 0s of eight.
        {"three 0s in a row", 1, 1, 0, {{true, 1, 1, 3, 0}}, {}},
        {"three 0s down a column", 1, 0, 0, {{false, 0, 0, 2, 0}}, {}},
        {"five 0s in a row of eight", 0, 2, 0, {}, {{true, 0, 0, 7, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto game = playing();
        gRuleBreaks* marks = game->ruleBreaks();
        ASSERT_NE(marks, nullptr);
        EXPECT_TRUE(marks->breaks().none()) << "the level's givens break nothing";
        EXPECT_EQ(strongestIn(marksDrawn(*marks), marks->rect()), 0);

        bButton* cell = game->button(c.row, c.col);
        setTo(cell, c.breaking);
        EXPECT_EQ(marks->breaks().runs(), c.runs);
        EXPECT_EQ(marks->breaks().crowded(), c.crowded);
        const QImage drawn = marksDrawn(*marks);
        for (const Stretch& run : c.runs)
            for (int i = run.first; i <= run.last; ++i) {
                const bButton* tile =
                    run.inRow ? game->button(run.line, i) : game->button(i, run.line);
                const QRect g = tile->geometry();
                // Along the tile's bottom (left in a column), never over its digit.
                const QRect edge =
                    run.inRow ? QRect(g.x(), g.bottom() - g.height() / 4, g.width(), g.height() / 4)
                              : QRect(g.x(), g.y(), g.width() / 4, g.height());
                EXPECT_GT(strongestIn(drawn, edge), 200) << i;
                EXPECT_EQ(strongestIn(drawn, digitArea(tile)), 0) << i;
            }
        for (const Stretch& line : c.crowded)
            for (int i = 0; i <= line.last; ++i) {
                const bButton* tile =
                    line.inRow ? game->button(line.line, i) : game->button(i, line.line);
                // A faint band over the digits, a firm edge in the gaps around them.
                const int over = strongestIn(drawn, digitArea(tile));
                EXPECT_GT(over, 0) << i;
                EXPECT_LT(over, 80) << i;
                const QRect g = tile->geometry();
                EXPECT_GT(strongestIn(drawn, QRect(g.x(), g.y() - 2, g.width(), 2)), 150) << i;
            }

        setTo(cell, 1 - c.breaking);
        EXPECT_TRUE(marks->breaks().none());
        EXPECT_EQ(strongestIn(marksDrawn(*marks), marks->rect()), 0);
    }
}

TEST_F(RuleBreaksGameTest, EveryWorldsBoardShowsItsMarksBesideTheDigits) {
    // The first level of each world: eight skins, four board sizes.
    for (int id = 1; id <= 71; id += 10) {
        SCOPED_TRACE(id);
        auto game = playing(id);
        // The free cells of one row all set to one digit: the first row and digit that
        // break both rules.
        gRuleBreaks* marks = game->ruleBreaks();
        const int n = game->level().cols;
        const auto fill = [&](int row, int value) {
            for (int c = 0; c < n; ++c)
                if (!game->button(row, c)->given())
                    setTo(game->button(row, c), value);
        };
        bool both = false;
        for (int row = 0; row < n && !both; ++row)
            for (int digit : {0, 1}) {
                fill(row, digit);
                both = !marks->breaks().runs().empty() && !marks->breaks().crowded().empty();
                if (both)
                    break;
                fill(row, -1);
            }
        ASSERT_TRUE(both);
        const QImage drawn = marksDrawn(*marks);
        for (const Stretch& run : marks->breaks().runs())
            for (int i = run.first; i <= run.last; ++i) {
                const bButton* tile =
                    run.inRow ? game->button(run.line, i) : game->button(i, run.line);
                // Only the band of the crowded row lies over a digit, faintly.
                EXPECT_LT(strongestIn(drawn, digitArea(tile)), 80) << i;
            }
        testing_support::keepShot(game.get(), QStringLiteral("binary-breaks-level%1").arg(id));
    }
}

TEST_F(RuleBreaksGameTest, OnceTheGameEndsTheSolutionShowsUnmarked) {
    auto game = playing();
    setTo(game->button(1, 1), 0);
    gRuleBreaks* marks = game->ruleBreaks();
    ASSERT_FALSE(marks->breaks().none());
    game_testing::passTicks(*game, static_cast<int>(gBinary::timeLimit));
    ASSERT_EQ(game->phase(), Phase::Ending);
    EXPECT_TRUE(marks->breaks().none());
    EXPECT_EQ(strongestIn(marksDrawn(*marks), marks->rect()), 0);
}

TEST_F(RuleBreaksGameTest, NothingIsMarkedWithTheSettingOffInAReviewOrOutsidePlay) {
    for (const auto& c : game_testing::noAidsCases) {
        SCOPED_TRACE(c.what);
        world.set("mistakes", QLatin1String(c.mistakes));
        world.service->mode = c.mode;
        auto lvl = world.level(1);
        if (c.wonBefore)
            lvl->gameStates.insert(QStringLiteral("1"), QStringLiteral("1"));
        gBinary game(*world.service, lvl);
        game_testing::countDown(game);
        EXPECT_EQ(game.ruleBreaks(), nullptr);
        EXPECT_EQ(game.findChild<gRuleBreaks*>(), nullptr);
    }
}

} // namespace
