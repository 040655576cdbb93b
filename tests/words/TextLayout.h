#pragma once

#include <QFont>
#include <QString>

// How much room a text takes on screen, in the game's font (Cardo Bold at a pixel
// size, as the game derives its nine sizes).
namespace words {

QFont gameFont(int pixelSize);

// Width of a one-line label text.
int labelWidth(const QString& text, int pixelSize);

// A text zone lays its text out inside 10 pixel margins, after removing every run
// of twelve blanks, wrapping at word boundaries.
struct ZoneLayout {
    int height = 0;     // of the wrapped text, margins not included
    bool wordTooLong = false;
    int lines = 0;
};
ZoneLayout layoutZone(const QString& text, int pixelSize, int zoneWidth);

// The zone shows its text from the top margin down to its own bottom edge.
bool fitsZone(const QString& text, int pixelSize, int zoneWidth, int zoneHeight);

QString stripIndentation(const QString& text);

} // namespace words
