#pragma once

#include <QFont>
#include <QString>

// How much room a text takes on screen, measured with the game's own font and
// text zone.
namespace words {

// The game's font (the one it carries in its resources) at a pixel size, bold, as
// the game derives its nine sizes.
QFont gameFont(int pixelSize);

// Width of a one-line label text.
int labelWidth(const QString& text, int pixelSize);

struct ZoneLayout {
    int paintedHeight = 0;    // from the zone's top edge to the lowest painted pixel
    bool wordTooLong = false; // a word wider than a line gets cut in two
};

// Lays the text out in a game text zone of the given width and reads back how far
// down it paints.
ZoneLayout layoutZone(const QString& text, int pixelSize, int zoneWidth);

// The zone shows what it paints above its own bottom edge.
bool fitsZone(const QString& text, int pixelSize, int zoneWidth, int zoneHeight);

} // namespace words
