// The pixel sizes of the game boards and of the clock bar, as the screens draw them.

#include "layout/items/ClockBar.h"
#include "layout/items/TileGeometry.h"

#include <gtest/gtest.h>

namespace {

using items::ClockBar;
using items::TileGeometry;

TEST(TileGeometry, TilesShrinkAsTheBoardGrows) {
    const struct {
        int dim;
        int tile;
        int side; // with a 4 pixel gap after every tile
    } cases[] = {{8, 60, 512}, {10, 48, 520}, {12, 40, 528}, {14, 34, 532}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dim);
        EXPECT_DOUBLE_EQ(TileGeometry::scaleFor(c.dim), 730.0 / (c.dim * 90));
        EXPECT_EQ(TileGeometry::tileSide(TileGeometry::scaleFor(c.dim)), c.tile);
        EXPECT_EQ(TileGeometry::boardSide(c.dim), c.side);
    }
    // The pipes board: 48 pixel tiles, ten of them and their lines make 490.
    EXPECT_EQ(10 * (TileGeometry::tileSide(TileGeometry::scaleFor(10)) + 1), 490);
}

TEST(ClockBar, ShrinksWithTheTimeLeft) {
    const struct {
        float left;
        float total;
        int width;
    } cases[] = {{660.0f, 660.0f, 490}, {330.0f, 660.0f, 245}, {1.0f, 660.0f, 1}, // 0.74 rounds up
                 {0.5f, 660.0f, 0},  // 0.37 rounds down
                 {-0.8f, 660.0f, 0}, // never negative
                 {699.0f, 700.0f, 489}, {10.0f, 0.0f, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(ClockBar::width(c.left, c.total), c.width) << c.left << " of " << c.total;
}

} // namespace
