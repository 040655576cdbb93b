/*
 * Draws the game's buttons, arrow pointers, cursors and round marks from vector shapes, without
 * loading any artwork. paintButton and paintMark are the two entry points, and both read the
 * wanted look and its state from the name, where trailing underscores carry the state. paintButton
 * strips the underscore and hands over to a plaque, a round button or a pointer; paintMark draws
 * cursors and medals itself. Glyph helpers return closed outlines around a centre and a radius, so
 * callers can fill, shift or stroke them. Layers are painted from the bottom up, and where grain
 * or an outer glow is added to the finished image, the painter is ended first.
 */
#include "Families.h"
#include "Paint.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

namespace imagegen {

namespace {

// Gilded parchment plaque; the game writes its dark red caption over it.
QImage plaque(QSize size, bool lit, unsigned seed, bool ribbon) {
    QImage img = newCanvas(size);
    QPainter p(&img);
    setHints(p);
    // the main menu stacks its ribbons 30 pixels apart: a slim strip keeps them apart
    const QRectF r = ribbon ? QRectF(bounds(img)).adjusted(3, 6, -3, -7)
                            : QRectF(bounds(img)).adjusted(3, 2, -3, -4);
    QPainterPath shape;
    if (ribbon) {
        // a scroll strip with notched ends
        const double n = r.height() * 0.35;
        // The notch depth follows the height: a strip 20 high is cut in by 7 at the middle of both
        // ends.
        shape.moveTo(r.left(), r.top());
        shape.lineTo(r.right(), r.top());
        shape.lineTo(r.right() - n, r.center().y());
        shape.lineTo(r.right(), r.bottom());
        shape.lineTo(r.left(), r.bottom());
        shape.lineTo(r.left() + n, r.center().y());
        shape.closeSubpath();
    } else {
        shape.addRoundedRect(r, r.height() * 0.42, r.height() * 0.42);
    }
    // The shadow falls 2.5 down but only 1 sideways, and the larger inset at the foot of r leaves
    // room for it.
    dropShadow(p, shape, QPointF(1, 2.5), 3, QColor(40, 15, 0, lit ? 200 : 160));
    fillParchment(p, shape, seed, lit ? QColor(255, 236, 178) : QColor(226, 200, 150));
    p.save();
    // The gradients below fill the whole rectangle, so the clip keeps them off the corners and
    // notches. It must be undone before the rim is drawn, or the outer half of each stroke would
    // be cut away.
    p.setClipPath(shape);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(255, 255, 240, lit ? 150 : 70));
    // Fully clear here, so the parchment tone shows through just above the middle, between the
    // pale top and the brown foot.
    g.setColorAt(0.45, QColor(255, 255, 255, 0));
    g.setColorAt(1, QColor(90, 40, 0, lit ? 40 : 90));
    p.fillRect(r, g);
    if (lit) {
        QRadialGradient warm(r.center(), r.width() * 0.55);
        warm.setColorAt(0, QColor(255, 220, 120, 110));
        warm.setColorAt(1, QColor(255, 200, 80, 0));
        p.fillRect(r, warm);
    }
    p.restore();
    const QColor gold = lit ? QColor(250, 200, 80) : QColor(190, 140, 60);
    p.setPen(QPen(metalBrush(r, gold), ribbon ? 1.6 : 2.6));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
    p.setPen(QPen(QColor(90, 45, 10, 200), 1));
    p.drawPath(shape);
    if (!ribbon) {
        // inner hairline and end studs
        QPainterPath inner;
        inner.addRoundedRect(r.adjusted(5, 4, -5, -4), r.height() * 0.32, r.height() * 0.32);
        p.setPen(QPen(withAlpha(gold, 150), 1));
        p.drawPath(inner);
        // The studs sit at the centres of the rounded ends, since 0.42 of the height is also the
        // corner radius: 21 in from either end when r is 50 high. Changing one calls for changing
        // the other.
        for (double x : {r.left() + r.height() * 0.42, r.right() - r.height() * 0.42}) {
            QRadialGradient stud(QPointF(x - 1, r.center().y() - 1), 4);
            stud.setColorAt(0, QColor(255, 245, 200));
            stud.setColorAt(1, darker(gold, 0.3));
            p.setPen(Qt::NoPen);
            p.setBrush(stud);
            p.drawEllipse(QPointF(x, r.center().y()), 3.2, 3.2);
        }
    }
    p.end();
    // Painting has to be finished here, because grain and glow work on the image itself. The grain
    // covers parchment, gilding and studs alike.
    addGrain(img, seed + 1, 0.04);
    if (lit)
        outerGlow(img, QColor(255, 210, 110), 3, 1.2);
    return img;
}

// The arrow is built round the origin pointing right, from -0.7r at the tail to 0.75r at the tip,
// then turned and moved to c. Angles run clockwise on screen because y grows downwards: 90 points
// down, -90 up, 180 left.
QPainterPath arrowGlyph(QPointF c, double r, double angle) {
    QPainterPath a;
    a.moveTo(r * 0.75, 0);
    a.lineTo(-r * 0.2, -r * 0.65);
    a.lineTo(-r * 0.2, -r * 0.25);
    a.lineTo(-r * 0.7, -r * 0.25);
    a.lineTo(-r * 0.7, r * 0.25);
    a.lineTo(-r * 0.2, r * 0.25);
    a.lineTo(-r * 0.2, r * 0.65);
    a.closeSubpath();
    QTransform t;
    // The transform applies the later call first: points are rotated about the origin, then
    // shifted to c. Swapping the two calls would swing the arrow round the canvas corner instead.
    t.translate(c.x(), c.y());
    t.rotate(angle);
    return t.map(a);
}

// A thick arc from startDeg over spanDeg (degrees, counter-clockwise), with an arrowhead
// at its start.
QPainterPath arcArrow(QPointF c, double r, double startDeg, double spanDeg) {
    QPainterPath arc;
    // The arc's middle line has radius 0.62r; stroked 0.28r wide, it covers 0.48r to 0.76r.
    const QRectF box(c.x() - r * 0.62, c.y() - r * 0.62, r * 1.24, r * 1.24);
    arc.arcMoveTo(box, startDeg);
    arc.arcTo(box, startDeg, spanDeg);
    QPainterPathStroker st;
    st.setWidth(r * 0.28);
    st.setCapStyle(Qt::FlatCap);
    const QPainterPath body = st.createStroke(arc);
    // The head points along the arc, backwards from its first point.
    const QPointF tip = arc.pointAtPercent(0);
    // The path's own direction at its start, turned round. For a start of 200 and a span of -200
    // the arc sets off at about 110 degrees, so the head faces 290: down and slightly to the
    // right.
    const double along = arc.angleAtPercent(0) + 180;
    QPainterPath head;
    head.moveTo(r * 0.42, 0);
    head.lineTo(-r * 0.12, -r * 0.38);
    head.lineTo(-r * 0.12, r * 0.38);
    head.closeSubpath();
    QTransform t;
    t.translate(tip.x(), tip.y());
    // Path angles count counter-clockwise but rotate() turns clockwise, hence the minus sign.
    t.rotate(-along);
    return body.united(t.map(head));
}

// Matches the base name without its underscore. There is no failure case: a name that none of the
// tests know gets the circling arrow at the end.
QPainterPath symbolFor(const QString& base, QPointF c, double r) {
    if (base == QLatin1String("btnl"))
        return arrowGlyph(c, r, 180);
    if (base == QLatin1String("btnr"))
        return arrowGlyph(c, r, 0);
    if (base == QLatin1String("help")) {
        const QFont f = gameFont(r * 1.9);
        // Text is placed by its baseline, so the baseline is dropped by about a third of the
        // ascent to bring the sign's middle near c.
        return centredText(f, QStringLiteral("?"), c.x(), c.y() + fontAscent(f) * 0.36);
    }
    if (base == QLatin1String("preview")) {
        // an eye: an almond of two arcs round a pupil
        QPainterPath almond;
        // A quadratic curve reaches only halfway to its control point, so the lids peak at 0.475r.
        // Less half the line width, that leaves a gap of 0.075r round the pupil of radius 0.3r.
        almond.moveTo(c + QPointF(-r * 0.95, 0));
        almond.quadTo(c + QPointF(0, -r * 0.95), c + QPointF(r * 0.95, 0));
        almond.quadTo(c + QPointF(0, r * 0.95), c + QPointF(-r * 0.95, 0));
        QPainterPathStroker st;
        st.setWidth(r * 0.2);
        st.setJoinStyle(Qt::RoundJoin);
        QPainterPath pupil;
        pupil.addEllipse(c, r * 0.3, r * 0.3);
        return st.createStroke(almond).united(pupil);
    }
    // undo and redo: a half circle over the top, turning back left or on to the right
    const QPointF low = c + QPointF(0, r * 0.22);
    if (base == QLatin1String("undo"))
        return arcArrow(low, r, 200, -200);
    if (base == QLatin1String("redo"))
        return arcArrow(low, r, -20, 200);
    // reset: a circling arrow
    QPainterPath arc;
    // Starts at the upper right and runs 270 degrees counter-clockwise, leaving a quarter open on
    // the right between 330 and 60 degrees. The head's corners are fixed offsets from the starting
    // point, so a new start angle needs new offsets.
    arc.arcMoveTo(QRectF(c.x() - r * 0.6, c.y() - r * 0.6, r * 1.2, r * 1.2), 60);
    arc.arcTo(QRectF(c.x() - r * 0.6, c.y() - r * 0.6, r * 1.2, r * 1.2), 60, 270);
    QPainterPathStroker st;
    st.setWidth(r * 0.28);
    st.setCapStyle(Qt::FlatCap);
    const QPointF tip = arc.pointAtPercent(0);
    QPainterPath head;
    head.moveTo(tip + QPointF(-r * 0.35, -r * 0.25));
    head.lineTo(tip + QPointF(r * 0.35, -r * 0.05));
    head.lineTo(tip + QPointF(-r * 0.05, r * 0.35));
    head.closeSubpath();
    return st.createStroke(arc).united(head);
}

QImage roundButton(const QString& base, QSize size, bool lit) {
    QImage img = newCanvas(size);
    QPainter p(&img);
    setHints(p);
    const QPointF c(size.width() / 2.0, size.height() / 2.0 - 0.5);
    // The 3 pixels kept free on the shorter side hold the shadow and glow. A 46 pixel button gives
    // R = 20, a red face of radius 15.6 and a symbol radius of 12.4; a side of 6 or less leaves no
    // disc.
    const double R = std::min(size.width(), size.height()) / 2.0 - 3;
    QPainterPath disc;
    disc.addEllipse(c, R, R);
    dropShadow(p, disc, QPointF(0.5, 1.5), 2, QColor(0, 0, 0, 170));
    p.fillPath(disc,
               metalBrush(disc.boundingRect(), lit ? QColor(250, 200, 80) : QColor(200, 150, 60)));
    QPainterPath face;
    face.addEllipse(c, R * 0.78, R * 0.78);
    QRadialGradient g(c - QPointF(R * 0.3, R * 0.35), R);
    g.setColorAt(0, lit ? QColor(220, 60, 40) : QColor(170, 30, 25));
    g.setColorAt(1, lit ? QColor(120, 10, 10) : QColor(80, 5, 5));
    p.fillPath(face, g);
    const QPainterPath sym = symbolFor(base, c, R * 0.62);
    // The same outline, shifted and dark, goes first so that it shows only as a shade at the
    // symbol's lower right.
    p.fillPath(sym.translated(0.6, 1), QColor(0, 0, 0, 150));
    p.fillPath(sym, lit ? QColor(255, 240, 190) : QColor(240, 210, 150));
    p.setPen(QPen(QColor(70, 30, 5), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(disc);
    p.end();
    if (lit)
        outerGlow(img, QColor(255, 220, 120), 2, 1.4);
    return img;
}

QImage pointer(const QString& name, QSize size) {
    QImage img = newCanvas(size);
    QPainter p(&img);
    setHints(p);
    // Only the end of the name decides the direction, and any other ending points right.
    const double angle = name.endsWith(QLatin1String("top"))      ? -90
                         : name.endsWith(QLatin1String("bottom")) ? 90
                         : name.endsWith(QLatin1String("left"))   ? 180
                                                                  : 0;
    const QPointF c(size.width() / 2.0, size.height() / 2.0);
    const QPainterPath a = arrowGlyph(c, std::min(size.width(), size.height()) * 0.5, angle);
    dropShadow(p, a, QPointF(1, 2), 2, QColor(0, 0, 0, 170));
    const QRectF b = a.boundingRect();
    QLinearGradient g(b.topLeft(), b.bottomRight());
    g.setColorAt(0, QColor(255, 240, 150));
    g.setColorAt(0.5, QColor(250, 190, 40));
    g.setColorAt(1, QColor(200, 110, 10));
    p.fillPath(a, g);
    p.setPen(QPen(QColor(140, 20, 10), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(a);
    p.end();
    outerGlow(img, QColor(255, 250, 200), 2, 1.0);
    return img;
}

} // namespace

QImage paintButton(const QString& name, QSize size) {
    const bool lit = name.endsWith(QLatin1Char('_'));
    // Both states of a button share one base name and therefore one seed: "btn" and "btn_" get the
    // same parchment pattern and differ only in lighting.
    const QString base = lit ? name.chopped(1) : name;
    if (base.startsWith(QLatin1String("point_")))
        return pointer(name, size);
    // Whole names are compared here, not beginnings, so "btnl" and "btnr" pass on to the round
    // buttons.
    if (base == QLatin1String("btn") || base == QLatin1String("btn2"))
        return plaque(size, lit, stableHash(base), false);
    if (base == QLatin1String("paragraph"))
        return plaque(size, lit, stableHash(base), true);
    return roundButton(base, size, lit);
}

QImage paintMark(const QString& name, QSize size) {
    QImage img = newCanvas(size);
    QPainter p(&img);
    setHints(p);
    if (name.startsWith(QLatin1String("cursor"))) {
        // The underscores are counted, not just looked for: "cursor_" is 1 and "cursor__" is 2.
        const int state = int(name.count(QLatin1Char('_'))); // 0 normal, 1 hover, 2 down
        const double s = state == 2 ? 0.9 : 1.0;
        QPainterPath arrow;
        // The tip stays at (1, 1) in every state, so the pressed arrow shrinks towards the tip and
        // the pointing spot doesn't jump. These coordinates are fixed and do not follow size; the
        // normal arrow reaches 21 across and 28 down.
        arrow.moveTo(1, 1);
        arrow.lineTo(1 + 20 * s, 13 * s);
        arrow.lineTo(12 * s, 14 * s);
        arrow.lineTo(19 * s, 26 * s);
        arrow.lineTo(15 * s, 28 * s);
        arrow.lineTo(9 * s, 17 * s);
        arrow.lineTo(2, 24 * s);
        arrow.closeSubpath();
        dropShadow(p, arrow, QPointF(1.5, 2), 2, QColor(0, 0, 0, 160));
        QLinearGradient g(0, 0, 20, 28);
        const QColor gold = state == 1   ? QColor(255, 220, 100)
                            : state == 2 ? QColor(220, 140, 40)
                                         : QColor(240, 190, 70);
        g.setColorAt(0, lighter(gold, 0.6));
        g.setColorAt(1, darker(gold, 0.3));
        p.fillPath(arrow, g);
        p.setPen(QPen(QColor(70, 20, 5), 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(arrow);
        if (state == 1) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 220, 220));
            p.drawPath(starPath(QPointF(24, 7), 5, 1.6, 4));
        }
        return img;
    }
    const QPointF c(size.width() / 2.0, size.height() / 2.0);
    // Taken from the width alone, so the disc fits only if the picture is about as high as it is
    // wide.
    const double R = size.width() / 2.0 - 1.5;
    const QString medal = name.chopped(name.endsWith(QLatin1Char('_')) ? 1 : 0);
    QPainterPath disc;
    disc.addEllipse(c, R, R);
    if (medal == QLatin1String("none")) {
        // The underscore works the other way round from the buttons: plain "none" is the bright,
        // glowing marker and "none_" the dark one. The other medals ignore it, so "gold" and
        // "gold_" look alike.
        const bool hover = !name.endsWith(QLatin1Char('_'));
        QRadialGradient g(c, R);
        g.setColorAt(0, hover ? QColor(255, 250, 210) : QColor(60, 40, 30));
        g.setColorAt(0.7, hover ? QColor(255, 200, 80) : QColor(110, 80, 60));
        g.setColorAt(1, hover ? QColor(200, 120, 20) : QColor(40, 25, 15));
        p.fillPath(disc, g);
        p.setPen(QPen(hover ? QColor(120, 50, 0) : QColor(230, 200, 150), 1.4));
        p.setBrush(Qt::NoBrush);
        p.drawPath(disc);
        p.end();
        if (hover)
            outerGlow(img, QColor(255, 240, 160), 2, 1.5);
        return img;
    }
    // The tick shares the gold disc, and any name not listed here falls back to the bronze tone.
    const QColor metal = medal == QLatin1String("gold") || medal == QLatin1String("tick")
                             ? QColor(240, 190, 50)
                         : medal == QLatin1String("silver") ? QColor(200, 205, 215)
                                                            : QColor(200, 120, 60);
    dropShadow(p, disc, QPointF(0.5, 1), 1, QColor(0, 0, 0, 170));
    QRadialGradient g(c - QPointF(R * 0.35, R * 0.4), R * 1.3);
    g.setColorAt(0, lighter(metal, 0.7));
    g.setColorAt(0.5, metal);
    g.setColorAt(1, darker(metal, 0.5));
    p.fillPath(disc, g);
    p.setPen(QPen(darker(metal, 0.6), 1));
    // The tick below relies on this too: with a brush set, drawPath would also fill the area
    // between its arms.
    p.setBrush(Qt::NoBrush);
    p.drawPath(disc);
    if (medal == QLatin1String("tick")) {
        // A switch that is on: a tick, pale-edged so it reads on the gold.
        QPainterPath tick;
        tick.moveTo(c + QPointF(-R * 0.5, R * 0.02));
        tick.lineTo(c + QPointF(-R * 0.12, R * 0.42));
        tick.lineTo(c + QPointF(R * 0.55, -R * 0.45));
        // The wide pale stroke has to come before the narrow dark one, which would otherwise be
        // covered. With R = 10 they are 4.2 and 2.4 wide, leaving a pale edge of 0.9 on each side.
        for (const auto& [colour, width] :
             {std::pair{QColor(255, 240, 210, 200), R * 0.42}, {QColor(110, 20, 10), R * 0.24}}) {
            p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPath(tick);
        }
        return img;
    }
    // The games won of the level's three, as pips: the medals differ by more than hue.
    const int won = medal == QLatin1String("gold") ? 3 : medal == QLatin1String("silver") ? 2 : 1;
    const double pip = R * 0.27;
    for (int k = 0; k < 3; ++k) {
        // With k - 1 running from -1 to 1, the pips are centred on the disc. At R = 10 they sit at
        // -6.2, 0 and 6.2 with radius 2.7, so they stay 0.8 apart and reach 8.9, inside the edge.
        // The first ones from the left are filled, the rest are outlines.
        const QPointF at = c + QPointF((k - 1) * R * 0.62, 0);
        if (k < won) {
            p.setPen(QPen(QColor(255, 240, 210, 200), 0.8));
            p.setBrush(QColor(110, 20, 10));
        } else {
            p.setPen(QPen(QColor(110, 20, 10, 190), 1.0));
            p.setBrush(Qt::NoBrush);
        }
        p.drawEllipse(at, pip, pip);
    }
    return img;
}

} // namespace imagegen
