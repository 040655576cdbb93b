/*
 * Paints the large background pictures of the game, picked by name in paintBackdrop. The chosen
 * painter makes a canvas, draws on it from back to front with a QPainter and returns the finished
 * image. The layout is in fixed pixels for a canvas of 1024 by 768: the size argument sets the
 * canvas and the full-area fills, but the drawing is not scaled to it. Some pictures share
 * coordinates, such as the page decorations, which are measured from the open book in bg. Vignette
 * and grain work on the whole image and come after the painter has ended.
 */
#include "Families.h"
#include "Paint.h"
#include "Portraits.h"
#include "Worlds.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

namespace imagegen {

namespace {

// The texture fills take a path, so this wraps a plain rectangle in one; book uses it to cover its
// entire canvas with wood.
QPainterPath rect(const QRectF& r) {
    QPainterPath p;
    p.addRect(r);
    return p;
}

// An open storybook lying over the map: the pages of every menu screen.
void openBook(QPainter& p, const QRectF& r, unsigned seed) {
    QPainterPath cover;
    // The cover sticks out of r by 14 pixels at the sides, 12 above and 16 below, so a rim stays
    // visible round the pages laid inside r afterwards.
    cover.addRoundedRect(r.adjusted(-14, -12, 14, 16), 18, 18);
    dropShadow(p, cover, QPointF(6, 12), 18, QColor(0, 0, 0, 200));
    QLinearGradient leather(r.topLeft(), r.bottomLeft());
    leather.setColorAt(0, QColor(120, 30, 26));
    leather.setColorAt(1, QColor(60, 12, 12));
    p.fillPath(cover, leather);
    p.setPen(QPen(metalBrush(cover.boundingRect(), QColor(200, 150, 60)), 3));
    p.setBrush(Qt::NoBrush);
    p.drawPath(cover);
    const double spine = r.center().x();
    // side is also the sign that mirrors the offsets, so one body draws both pages. The book in bg
    // spans x 196 to 850: the spine falls at 523, and outer is 196 for side -1 and 850 for side 1.
    for (int side : {-1, 1}) {
        QPainterPath page;
        const double outer = side < 0 ? r.left() : r.right();
        page.moveTo(spine, r.top() + 10);
        // The control point lies above both ends, which makes the paper bulge. The curve starts 10
        // below the top of r, ends 4 below it and is pulled by a point 8 above, so halfway it is
        // at (10 - 16 + 4) / 4, half a pixel above the top.
        page.quadTo((spine + outer) / 2, r.top() - 8, outer, r.top() + 4);
        page.lineTo(outer, r.bottom() - 4);
        page.quadTo((spine + outer) / 2, r.bottom() - 14, spine, r.bottom());
        page.closeSubpath();
        // stacked page edges under the top page
        for (int k = 3; k >= 1; --k)
            p.fillPath(page.translated(side * k * 1.6, k * 1.8), QColor(200, 180, 140 - k * 10));
        // side + 2 keeps the added number positive and gives the two pages different seeds: 1024
        // becomes 1025 on the left and 1027 on the right.
        fillParchment(p, page, seed + unsigned(side + 2), QColor(240, 222, 182));
        // the gutter's shade
        QLinearGradient gutter(spine, 0, spine + side * 90, 0);
        // Beyond its last stop a gradient keeps the end colour, here fully transparent. Filling
        // the whole page therefore darkens just the 90 pixels next to the spine.
        gutter.setColorAt(0, QColor(90, 50, 10, 120));
        gutter.setColorAt(1, QColor(90, 50, 10, 0));
        p.fillPath(page, gutter);
        // The same idea at the other side of the page: no tint until 40 pixels before the outer
        // edge, then a brown that grows towards it.
        QLinearGradient edge(outer - side * 40, 0, outer, 0);
        edge.setColorAt(0, QColor(0, 0, 0, 0));
        edge.setColorAt(1, QColor(110, 60, 20, 60));
        p.fillPath(page, edge);
        p.setPen(QPen(QColor(120, 80, 40, 120), 1));
        p.setBrush(Qt::NoBrush);
        p.drawPath(page);
    }
    // ribbon bookmark
    QPainterPath mark;
    // The ribbon is 18 pixels wide with a notch at its middle, 69 being halfway between 60 and 78.
    // It ends 40 pixels below r and the cover 16 below, so 24 pixels hang out of the book.
    mark.moveTo(spine + 60, r.bottom() - 6);
    mark.lineTo(spine + 78, r.bottom() - 6);
    mark.lineTo(spine + 78, r.bottom() + 40);
    mark.lineTo(spine + 69, r.bottom() + 30);
    mark.lineTo(spine + 60, r.bottom() + 40);
    mark.closeSubpath();
    p.fillPath(mark, QColor(160, 20, 30));
}

// Draws the ornament round the origin and lets the painter's transform place it. Unrotated, one
// long stroke runs right and one runs down, which suits an upper left corner. Positive angles turn
// clockwise on screen, so 90 fits the upper right corner, 180 the lower right and -90 the lower
// left. The save and restore pair keeps the transform and the pen from leaking into the caller's
// later drawing.
void flourish(QPainter& p, QPointF c, double s, double angle, QColor ink) {
    p.save();
    p.translate(c);
    p.rotate(angle);
    QPainterPath f;
    f.moveTo(0, 0);
    f.cubicTo(s * 0.3, -s * 0.3, s * 0.7, -s * 0.1, s, -s * 0.35);
    f.moveTo(0, 0);
    f.cubicTo(-s * 0.1, s * 0.3, s * 0.3, s * 0.5, s * 0.2, s * 0.9);
    f.moveTo(s * 0.35, -s * 0.18);
    f.cubicTo(s * 0.45, -s * 0.45, s * 0.25, -s * 0.6, s * 0.12, -s * 0.5);
    p.setPen(QPen(ink, 2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(f);
    p.fillPath(starPath(QPointF(0, 0), s * 0.12, s * 0.05, 4), ink);
    p.restore();
}

QImage bg(QSize size) {
    QImage img = newCanvas(size);
    QPainter p(&img);
    setHints(p);
    // the map stays visible around the book, a little dimmed
    QRadialGradient dim(QPointF(512, 400), 700);
    // Up to 0.4 of the radius, 280 pixels from the middle, the tint stays at alpha 60, then it
    // climbs to 150 at 700 pixels. The canvas corners are 630 to 650 pixels out and so come close
    // to the full value.
    dim.setColorAt(0.4, QColor(20, 10, 0, 60));
    dim.setColorAt(1, QColor(20, 10, 0, 150));
    p.fillRect(bounds(img), dim);
    // pageDecor sets its frames by this rectangle, so moving the book means moving them as well.
    openBook(p, QRectF(196, 128, 654, 560), 1024);
    const QColor ink(150, 90, 40, 150);
    flourish(p, QPointF(226, 156), 40, 0, ink);
    flourish(p, QPointF(820, 156), 40, 90, ink);
    flourish(p, QPointF(226, 662), 40, -90, ink);
    flourish(p, QPointF(820, 662), 40, 180, ink);
    p.end();
    return img;
}

QImage book(QSize size) {
    QImage img = newCanvas(size, QColor(40, 24, 14));
    QPainter p(&img);
    setHints(p);
    fillWood(p, rect(bounds(img)), 7681, QColor(92, 56, 30));
    // candle light from the upper left
    QRadialGradient candle(QPointF(180, 180), 900);
    // One gradient gives both the light and the dark: a warm tint at the candle, black with alpha
    // 170 at 900 pixels. It goes down before the book, whose cover gets its own light from the
    // sheen further on.
    candle.setColorAt(0, QColor(255, 200, 120, 70));
    candle.setColorAt(1, QColor(0, 0, 0, 170));
    p.fillRect(bounds(img), candle);
    // the closed storybook
    const QRectF cover(212, 150, 600, 540);
    QPainterPath c;
    c.addRoundedRect(cover, 22, 22);
    dropShadow(p, c, QPointF(10, 16), 22, QColor(0, 0, 0, 220));
    // The copies go from the farthest, 10 pixels off, to the nearest at 2.5. The cover then hides
    // them except for strips along its right and lower sides, which read as page edges.
    for (int k = 4; k >= 1; --k)
        p.fillPath(c.translated(k * 2.5, k * 2.5), QColor(220, 200, 160 - k * 12));
    fillStone(p, c, 7682, QColor(130, 34, 30));
    QLinearGradient sheen(cover.topLeft(), cover.bottomRight());
    sheen.setColorAt(0, QColor(255, 200, 160, 60));
    sheen.setColorAt(0.5, QColor(0, 0, 0, 0));
    sheen.setColorAt(1, QColor(0, 0, 0, 100));
    p.fillPath(c, sheen);
    p.setPen(QPen(metalBrush(cover, QColor(220, 170, 70)), 5));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(cover.adjusted(18, 18, -18, -18), 14, 14);
    // the eight worlds round the volcano of the last, clear of the way-in button in
    // both of its places (full screen and window)
    const double radius = 160;
    const QPointF centre = cover.center() + QPointF(0, -5);
    QPainterPath ring;
    ring.addEllipse(centre, radius, radius);
    p.setPen(QPen(metalBrush(ring.boundingRect(), QColor(220, 170, 70)), 6));
    // The brush is still switched off from the cover's frame, so this strokes the ring and leaves
    // its inside open.
    p.drawPath(ring);
    for (int w = 1; w <= 8; ++w) {
        // World 1 stands at the top, because half pi is taken off and y grows downwards; the
        // others follow clockwise every 45 degrees. World 3 gets angle 0 and lies 160 pixels right
        // of the centre, at x 672. Neighbouring centres are about 122 pixels apart, which leaves
        // some 54 between the rims.
        const double a = (w - 1) * M_PI / 4 - M_PI / 2;
        const QPointF at(centre.x() + std::cos(a) * radius, centre.y() + std::sin(a) * radius);
        QPainterPath medal;
        medal.addEllipse(at, 34, 34);
        p.fillPath(medal, metalBrush(medal.boundingRect(), QColor(210, 160, 60)));
        QPainterPath inner;
        inner.addEllipse(at, 28, 28);
        // Moving the bright point 8 pixels up and left makes the flat disc look domed, lit from
        // the candle's side.
        QRadialGradient g(at - QPointF(8, 8), 36);
        g.setColorAt(0, lighter(world(w).base, 0.3));
        g.setColorAt(1, world(w).deep);
        p.fillPath(inner, g);
        drawEmblem(p, w, at, 18);
    }
    QPainterPath heart;
    // The glow stops 100 pixels out and the medals begin at 160 - 34 = 126, so they do not touch.
    // Emblem 8 appears twice, as the last of the ring and large in the middle.
    heart.addEllipse(centre, 100, 100);
    QRadialGradient hg(centre, 110);
    hg.setColorAt(0, QColor(255, 190, 90, 220));
    hg.setColorAt(0.6, QColor(200, 60, 20, 120));
    hg.setColorAt(1, QColor(120, 20, 10, 0));
    p.fillPath(heart, hg);
    drawEmblem(p, 8, centre, 70);
    for (const QPointF k :
         {cover.topLeft() + QPointF(30, 30), cover.topRight() + QPointF(-30, 30),
          cover.bottomLeft() + QPointF(30, -30), cover.bottomRight() + QPointF(-30, -30)}) {
        QPainterPath corner = starPath(k, 26, 10, 4, -45);
        p.fillPath(corner, metalBrush(corner.boundingRect(), QColor(220, 170, 70)));
    }
    // a dark band at the foot holds the settings in light gold lettering
    QLinearGradient foot(0, 660, 0, 768);
    foot.setColorAt(0, QColor(0, 0, 0, 0));
    foot.setColorAt(1, QColor(0, 0, 0, 190));
    // The rectangle starts 20 pixels above the gradient, where the colour is still fully
    // transparent, so the band fades in without a visible edge.
    p.fillRect(QRectF(0, 640, 1024, 128), foot);
    // The painter ends before the image is handed to vignette and addGrain, as Qt allows one
    // active painter per image. Grain comes last so that it also lies over the darkened borders.
    p.end();
    vignette(img, 0.5);
    addGrain(img, 7683, 0.05);
    return img;
}

// The end of a game has no text for the level screen's note: its panel goes without.
void paintNote(QPainter& p) {
    QPainterPath note;
    // The right end sits 6 pixels higher than the left, so the note looks pinned on a little
    // askew. The pins follow the slope with y 150 and 145.
    note.moveTo(520, 138);
    note.lineTo(866, 132);
    note.lineTo(870, 282);
    note.lineTo(518, 288);
    note.closeSubpath();
    dropShadow(p, note, QPointF(3, 6), 8, QColor(0, 0, 0, 170));
    fillParchment(p, note, 3503, QColor(244, 228, 190));
    p.setPen(QPen(QColor(120, 70, 30, 160), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(note);
    for (const QPointF pin : {QPointF(534, 150), QPointF(852, 145)}) {
        QRadialGradient g(pin - QPointF(1.5, 1.5), 6);
        g.setColorAt(0, QColor(255, 150, 140));
        g.setColorAt(1, QColor(140, 20, 20));
        p.setPen(Qt::NoPen);
        // The painter is left with no pen and the last pin's gradient as its brush. A caller has
        // to set both before it draws again, as panel does for the rail.
        p.setBrush(g);
        p.drawEllipse(pin, 5, 5);
    }
}

// Serves two backdrops, which differ only in whether the pinned note is painted.
QImage panel(QSize size, bool note) {
    QImage img = newCanvas(size);
    QPainter p(&img);
    setHints(p);
    QRadialGradient dim(QPointF(600, 380), 700);
    dim.setColorAt(0.3, QColor(10, 5, 0, 70));
    dim.setColorAt(1, QColor(10, 5, 0, 170));
    p.fillRect(bounds(img), dim);
    // the information column on the left
    QPainterPath column;
    // it ends where the game boards' plaque begins (x 333)
    column.addRoundedRect(QRectF(84, 118, 250, 552), 20, 20);
    dropShadow(p, column, QPointF(5, 10), 14, QColor(0, 0, 0, 200));
    fillParchment(p, column, 3501, QColor(240, 220, 178));
    p.setPen(QPen(metalBrush(column.boundingRect(), QColor(205, 155, 60)), 5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(column);
    p.setPen(QPen(QColor(130, 80, 30, 150), 1.2));
    // This line keeps 12 pixels from the column's edge all round: 84 + 12 = 96 on the left, 334 -
    // 12 = 322 on the right. It has to change together with the column.
    p.drawRoundedRect(QRectF(96, 130, 226, 528), 14, 14);
    // rules between the level, the medal, the player and the totals
    for (double y : {318.0, 388.0, 574.0}) {
        // The rule is strongest at x 209, the middle of the column, and fades out at both ends.
        // Making the pen from a gradient brush does this in a single stroke.
        QLinearGradient rule(106, 0, 312, 0);
        rule.setColorAt(0, QColor(150, 90, 30, 0));
        rule.setColorAt(0.5, QColor(150, 90, 30, 170));
        rule.setColorAt(1, QColor(150, 90, 30, 0));
        p.setPen(QPen(QBrush(rule), 1.5));
        p.drawLine(QPointF(106, y), QPointF(312, y));
    }
    // a pinned note under the story text of the level screen and the puzzle bag's
    // advice (the game boards cover it)
    if (note)
        paintNote(p);
    // a wooden rail on the right for the hint flasks and the round buttons
    QPainterPath rail;
    rail.addRoundedRect(QRectF(897, 212, 120, 540), 18, 18);
    dropShadow(p, rail, QPointF(4, 8), 10, QColor(0, 0, 0, 190));
    fillWood(p, rail, 3502, QColor(104, 64, 34));
    p.setPen(QPen(metalBrush(rail.boundingRect(), QColor(205, 155, 60)), 4));
    p.setBrush(Qt::NoBrush);
    p.drawPath(rail);
    p.end();
    return img;
}

QImage highscores(QSize size) {
    QImage img = newCanvas(size);
    QPainter p(&img);
    setHints(p);
    // a dark slate for the white lettering of the ranking
    const QRectF board(250, 172, 556, 404);
    QPainterPath slate;
    slate.addRoundedRect(board, 16, 16);
    dropShadow(p, slate, QPointF(3, 6), 10, QColor(0, 0, 0, 190));
    fillStone(p, slate, 4401, QColor(58, 40, 36));
    // A translucent layer darkens the stone but lets its texture show through.
    p.fillPath(slate, QColor(40, 10, 10, 90));
    p.setPen(QPen(metalBrush(board, QColor(210, 160, 60)), 5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(slate);
    // the rules run from under the rank numbers (x 255) to the end of the time column
    p.setPen(QPen(QColor(240, 200, 120, 150), 1));
    p.drawLine(QPointF(258, 300), QPointF(792, 300));
    for (int i = 1; i < 9; ++i) {
        p.setPen(QPen(QColor(255, 230, 180, 35), 1));
        // The lines fall at y 330, 360 and so on down to 540. The row height of 30 is used again
        // for the medals below and must stay the same in both places.
        p.drawLine(QPointF(258, 300 + i * 30), QPointF(792, 300 + i * 30));
    }
    // laurel crown above the title
    for (int side : {-1, 1})
        for (int i = 0; i < 6; ++i) {
            // 528 is the middle of the board, 250 + 556 / 2. The leaves start 150 pixels to either
            // side and step outwards by 14. Leaves 0 and 5 sit at y 200, leaves 2 and 3 at 208, so
            // the row sags in a shallow curve.
            const QPointF at(528 + side * (150 + i * 14), 210 - std::abs(i - 2.5) * 4);
            QPainterPath leaf;
            leaf.addEllipse(QRectF(-8, -3.5, 16, 7));
            QTransform t;
            // Qt applies the step added last first: the leaf turns about its own centre at the
            // origin and is then moved into place. In the other order it would swing round the
            // canvas corner.
            t.translate(at.x(), at.y());
            t.rotate(side * (20 + i * 12));
            p.fillPath(t.map(leaf), metalBrush(QRectF(at - QPointF(8, 8), QSizeF(16, 16)),
                                               QColor(230, 180, 60)));
        }
    for (int rank = 0; rank < 3; ++rank) { // medals beside the first three places
        // These are the three metal colours paintMark uses for its medals; change them together to
        // keep the screens alike.
        const QColor m = rank == 0   ? QColor(240, 190, 50)
                         : rank == 1 ? QColor(200, 205, 215)
                                     : QColor(200, 120, 60);
        QPainterPath d;
        // The centres are at y 315, 345 and 375, halfway between two rules.
        d.addEllipse(QPointF(290, 315 + rank * 30), 6, 6); // between the rank and the name
        p.fillPath(d, metalBrush(d.boundingRect(), m));
    }
    p.end();
    addGrain(img, 4402, 0.04);
    return img;
}

// The frames fit the book in bg: their outer edges lie 18 pixels inside its pages (196 + 18 = 214,
// 850 - 18 = 832) and their inner edges 13 pixels from the spine at 523. The flag profiles picks
// either the tassel or the painting with its row of emblems.
QImage pageDecor(QSize size, unsigned seed, bool profiles) {
    QImage img = newCanvas(size);
    QPainter p(&img);
    setHints(p);
    const QColor ink(150, 90, 40, 140);
    // a fine double rule around each page
    for (const QRectF page : {QRectF(214, 146, 296, 524), QRectF(536, 146, 296, 524)}) {
        p.setPen(QPen(ink, 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(page, 10, 10);
        p.drawRoundedRect(page.adjusted(4, 4, -4, -4), 8, 8);
    }
    if (profiles) {
        // a tassel hanging from the list
        p.setPen(QPen(QColor(180, 30, 30), 3));
        p.drawLine(QPointF(800, 146), QPointF(800, 186));
        // Centred 6 pixels below the thread's end with a radius of 8, so tassel and thread
        // overlap.
        p.fillPath(starPath(QPointF(800, 192), 8, 3, 6), QColor(200, 150, 50));
    } else {
        // a small painting of the volcano under the right page's text, and the eight
        // worlds' emblems in a row above the buttons
        const QRectF oval(600, 428, 210, 140);
        QPainterPath frame;
        frame.addEllipse(oval);
        dropShadow(p, frame, QPointF(2, 4), 6, QColor(60, 30, 0, 150));
        p.save();
        p.setClipPath(frame);
        // The landscape gets a rectangle larger than the oval, and the clip cuts it to shape, so
        // its own borders stay out of sight.
        paintLandscape(p, oval.adjusted(-20, -30, 20, 10), 8, seed);
        // The clip has to go before the frame is stroked, or the outer half of the 5 pixel pen
        // would be cut off.
        p.restore();
        p.setPen(QPen(metalBrush(oval, QColor(210, 160, 60)), 5));
        p.setBrush(Qt::NoBrush);
        p.drawPath(frame);
        for (int i = 0; i < 8; ++i) {
            p.setOpacity(0.8);
            // Worlds count from 1, hence i + 1. The row runs from x 250 to 810; the fourth emblem
            // at 490 and the fifth at 570 stay clear of the gap between the frames, 510 to 536.
            drawEmblem(p, i + 1, QPointF(250 + i * 80, 592), 11);
            p.setOpacity(1);
        }
    }
    p.end();
    return img;
}

// male picks the doll and also the seeds for the sparks and the grain.
QImage theEnd(QSize size, bool male) {
    QImage img = newCanvas(size, Qt::black);
    QPainter p(&img);
    setHints(p);
    const QRectF all = bounds(img);
    // sunrise over the quiet volcano: the land is free again
    QLinearGradient sky(0, 0, 0, 768);
    sky.setColorAt(0, QColor(40, 50, 110));
    sky.setColorAt(0.45, QColor(240, 140, 90));
    // The last stop is at y 461, and this pale yellow carries on below it to the foot of the
    // canvas.
    sky.setColorAt(0.6, QColor(255, 220, 150));
    p.fillRect(all, sky);
    QRadialGradient sun(QPointF(640, 430), 300);
    sun.setColorAt(0, QColor(255, 250, 220, 255));
    sun.setColorAt(0.15, QColor(255, 230, 160, 220));
    sun.setColorAt(1, QColor(255, 180, 100, 0));
    p.fillRect(all, sun);
    for (int i = 0; i < 16; ++i) {
        QPainterPath ray;
        // The rays stand 12 degrees apart. Negative angles point up because y grows downwards, so
        // i = 0 lies flat to the left, i = 15 flat to the right, and the rest fan out above the
        // sun. Each is a wedge 0.08 radians wide.
        const double a = -M_PI + i * M_PI / 15;
        ray.moveTo(640, 430);
        ray.lineTo(640 + std::cos(a - 0.04) * 900, 430 + std::sin(a - 0.04) * 900);
        ray.lineTo(640 + std::cos(a + 0.04) * 900, 430 + std::sin(a + 0.04) * 900);
        ray.closeSubpath();
        p.fillPath(ray, QColor(255, 240, 200, 35));
    }
    // Comes after the rays, so whatever it paints lies over them, and before the hill, which
    // covers part of it.
    paintDawn(p, QRectF(0, 120, 1024, 648));
    // a hill in front with the hero and a banner
    QPainterPath hill;
    hill.moveTo(0, 768);
    hill.cubicTo(150, 600, 380, 560, 520, 610);
    hill.cubicTo(650, 650, 800, 700, 1024, 690);
    hill.lineTo(1024, 768);
    hill.closeSubpath();
    QLinearGradient hg(0, 560, 0, 768);
    hg.setColorAt(0, QColor(70, 90, 40));
    hg.setColorAt(1, QColor(20, 30, 14));
    p.fillPath(hill, hg);
    // the hero on the hill, lit from behind by the sunrise, the banner beside
    const QPointF foot(330, 596);
    QImage hero = paintDressedDoll(male ? 1 : 2);
    {
        // The inner block ends this painter before hero gets its glow and is drawn onto the main
        // image.
        QPainter h(&hero);
        // SourceAtop paints only where the doll already has pixels and keeps their alpha; with the
        // default mode the tint would show as a box round the figure. The warm end is on the
        // right, where the sun stands at x 640.
        h.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        QLinearGradient backlight(0, 0, 400, 0);
        backlight.setColorAt(0, QColor(30, 16, 20, 150));
        backlight.setColorAt(0.7, QColor(30, 16, 20, 110));
        backlight.setColorAt(1, QColor(255, 200, 120, 90));
        h.fillRect(bounds(hero), backlight);
    }
    outerGlow(hero, QColor(255, 220, 150), 6, 1.2);
    p.drawImage(QRectF(foot.x() - 150, foot.y() - 345, 300, 375), hero);
    QPainterPath pole;
    pole.addRect(QRectF(foot.x() + 70, foot.y() - 300, 5, 300));
    p.fillPath(pole, QColor(60, 40, 24));
    QPainterPath flag;
    // The cloth starts at offset 75, where the pole ends (70 + 5), so the two meet without a gap.
    flag.moveTo(foot + QPointF(75, -298));
    flag.cubicTo(foot + QPointF(126, -310), foot + QPointF(146, -270), foot + QPointF(196, -285));
    flag.lineTo(foot + QPointF(186, -240));
    flag.cubicTo(foot + QPointF(146, -230), foot + QPointF(126, -265), foot + QPointF(75, -250));
    flag.closeSubpath();
    p.fillPath(flag, QColor(180, 20, 30));
    drawEmblem(p, 8, foot + QPointF(131, -270), 14);
    // sparks of the freed worlds rising
    Rng rng(male ? 77 : 78);
    for (int i = 0; i < 24; ++i) {
        // Sparks may fall anywhere across the width, and the scroll painted afterwards hides those
        // behind it, so they do not disturb its text.
        const QPointF at(rng.range(0, 1024), rng.range(30, 200));
        p.fillPath(starPath(at, rng.range(2, 5), 1, 4),
                   QColor(255, 250, 220, 120 + rng.below(130)));
    }
    // a scroll in the sky for the closing words and the final score
    QPainterPath scroll;
    scroll.addRoundedRect(QRectF(262, 36, 500, 190), 14, 14);
    dropShadow(p, scroll, QPointF(4, 8), 12, QColor(20, 10, 30, 170));
    fillParchment(p, scroll, 9004, QColor(244, 228, 190));
    p.setPen(QPen(metalBrush(scroll.boundingRect(), QColor(205, 155, 60)), 4));
    p.setBrush(Qt::NoBrush);
    p.drawPath(scroll);
    p.setPen(QPen(QColor(130, 80, 30, 150), 1.2));
    p.drawRoundedRect(QRectF(272, 46, 480, 170), 9, 9);
    p.end();
    vignette(img, 0.45);
    addGrain(img, male ? 9002 : 9003, 0.05);
    return img;
}

} // namespace

QImage paintBackdrop(const QString& name, QSize size) {
    if (name == QLatin1String("bg"))
        return bg(size);
    if (name == QLatin1String("book"))
        return book(size);
    if (name == QLatin1String("panel") || name == QLatin1String("panel_end"))
        return panel(size, name == QLatin1String("panel"));
    if (name == QLatin1String("highscores"))
        return highscores(size);
    if (name == QLatin1String("profiles"))
        return pageDecor(size, 5501, true);
    if (name == QLatin1String("story"))
        return pageDecor(size, 5502, false);
    // Takes every name not matched above: the_end_m gives the male hero, anything else the other
    // one. A new backdrop therefore needs its test before this line.
    return theEnd(size, name == QLatin1String("the_end_m"));
}

} // namespace imagegen
