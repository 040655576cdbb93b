#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QString>

// The eight worlds of the campaign, one per element, and the pictures drawn in their
// colours: element badges, boss portraits and the 5 x 5 puzzle pictures.
namespace imagegen {

struct World {
    int number;    // 1..8
    QString boss;  // the boss's name
    QColor deep;   // darkest tone (shadows, outlines)
    QColor base;   // main material colour
    QColor light;  // highlights
    QColor accent; // the world's signature colour (glow, gems)
    QColor sky;    // backdrop of scenes
};

const World& world(int number);       // 1..8
int worldOfSkin(const QString& skin); // "reactor3" -> 3, 0 if none

// The world's emblem (tree, tombstone, star, sun, snowflake, crystal, anvil, flame)
// drawn inside a circle of radius r around c.
void drawEmblem(class QPainter& p, int world, QPointF c, double r);
QPainterPath emblemPath(int world, QPointF c, double r);

QImage elementBadge(int world, QSize size, bool lit);
QImage bossPortrait(int world, QSize size);
// The full 500 x 500 puzzle picture of the world at the current render scale
// (computed once, shared).
const QImage& puzzlePicture(int world);
QImage puzzlePiece(int world, int row, int col, QSize size);

} // namespace imagegen
