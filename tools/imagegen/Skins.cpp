#include "Families.h"
#include "Paint.h"
#include "Worlds.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

#include <algorithm>

namespace imagegen {

namespace {

// The world's pipe material: body colour, whether it glows from within, and what flows
// through a joined pipe, chosen to stand out from the body.
struct PipeLook {
    QColor body;
    // Second colour, for the metal flanges at the tile edge and the cap on a dead end.
    QColor band;
    // Adds an accent-coloured core, but only while the pipe is unlit.
    bool glowing;
    // Used only on lit tiles, for the halo on the plate and the stream inside the pipe.
    QColor flow;
};

// Worlds 1 to 7 have their own case; 8 and every other number fall to the default, so the caller
// always gets a complete look.
PipeLook pipeLook(int w) {
    switch (w) {
    case 1: // bark with vines, green sap
        return {QColor(170, 118, 66), QColor(90, 160, 60), false, QColor(150, 245, 110)};
    case 2: // cold iron, pale spirit light
        return {QColor(120, 124, 140), QColor(60, 60, 74), false, QColor(150, 240, 230)};
    case 3: // arcane conduit, white-hot magic
        return {QColor(150, 100, 240), QColor(255, 210, 120), true, QColor(255, 240, 200)};
    case 4: // gold with lapis, clear water
        return {QColor(230, 180, 70), QColor(60, 100, 190), false, QColor(110, 200, 255)};
    case 5: // ice, deep meltwater
        return {QColor(170, 220, 250), QColor(240, 252, 255), true, QColor(40, 140, 255)};
    case 6: // copper with crystal bands, crystal light
        return {QColor(190, 110, 60), QColor(80, 220, 190), false, QColor(90, 240, 210)};
    case 7: // steel with hot bands, molten metal
        return {QColor(150, 150, 165), QColor(255, 140, 40), false, QColor(255, 170, 60)};
    default: // lava channel in basalt, white-hot
        return {QColor(255, 120, 30), QColor(70, 30, 24), true, QColor(255, 245, 170)};
    }
}

// The callers pass a raise of 0 for an empty socket, 0.2 for pipes and 0.6 for a digit. A higher
// value lowers the weight passed to mix and strengthens the corner highlight: 0.6 gives a weight
// of 0.37 and an alpha of 51, while 0 gives 0.55 and 15. The painter is left with no brush, which
// the empty socket in paintBinaryTile relies on.
void tilePlate(QPainter& p, const QRectF& r, int w, unsigned seed, double raise) {
    const World& wd = world(w);
    QPainterPath plate;
    plate.addRoundedRect(r, r.width() * 0.12, r.width() * 0.12);
    fillStone(p, plate, seed, mix(wd.base, wd.deep, 0.55 - raise * 0.3));
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, QColor(255, 255, 255, int(60 * raise + 15)));
    g.setColorAt(0.5, QColor(0, 0, 0, 0));
    g.setColorAt(1, QColor(0, 0, 0, 90));
    p.fillPath(plate, g);
    p.setPen(QPen(darker(wd.deep, 0.4), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(plate);
}

// Draws one digit centred in r, sized to 78% of its height. The baseline is set below the centre
// by 0.36 of the ascent, because text placed with its baseline on the centre would sit too high.
// outline matters only when carved is false.
void glyph(QPainter& p, const QRectF& r, const QString& digit, QColor fill, QColor outline,
           bool carved) {
    const QFont f = gameFont(r.height() * 0.78);
    const QPainterPath path =
        centredText(f, digit, r.center().x(), r.center().y() + fontAscent(f) * 0.36);
    if (carved) { // engraved: light lower edge, dark upper edge
        // The shifted copies must come before the fill, which covers all but a thin sliver of
        // each.
        p.fillPath(path.translated(0, 1.2), QColor(255, 255, 255, 90));
        p.fillPath(path.translated(0, -1.0), QColor(0, 0, 0, 150));
        p.fillPath(path, fill);
    } else {
        dropShadow(p, path, QPointF(1, 2), 3, QColor(0, 0, 0, 170));
        // The stroke is centred on the outline, and the gradient fill drawn afterwards hides its
        // inner half, so about 1.1 of the 2.2 units stay visible.
        p.setPen(QPen(outline, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(path);
        const QRectF b = path.boundingRect();
        QLinearGradient g(b.topLeft(), b.bottomLeft());
        g.setColorAt(0, lighter(fill, 0.45));
        g.setColorAt(1, darker(fill, 0.2));
        p.fillPath(path, g);
    }
}

} // namespace

// The name selects the tile: "0_" is a given 0, "0" is a 0 the player placed, and "-1" is an empty
// cell. Only the first character of a given name is drawn, so its digit must be a single
// character.
QImage paintBinaryTile(int w, const QString& name, QSize size) {
    const World& wd = world(w);
    QImage img = newCanvas(size);
    QPainter p(&img);
    setHints(p);
    const QRectF r = QRectF(bounds(img)).adjusted(1, 1, -1, -1);
    const bool given = name.endsWith(QLatin1Char('_'));
    const QString digit = given ? name.left(1) : name;
    // The digit is left out of the seed, so tiles of one kind in a world share the same texture
    // seed; given tiles are shifted by 3 to differ from the rest.
    const unsigned seed = stableHash(QStringLiteral("bin%1").arg(w)) + (given ? 3u : 0u);
    if (given) {
        // a raised gilded plate: set by the level, never changes
        QPainterPath plate;
        plate.addRoundedRect(r, r.width() * 0.14, r.width() * 0.14);
        p.fillPath(plate, metalBrush(r, QColor(214, 170, 80)));
        QPainterPath inner;
        inner.addRoundedRect(r.adjusted(5, 5, -5, -5), r.width() * 0.1, r.width() * 0.1);
        QRadialGradient g(r.center() - QPointF(6, 8), r.width() * 0.7);
        g.setColorAt(0, lighter(wd.light, 0.6));
        g.setColorAt(1, wd.light);
        p.fillPath(inner, g);
        p.setPen(QPen(QColor(90, 60, 20), 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawPath(plate);
        p.drawPath(inner);
        // Four rivets, each 3.5 units in from both edges of its corner, which puts them on the
        // gilded border outside most of the inner panel.
        for (const QPointF c :
             {r.topLeft() + QPointF(3.5, 3.5), r.topRight() + QPointF(-3.5, 3.5),
              r.bottomLeft() + QPointF(3.5, -3.5), r.bottomRight() + QPointF(-3.5, -3.5)}) {
            p.setBrush(QColor(120, 80, 30));
            p.setPen(Qt::NoPen);
            p.drawEllipse(c, 1.6, 1.6);
        }
        glyph(p, r, digit, darker(wd.deep, 0.2), QColor(255, 240, 200), true);
    } else {
        tilePlate(p, r, w, seed, digit == QLatin1String("-1") ? 0.0 : 0.6);
        if (digit == QLatin1String("-1")) {
            // empty socket: a sunken well with the world's faint emblem
            QPainterPath well;
            well.addEllipse(r.center(), r.width() * 0.28, r.height() * 0.28);
            QRadialGradient g(r.center() + QPointF(0, -3), r.width() * 0.3);
            g.setColorAt(0, darker(wd.deep, 0.5));
            g.setColorAt(1, darker(wd.base, 0.3));
            p.fillPath(well, g);
            p.setPen(QPen(withAlpha(wd.light, 70), 1));
            // Only a ring is stroked here, since tilePlate left the brush empty; with a brush set,
            // this would paint over the well. The 0.8 shift down puts the light on the lower lip,
            // so the well looks sunken.
            p.drawEllipse(r.center() + QPointF(0, 0.8), r.width() * 0.28, r.height() * 0.28);
        } else {
            // the player's own digit: glowing in the world's accent
            const QColor c = digit == QLatin1String("0")
                                 ? lighter(wd.accent, 0.35)
                                 : mix(wd.accent, QColor(255, 240, 200), 0.55);
            // The halo fades to zero alpha at 45% of the width, so filling the whole rectangle
            // leaves no visible edge.
            QRadialGradient halo(r.center(), r.width() * 0.45);
            halo.setColorAt(0, withAlpha(wd.accent, 110));
            halo.setColorAt(1, withAlpha(wd.accent, 0));
            p.fillRect(r, halo);
            glyph(p, r, digit, c, darker(wd.deep, 0.5), false);
        }
    }
    // The painter has to let go of the image before addGrain changes it directly.
    p.end();
    addGrain(img, seed, 0.05);
    return img;
}

// code picks which sides are open and lit adds the flowing stream. Layers go down as plate,
// shadow, halo, arms, hub, rim, stream, cap and glow, and each may cover the ones before it.
QImage paintPipeTile(int w, int code, QSize size, bool lit) {
    const World& wd = world(w);
    const PipeLook look = pipeLook(w);
    QImage img = newCanvas(size);
    QPainter p(&img);
    setHints(p);
    const QRectF r = bounds(img);
    tilePlate(p, r.adjusted(0.5, 0.5, -0.5, -0.5), w, stableHash(QStringLiteral("pipe%1").arg(w)),
              0.2);
    // connections: top, right, bottom, left
    static const bool kSides[15][4] = {
        {1, 1, 1, 1}, {0, 1, 0, 1}, {1, 0, 1, 0}, {0, 0, 1, 1}, {1, 0, 0, 1},
        {1, 1, 0, 0}, {0, 1, 1, 0}, {1, 1, 1, 0}, {0, 1, 1, 1}, {1, 0, 1, 1},
        {1, 1, 0, 1}, {0, 0, 0, 1}, {1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0},
    };
    // The table holds every combination of open sides except none. Code 5, for example, opens top
    // and right. Clamping keeps the index inside the table: -1 becomes the four-way cross and 20
    // becomes code 14, open at the bottom only.
    const bool* sides = kSides[std::clamp(code, 0, 14)];
    // Both axes are measured from the width, so the tile is expected to be square. At 100 wide, c
    // is 50 and half is 17, giving pipes 34 across.
    const double c = r.width() / 2, half = r.width() * 0.17;
    // Returns the rectangle from the tile edge to the centre for one side, numbered as in the
    // table. At 100 wide, side 1 covers x 50 to 100 and y 33 to 67.
    auto arm = [&](int side) {
        QRectF a = side == 0   ? QRectF(c - half, 0, half * 2, c)
                   : side == 1 ? QRectF(c, c - half, c, half * 2)
                   : side == 2 ? QRectF(c - half, c, half * 2, c)
                               : QRectF(0, c - half, c, half * 2);
        return a;
    };
    QPainterPath shape;
    shape.setFillRule(Qt::WindingFill); // overlapping parts join instead of cancelling
    for (int s = 0; s < 4; ++s)
        if (sides[s])
            shape.addRect(arm(s));
    shape.addEllipse(QPointF(c, c), half * 1.2, half * 1.2);
    // Merging the arms and the hub into one outline keeps the rim stroked later from drawing seams
    // where they overlap.
    shape = shape.simplified();
    dropShadow(p, shape, QPointF(1.5, 2.5), 3, QColor(0, 0, 0, 170));
    if (lit) // the plate glows around a pipe that carries something
        dropShadow(p, shape, QPointF(0, 0), 5, withAlpha(look.flow, 210));
    for (int s = 0; s < 4; ++s) {
        if (!sides[s])
            continue;
        const QRectF a = arm(s);
        const bool vertical = s == 0 || s == 2;
        // The shading runs across the pipe, not along it, so the arm looks round with its
        // highlight nearer the left or top.
        QLinearGradient g = vertical ? QLinearGradient(a.left(), 0, a.right(), 0)
                                     : QLinearGradient(0, a.top(), 0, a.bottom());
        g.setColorAt(0, darker(look.body, 0.45));
        g.setColorAt(0.3, lighter(look.body, 0.45));
        g.setColorAt(0.55, look.body);
        g.setColorAt(1, darker(look.body, 0.55));
        p.fillRect(a, g);
        // flange where the pipe meets the tile edge
        const QRectF flange = s == 0   ? QRectF(a.left() - 2, 0, a.width() + 4, 5)
                              : s == 1 ? QRectF(r.width() - 5, a.top() - 2, 5, a.height() + 4)
                              : s == 2 ? QRectF(a.left() - 2, r.height() - 5, a.width() + 4, 5)
                                       : QRectF(0, a.top() - 2, 5, a.height() + 4);
        // Opposite sides use the same offsets, so the flanges of two neighbouring tiles line up
        // across their shared edge.
        p.fillRect(flange, metalBrush(flange, look.band, !vertical));
    }
    // hub
    QRadialGradient hub(QPointF(c - half * 0.4, c - half * 0.5), half * 1.6);
    // Drawn after the arms to cover the square ends that meet in the centre.
    hub.setColorAt(0, lighter(look.body, 0.55));
    hub.setColorAt(0.6, look.body);
    hub.setColorAt(1, darker(look.body, 0.5));
    p.setPen(QPen(darker(look.body, 0.6), 1));
    p.setBrush(hub);
    p.drawEllipse(QPointF(c, c), half * 1.2, half * 1.2);
    // a dark rim keeps the pipe apart from the plate at small sizes
    p.setPen(QPen(QColor(20, 12, 8, 200), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
    // Builds a thinner copy of the pipe for the light inside it. inset trims the sides and both
    // ends of each arm, and hub is the radius of the centre circle. With half at 17, an inset of
    // 0.4 * half leaves a strand 20.4 wide.
    const auto core = [&](double inset, double hub) {
        QPainterPath path;
        for (int s = 0; s < 4; ++s)
            if (sides[s])
                path.addRect(arm(s).adjusted(inset, inset, -inset, -inset));
        path.addEllipse(QPointF(c, c), hub, hub);
        return joined(path);
    };
    if (lit) { // a wide bright stream with a white-hot line along its middle
        p.fillPath(core(half * 0.4, half * 0.75), withAlpha(look.flow, 240));
        p.fillPath(core(half * 0.75, half * 0.4), withAlpha(lighter(look.flow, 0.75), 230));
    }
    // Each bool counts as 0 or 1, so the sum is 1 only for codes 11 to 14.
    const int arms = sides[0] + sides[1] + sides[2] + sides[3];
    if (arms == 1) { // a dead end carries a cap with a rivet
        p.setBrush(metalBrush(QRectF(c - half, c - half, half * 2, half * 2), look.band));
        p.drawEllipse(QPointF(c, c), half * 0.8, half * 0.8);
    }
    if (look.glowing && !lit) // the stream outshines the glow
        p.fillPath(core(half * 0.55, half * 0.6), withAlpha(lighter(wd.accent, 0.5), 170));
    p.end();
    // Unlike the plate seed, this one includes code, so shapes differ in grain; lit is left out,
    // so both states of a shape use the same seed.
    addGrain(img, stableHash(QStringLiteral("pipe%1-%2").arg(w).arg(code)), 0.04);
    return img;
}

// The paints a solved picture cross shows its figure in: bright enamels that read on
// every world's stone.
const QColor kCrossPaints[6] = {QColor(214, 58, 48), QColor(240, 150, 40), QColor(246, 214, 72),
                                QColor(86, 178, 72), QColor(60, 128, 214), QColor(150, 84, 190)};

QImage paintCrossTile(int w, const QString& name, QSize size) {
    const World& wd = world(w);
    QImage img = newCanvas(size);
    QPainter p(&img);
    setHints(p);
    const QRectF r = QRectF(bounds(img)).adjusted(1, 1, -1, -1);
    const unsigned seed = stableHash(QStringLiteral("cross%1").arg(w) + name);
    if (name.startsWith(QLatin1Char('p'))) {
        // an enamel square of the figure's paint, lit from the top left
        const QColor paint = kCrossPaints[std::clamp(name.mid(1).toInt(), 1, 6) - 1];
        QPainterPath plate;
        plate.addRoundedRect(r, r.width() * 0.08, r.width() * 0.08);
        QLinearGradient g(r.topLeft(), r.bottomRight());
        g.setColorAt(0, lighter(paint, 0.35));
        g.setColorAt(0.6, paint);
        g.setColorAt(1, darker(paint, 0.3));
        p.fillPath(plate, g);
        p.setPen(QPen(darker(paint, 0.45), 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(plate);
        p.end();
        addGrain(img, seed, 0.03);
        return img;
    }
    // Open and crossed cells are pale parchment set in the world's stone; a filled one
    // is a dark block of it, so the two read apart at the smallest size.
    QPainterPath plate;
    plate.addRoundedRect(r, r.width() * 0.1, r.width() * 0.1);
    if (name == QLatin1String("filled")) {
        fillStone(p, plate, seed, mix(wd.deep, wd.base, 0.25));
        QLinearGradient g(r.topLeft(), r.bottomRight());
        g.setColorAt(0, QColor(255, 255, 255, 70));
        g.setColorAt(0.45, QColor(0, 0, 0, 0));
        g.setColorAt(1, QColor(0, 0, 0, 110));
        p.fillPath(plate, g);
        p.setPen(QPen(withAlpha(wd.accent, 150), 1.4));
    } else {
        fillParchment(p, plate, seed, mix(QColor(240, 226, 190), wd.light, 0.15));
        p.setPen(QPen(darker(wd.base, 0.3), 1.2));
    }
    p.setBrush(Qt::NoBrush);
    p.drawPath(plate);
    if (name == QLatin1String("crossed")) {
        // a scratched cross: the player says the cell stays empty
        const double a = r.width() * 0.24;
        p.setPen(QPen(withAlpha(darker(wd.deep, 0.2), 200), r.width() * 0.07, Qt::SolidLine,
                      Qt::RoundCap));
        p.drawLine(r.center() + QPointF(-a, -a), r.center() + QPointF(a, a));
        p.drawLine(r.center() + QPointF(-a, a), r.center() + QPointF(a, -a));
    }
    p.end();
    addGrain(img, seed, 0.04);
    return img;
}

// Two names have their own branch and any other name gets the plaque. The plaque uses fixed pixel
// positions, so its canvas must be at least about 638 by 696 to hold the frame.
QImage paintBoardBack(int w, const QString& name, QSize size) {
    const World& wd = world(w);
    QImage img = newCanvas(size);
    QPainter p(&img);
    setHints(p);
    const QRectF r = bounds(img);
    const unsigned seed = stableHash(name + QString::number(w));
    if (name == QLatin1String("bgb")) {
        // tray under the board: dark, so the tiles stand out
        QPainterPath tray;
        tray.addRoundedRect(r, 8, 8);
        fillStone(p, tray, seed, darker(wd.base, 0.55));
        QRadialGradient g(r.center(), r.width() * 0.7);
        g.setColorAt(0, withAlpha(wd.accent, 40));
        g.setColorAt(1, QColor(0, 0, 0, 120));
        p.fillPath(tray, g);
        p.setPen(QPen(withAlpha(wd.light, 120), 2));
        p.drawPath(tray);
    } else if (name == QLatin1String("bgh")) {
        fillStone(
            p,
            [&] {
                QPainterPath a;
                a.addRect(r);
                return a;
            }(),
            seed, wd.base);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) {
                // Odd rows shift by 64, half the spacing: x runs 32, 160, 288, 416 on even rows
                // and 96, 224, 352, 480 on odd ones. The spacing carries on unbroken if a
                // 512-pixel square is repeated.
                const QPointF c(64 + x * 128 + (y % 2) * 64 - 32, 64 + y * 128);
                QPainterPath m = emblemPath(w, c, 26);
                p.fillPath(m, withAlpha(wd.light, 60));
            }
    } else { // bgp: the carved plaque behind a game board
        // the plaque keeps clear of the information column on its left (x < 62)
        QPainterPath outer;
        outer.addRoundedRect(QRectF(62, 8, 572, 684), 30, 30);
        dropShadow(p, outer, QPointF(4, 8), 12, QColor(0, 0, 0, 190));
        if (w == 1 || w == 4)
            fillWood(p, outer, seed, w == 1 ? QColor(92, 62, 36) : QColor(170, 120, 60));
        else
            fillStone(p, outer, seed, mix(wd.base, wd.deep, 0.25));
        p.setPen(QPen(metalBrush(r, QColor(200, 150, 70)), 7));
        p.setBrush(Qt::NoBrush);
        p.drawPath(outer);
        const QRectF well(70, 94, 556, 552); // every board and the boss slab fit in here
        QPainterPath recess;
        recess.addRoundedRect(well, 14, 14);
        p.fillPath(recess, withAlpha(darker(wd.deep, 0.3), 210));
        p.setPen(QPen(withAlpha(wd.light, 90), 2));
        // A light copy slightly lower, then the dark line on top, makes the recess read as cut
        // into the plaque.
        p.drawPath(recess.translated(0, 1.5));
        p.setPen(QPen(QColor(0, 0, 0, 160), 2));
        p.drawPath(recess);
        // header carving with the world's emblem, and corner emblems
        drawEmblem(p, w, QPointF(348, 50), 30);
        for (const QPointF c :
             {QPointF(92, 36), QPointF(604, 36), QPointF(92, 664), QPointF(604, 664)})
            drawEmblem(p, w, c, 16);
        // Mirrors one rule to both sides of the header emblem at x 348. Each starts 45 from the
        // centre, leaving room for the emblem, and fades out at 220.
        for (int side : {-1, 1}) {
            QLinearGradient line(348 + side * 50, 0, 348 + side * 220, 0);
            line.setColorAt(0, withAlpha(wd.light, 180));
            line.setColorAt(1, withAlpha(wd.light, 0));
            p.setPen(QPen(QBrush(line), 3));
            p.drawLine(QPointF(348 + side * 45, 50), QPointF(348 + side * 220, 50));
        }
    }
    p.end();
    addGrain(img, seed, 0.05);
    return img;
}

} // namespace imagegen
