#pragma once

#include <QImage>
#include <QPainter>
#include <QRectF>

namespace imagegen {

// Head-and-shoulders figures: the eight bosses (by world) in the style of a painted
// storybook plate.
void paintBust(QPainter& p, const QRectF& box, int world);
// The boss's framed portrait card (270 x 330 in the game).
QImage portraitCard(int world, QSize size);
// The world's 500 x 500 puzzle picture.
QImage paintScene(int world, QSize size);
// The land at sunrise once the volcano sleeps: green hills, a quiet cone, the dawn.
void paintDawn(QPainter& p, const QRectF& box);
// The scenery of a world without frame, for tutorial pages and the map.
void paintLandscape(QPainter& p, const QRectF& box, int world, unsigned seed);

} // namespace imagegen
