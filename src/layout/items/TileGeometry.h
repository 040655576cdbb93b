#pragma once

namespace items {

// The tiles of the square boards: 60 x 60 pictures, scaled by the board's column count
// so that every board fills about the same square. The pipes board is scaled as a
// level's 10 x 10 whatever its own size.
struct TileGeometry {
    static constexpr int pictureSide = 60;
    // Between the tiles of the binary and match boards.
    static constexpr int gap = 4;

    static double scaleFor(int cols) { return 730.0 / (cols * 90); }
    // The side of one scaled tile, truncated to whole pixels.
    static int tileSide(double scale) { return static_cast<int>(pictureSide * scale); }
    // A board of cols x cols tiles with their gaps (the skins' "bgb" is this size).
    static int boardSide(int cols) { return cols * (tileSide(scaleFor(cols)) + gap); }
};

} // namespace items
