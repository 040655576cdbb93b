/*
 * Paints the pictures of a card-matching game: the shared back, the empty place, and 29 faces in a
 * plain and a lit form. Each shape function builds an outline around a centre c, sized by r, with
 * y growing downwards. kFaces pairs these functions with colours, so paintMatchCard can shade and
 * outline every face by the same steps. The name alone chooses the picture and seeds its texture,
 * so the grain stays the same from run to run.
 */
#include "Families.h"
#include "Paint.h"
#include "Worlds.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

namespace imagegen {

namespace {

// Two mirrored curves: from the bottom tip up the left side to the notch, then down the right side
// to the tip again.
QPainterPath heart(QPointF c, double r) {
    QPainterPath p;
    p.moveTo(c.x(), c.y() + r * 0.85);
    p.cubicTo(c.x() - r * 1.3, c.y() - r * 0.1, c.x() - r * 0.6, c.y() - r * 1.1, c.x(),
              c.y() - r * 0.35);
    p.cubicTo(c.x() + r * 0.6, c.y() - r * 1.1, c.x() + r * 1.3, c.y() - r * 0.1, c.x(),
              c.y() + r * 0.85);
    return p;
}

// The cutting disc is smaller but shifted by about 0.51r, so it reaches 1.31r and breaks through
// the rim at the upper right. The widest part left, at the lower left, is about 0.71r thick.
QPainterPath crescent(QPointF c, double r) {
    QPainterPath a, b;
    a.addEllipse(c, r, r);
    b.addEllipse(c + QPointF(r * 0.45, -r * 0.25), r * 0.8, r * 0.8);
    return a.subtracted(b);
}

QPainterPath leaf(QPointF c, double r) {
    QPainterPath p;
    p.moveTo(c.x() - r * 0.8, c.y() + r * 0.8);
    p.cubicTo(c.x() - r * 0.9, c.y() - r * 0.5, c.x() + r * 0.2, c.y() - r * 1.0, c.x() + r * 0.9,
              c.y() - r * 0.9);
    p.cubicTo(c.x() + r * 0.9, c.y() - r * 0.1, c.x() + r * 0.4, c.y() + r * 0.9, c.x() - r * 0.8,
              c.y() + r * 0.8);
    // A bare line has no area to subtract, so the stroker first turns it into a strip 0.1r wide.
    QPainterPath vein;
    vein.moveTo(c.x() - r * 0.7, c.y() + r * 0.7);
    vein.lineTo(c.x() + r * 0.6, c.y() - r * 0.6);
    QPainterPathStroker st;
    st.setWidth(r * 0.1);
    return p.subtracted(st.createStroke(vein));
}

QPainterPath drop(QPointF c, double r) {
    QPainterPath p;
    p.moveTo(c.x(), c.y() - r);
    p.cubicTo(c.x() + r * 0.3, c.y() - r * 0.4, c.x() + r * 0.75, c.y() + r * 0.05,
              c.x() + r * 0.75, c.y() + r * 0.35);
    // The box is centred 0.35r below c with radius 0.75r, so the arc starts exactly where the
    // curve above ended. The negative sweep runs clockwise through the bottom, 1.1r below c, and
    // ends at the mirrored point on the left.
    p.arcTo(QRectF(c.x() - r * 0.75, c.y() - r * 0.4, r * 1.5, r * 1.5), 0, -180);
    p.cubicTo(c.x() - r * 0.75, c.y() + r * 0.05, c.x() - r * 0.3, c.y() - r * 0.4, c.x(),
              c.y() - r);
    return p;
}

QPainterPath crown(QPointF c, double r) {
    QPainterPath p;
    p.moveTo(c.x() - r, c.y() + r * 0.6);
    p.lineTo(c.x() - r, c.y() - r * 0.5);
    p.lineTo(c.x() - r * 0.5, c.y());
    p.lineTo(c.x(), c.y() - r * 0.8);
    p.lineTo(c.x() + r * 0.5, c.y());
    p.lineTo(c.x() + r, c.y() - r * 0.5);
    p.lineTo(c.x() + r, c.y() + r * 0.6);
    p.closeSubpath();
    return p;
}

// The shaft starts 0.05r inside the round bow and the teeth start inside the shaft, so joined()
// can merge them into one outline. The hole is cut last, since merging with it in the path would
// fill it in.
QPainterPath key(QPointF c, double r) {
    QPainterPath p;
    p.addEllipse(QPointF(c.x() - r * 0.45, c.y()), r * 0.45, r * 0.45);
    QPainterPath hole;
    hole.addEllipse(QPointF(c.x() - r * 0.45, c.y()), r * 0.2, r * 0.2);
    p.addRect(QRectF(c.x() - r * 0.05, c.y() - r * 0.12, r * 1.0, r * 0.24));
    p.addRect(QRectF(c.x() + r * 0.55, c.y(), r * 0.14, r * 0.4));
    p.addRect(QRectF(c.x() + r * 0.8, c.y(), r * 0.14, r * 0.3));
    return joined(p).subtracted(hole);
}

QPainterPath mushroom(QPointF c, double r) {
    QPainterPath cap;
    cap.moveTo(c.x() - r, c.y());
    cap.cubicTo(c.x() - r, c.y() - r * 1.1, c.x() + r, c.y() - r * 1.1, c.x() + r, c.y());
    cap.closeSubpath();
    // The stem begins 0.05r above the underside of the cap; the overlap lets joined() fuse the two
    // without a seam.
    cap.addRoundedRect(QRectF(c.x() - r * 0.28, c.y() - r * 0.05, r * 0.56, r * 0.9), r * 0.15,
                       r * 0.15);
    return joined(cap);
}

QPainterPath clover(QPointF c, double r) {
    QPainterPath p;
    for (int i = 0; i < 4; ++i) {
        // The leaves sit on the diagonals, at -45, 45, 135 and 225 degrees, and reach 0.45r +
        // 0.42r = 0.87r from the centre.
        const double a = i * M_PI / 2 - M_PI / 4;
        p.addEllipse(c + QPointF(std::cos(a) * r * 0.45, std::sin(a) * r * 0.45), r * 0.42,
                     r * 0.42);
    }
    return p.simplified();
}

QPainterPath bolt(QPointF c, double r) {
    QPainterPath p;
    p.moveTo(c.x() + r * 0.25, c.y() - r);
    p.lineTo(c.x() - r * 0.55, c.y() + r * 0.1);
    p.lineTo(c.x() - r * 0.05, c.y() + r * 0.1);
    p.lineTo(c.x() - r * 0.3, c.y() + r);
    p.lineTo(c.x() + r * 0.6, c.y() - r * 0.2);
    p.lineTo(c.x() + r * 0.08, c.y() - r * 0.2);
    p.closeSubpath();
    return p;
}

QPainterPath ring(QPointF c, double r) {
    QPainterPath a, b;
    a.addEllipse(c, r * 0.85, r * 0.85);
    b.addEllipse(c, r * 0.45, r * 0.45);
    QPainterPath p = a.subtracted(b);
    // Added after the subtraction, the dot lies well within the 0.45r hole and stays apart from
    // the band around it.
    p.addEllipse(c, r * 0.18, r * 0.18);
    return p;
}

QPainterPath cross(QPointF c, double r) {
    QPainterPath p;
    p.addRect(QRectF(c.x() - r * 0.28, c.y() - r * 0.9, r * 0.56, r * 1.8));
    p.addRect(QRectF(c.x() - r * 0.9, c.y() - r * 0.28, r * 1.8, r * 0.56));
    // Under the default odd-even rule the square where the bars cross would be a hole, and its
    // edges would show in the outline.
    return joined(p);
}

QPainterPath arrow(QPointF c, double r) {
    QPainterPath p;
    p.moveTo(c.x(), c.y() - r);
    p.lineTo(c.x() + r * 0.8, c.y() - r * 0.1);
    p.lineTo(c.x() + r * 0.3, c.y() - r * 0.1);
    p.lineTo(c.x() + r * 0.3, c.y() + r * 0.9);
    p.lineTo(c.x() - r * 0.3, c.y() + r * 0.9);
    p.lineTo(c.x() - r * 0.3, c.y() - r * 0.1);
    p.lineTo(c.x() - r * 0.8, c.y() - r * 0.1);
    p.closeSubpath();
    return p;
}

QPainterPath hourglass(QPointF c, double r) {
    QPainterPath p;
    p.moveTo(c.x() - r * 0.7, c.y() - r * 0.9);
    p.lineTo(c.x() + r * 0.7, c.y() - r * 0.9);
    // The waist is 0.2r wide rather than a point, which keeps both halves one solid shape.
    p.lineTo(c.x() + r * 0.1, c.y());
    p.lineTo(c.x() + r * 0.7, c.y() + r * 0.9);
    p.lineTo(c.x() - r * 0.7, c.y() + r * 0.9);
    p.lineTo(c.x() - r * 0.1, c.y());
    p.closeSubpath();
    return p;
}

QPainterPath eye(QPointF c, double r) {
    QPainterPath p;
    p.moveTo(c.x() - r, c.y());
    // A quadratic curve rises only half way to its control point, so the lids stand 0.5r from the
    // centre line and leave room for the iris of 0.35r.
    p.quadTo(c.x(), c.y() - r * 1.0, c.x() + r, c.y());
    p.quadTo(c.x(), c.y() + r * 1.0, c.x() - r, c.y());
    QPainterPath iris;
    iris.addEllipse(c, r * 0.35, r * 0.35);
    QPainterPath pupil;
    pupil.addEllipse(c, r * 0.15, r * 0.15);
    return p.subtracted(iris).united(pupil);
}

// A plain function pointer carries no extra arguments, so shapes that need a number or a rotation
// are wrapped in small functions of this signature.
struct Face {
    QPainterPath (*shape)(QPointF, double);
    QColor colour;
};

QPainterPath star5(QPointF c, double r) {
    return starPath(c, r, r * 0.45, 5);
}
QPainterPath gem(QPointF c, double r) {
    return polygonPath(c, r, 4, -90);
}
QPainterPath flame(QPointF c, double r) {
    return emblemPath(8, c, r);
}
QPainterPath flake(QPointF c, double r) {
    return emblemPath(5, c, r);
}
QPainterPath sun(QPointF c, double r) {
    return emblemPath(4, c, r);
}
QPainterPath tri(QPointF c, double r) {
    // A triangle standing on its side reaches a full radius up but only half a radius down. Moved
    // down by 0.15r, it spans from 0.9r above c to 0.675r below.
    return polygonPath(c + QPointF(0, r * 0.15), r * 1.05, 3, -90);
}
QPainterPath square(QPointF c, double r) {
    QPainterPath p;
    p.addRoundedRect(QRectF(c.x() - r * 0.75, c.y() - r * 0.75, r * 1.5, r * 1.5), r * 0.2,
                     r * 0.2);
    return p;
}
QPainterPath hexagon(QPointF c, double r) {
    return polygonPath(c, r * 0.95, 6, 0);
}
QPainterPath tree(QPointF c, double r) {
    return emblemPath(1, c, r);
}
QPainterPath tomb(QPointF c, double r) {
    return emblemPath(2, c, r);
}
QPainterPath anvil(QPointF c, double r) {
    return emblemPath(7, c, r);
}
QPainterPath crystal(QPointF c, double r) {
    return emblemPath(6, c, r);
}
QPainterPath star8(QPointF c, double r) {
    return emblemPath(3, c, r);
}
QPainterPath pentagon(QPointF c, double r) {
    return polygonPath(c, r, 5, -90);
}
QPainterPath burst(QPointF c, double r) {
    return starPath(c, r, r * 0.7, 10);
}

// Faces 0..28: every one its own shape, and neighbouring numbers far apart in colour.
const Face kFaces[29] = {
    {heart, QColor(220, 40, 50)},      {tri, QColor(240, 120, 30)},
    {star5, QColor(250, 200, 30)},     {square, QColor(60, 110, 220)},
    {crescent, QColor(150, 190, 255)}, {hexagon, QColor(140, 200, 60)},
    {leaf, QColor(50, 170, 60)},       {cross, QColor(200, 40, 160)},
    {drop, QColor(40, 120, 240)},      {arrow, QColor(230, 80, 40)},
    {flame, QColor(255, 110, 20)},     {tree, QColor(30, 120, 70)},
    {crown, QColor(240, 190, 40)},     {tomb, QColor(130, 130, 150)},
    {gem, QColor(40, 210, 220)},       {anvil, QColor(90, 90, 110)},
    {key, QColor(190, 130, 50)},       {crystal, QColor(150, 80, 230)},
    {mushroom, QColor(220, 50, 40)},   {hourglass, QColor(200, 160, 90)},
    {flake, QColor(120, 210, 255)},    {eye, QColor(60, 160, 130)},
    {sun, QColor(255, 160, 20)},       {star8, QColor(240, 110, 200)},
    {clover, QColor(40, 150, 40)},     {ring, QColor(230, 60, 120)},
    {bolt, QColor(150, 70, 240)},      {pentagon, QColor(100, 70, 40)},
    {burst, QColor(240, 80, 80)},
};

// Both corner radii come from the width, so the corners stay circular on a card that is taller
// than wide.
QPainterPath cardPath(const QRectF& r) {
    QPainterPath p;
    p.addRoundedRect(r, r.width() * 0.14, r.width() * 0.14);
    return p;
}

} // namespace

// Accepts "match" for the back, "-1" for the empty place, or a face number, with a trailing '_'
// for the lit form.
QImage paintMatchCard(const QString& name, QSize size) {
    QImage img = newCanvas(size);
    QPainter p(&img);
    setHints(p);
    // The border pen is centred on the card's edge, so half of it falls outside; the widest, 3
    // units, needs 1.5 of this margin.
    const QRectF r = QRectF(bounds(img)).adjusted(2, 2, -2, -2);
    const QPainterPath card = cardPath(r);
    const unsigned seed = stableHash(QStringLiteral("card") + name);
    if (name == QLatin1String("match")) {
        // the back of every card: dark red cloth with a gold rosette
        p.fillPath(card, QColor(110, 24, 30));
        QRadialGradient g(r.center(), r.width() * 0.7);
        g.setColorAt(0, QColor(170, 50, 50));
        g.setColorAt(1, QColor(70, 12, 18));
        p.fillPath(card, g);
        p.setPen(QPen(QColor(230, 180, 80), 1.5));
        p.drawRoundedRect(r.adjusted(4, 4, -4, -4), r.width() * 0.1, r.width() * 0.1);
        p.fillPath(starPath(r.center(), r.width() * 0.3, r.width() * 0.14, 8),
                   metalBrush(r, QColor(230, 180, 80)));
        p.fillPath(starPath(r.center(), r.width() * 0.12, r.width() * 0.06, 8, -67.5),
                   QColor(110, 24, 30));
        p.setPen(QPen(QColor(40, 10, 10), 1.2));
        p.drawPath(card);
    } else if (name == QLatin1String("-1")) {
        // an empty place on the table
        p.fillPath(card, QColor(0, 0, 0, 60));
        p.setPen(QPen(QColor(240, 220, 170, 110), 1.5, Qt::DashLine));
        p.drawPath(card);
    } else {
        const bool lit = name.endsWith(QLatin1Char('_'));
        // "12_" gives face 12. Text that is no number reads as 0 and larger numbers stop at 28, so
        // the index stays inside kFaces. A new face needs both the array size and this limit
        // raised.
        const int id = std::clamp((lit ? name.chopped(1) : name).toInt(), 0, 28);
        fillParchment(p, card, seed, lit ? QColor(255, 240, 200) : QColor(238, 222, 186));
        const Face& face = kFaces[id];
        const QPointF c = r.center() + QPointF(0, 1);
        const QPainterPath shape = face.shape(c, r.width() * 0.34);
        // Drawn before the fill, so that only the part of the shadow outside the shape remains
        // visible.
        dropShadow(p, shape, QPointF(1, 2), 3, QColor(0, 0, 0, 150));
        const QRectF b = shape.boundingRect();
        // Spanning the shape's own box, not the card, gives each shape the full run from light to
        // dark.
        QLinearGradient g(b.topLeft(), b.bottomRight());
        g.setColorAt(0, lighter(face.colour, 0.45));
        g.setColorAt(0.5, face.colour);
        g.setColorAt(1, darker(face.colour, 0.4));
        p.fillPath(shape, g);
        p.setPen(QPen(darker(face.colour, 0.65), 1.6));
        // drawPath fills with the current brush as well as stroking, which would cover the
        // gradient and, below, the whole card.
        p.setBrush(Qt::NoBrush);
        p.drawPath(shape);
        p.setPen(QPen(lit ? QColor(255, 200, 60) : QColor(120, 80, 40), lit ? 3 : 1.5));
        p.drawPath(card);
        // The steps that follow write the pixels directly and may replace the image, so the
        // painter has to let go of it first.
        p.end();
        addGrain(img, seed, 0.04);
        // Comes after the grain, so the halo itself stays smooth.
        if (lit)
            outerGlow(img, QColor(255, 220, 120), 3, 1.5);
        return img;
    }
    p.end();
    addGrain(img, seed, 0.04);
    return img;
}

} // namespace imagegen
