/*
 * Paints two dolls and their wearable gear with QPainter and returns the results as QImage. figure
 * supplies each doll's body landmarks, and paintFigure and several of the wearable painters take
 * their positions from it, while other shapes use fixed coordinates that have to be kept in step
 * by hand. gearCanvas is the hub for gear: it clips a full-size canvas to the item's rectangle,
 * calls the matching painter and adds grain. paintGear cuts that canvas to the rectangle,
 * paintGift crops it to the visible pixels, and paintDressedDoll stacks whole canvases over the
 * doll from paintDoll. The doll number is expected to be 1 or 2.
 */
#include "Families.h"
#include "Paint.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>
#include <stdexcept>

// The dolls and their gear share one coordinate system: the 400 x 500 doll picture.
// Every item is painted there and then cut out at its rectangle of the gear table,
// so a dressed doll fits together exactly.
namespace imagegen {

namespace {

// One row of a gear table, in units of the doll picture. The item string is the key that gearRect
// searches for and gearCanvas branches on, so a new item needs a row in both tables and a branch
// there.
struct GearRect {
    const char* item;
    int x, y, w, h;
};

// Gear rectangles relative to the doll picture (table position minus 192, 67).
const GearRect kGear1[] = {
    {"helmet", 175, 66, 52, 89},     {"body", 137, 113, 128, 135},
    {"pants", 153, 221, 95, 152},    {"handleft", 127, 179, 38, 89},
    {"handright", 239, 179, 38, 89}, {"feetleft", 162, 346, 37, 82},
    {"feetright", 204, 346, 36, 82}, {"shield", 219, 147, 87, 192},
    {"sword", 63, 242, 98, 188},     {"cloak1", 126, 123, 148, 284},
    {"cloak2", 125, 122, 98, 30},    {"necklace", 144, 133, 114, 224},
};
const GearRect kGear2[] = {
    {"helmet", 168, 84, 67, 70},      {"body", 167, 158, 68, 96},
    {"pants", 153, 228, 96, 114},     {"handleft", 130, 160, 38, 101},
    {"handright", 234, 160, 38, 102}, {"feetleft", 165, 315, 36, 111},
    {"feetright", 201, 315, 36, 111}, {"shield", 207, 154, 95, 181},
    {"sword", 77, 235, 88, 179},      {"cloak1", 118, 140, 167, 255},
    {"cloak2", 148, 118, 107, 45},    {"necklace", 188, 136, 27, 33},
};

// Linear search by item name. The rectangle serves twice, as the clip in gearCanvas and as the cut
// in paintGear, so whatever a painter draws outside it is lost.
QRect gearRect(int doll, const QString& item) {
    // The conditional only yields something a range-for can walk because both tables have the same
    // length, 12 rows. With different lengths the arrays would decay to pointers and this would
    // not compile.
    for (const GearRect& g : doll == 1 ? kGear1 : kGear2)
        if (item == QLatin1String(g.item))
            return QRect(g.x, g.y, g.w, g.h);
    // gearCanvas asks for the rectangle before it picks a painter, so an unknown item name already
    // ends here.
    throw std::runtime_error("no gear " + item.toStdString());
}

// Body landmarks of each doll.
struct Figure {
    // The values in figure are given by position, so the order of these fields must not change
    // without reordering both initialisers. L and R mean left and right in the picture, L having
    // the smaller x.
    QPointF head;
    double headRx, headRy;
    // Horizontal levels and the two shoulder ends. Levels grow downwards: for doll 1 the neck is
    // at 134, the shoulders at 160, the waist at 232 and the hips at 258.
    double neckY, shoulderY, shoulderL, shoulderR, waistY, hipY;
    QPointF handL, handR;
    // legL and legR are the centre lines of the legs and legW is the width at the hip. footY is
    // the ground level from which feet, boots and the ground shadow are measured upwards.
    double legL, legR, legW, footY;
};

// Both figures stand around the axis x = 201, a number that many painters below repeat as a
// literal. Moving a doll sideways therefore takes more than changing these values.
Figure figure(int doll) {
    if (doll == 1)
        return {QPointF(201, 106), 21,  27,  134, 160, 152, 250, 232, 258, QPointF(146, 250),
                QPointF(258, 250), 181, 222, 30,  426};
    return {QPointF(201, 112), 18,  24,  138, 158, 170, 232, 232, 246, QPointF(148, 243),
            QPointF(254, 243), 183, 219, 26,  424};
}

const QColor kSkin(238, 196, 160);

// Fills the path with a radial gradient centred on the light point, from light through c at 0.6 of
// r to dark, then outlines it. Beyond r the gradient stays at its darkest colour, so r should
// roughly match the size of the shape.
void shaded(QPainter& p, const QPainterPath& path, QColor c, QPointF light, double r) {
    QRadialGradient g(light, r);
    g.setColorAt(0, lighter(c, 0.35));
    g.setColorAt(0.6, c);
    g.setColorAt(1, darker(c, 0.45));
    p.fillPath(path, g);
    p.setPen(QPen(darker(c, 0.65), 1.2));
    // Without this the brush left by earlier drawing would fill the path again and hide the
    // gradient. Pen and brush stay changed on return, and shield relies on the empty brush when it
    // draws its rim.
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

// Builds a tapered limb from a to b, wa wide at a and wb wide at b, with round ends. The two
// points must differ, since their distance is a divisor.
QPainterPath limb(QPointF a, QPointF b, double wa, double wb) {
    const QPointF d = b - a;
    const double len = std::hypot(d.x(), d.y());
    // Unit normal to the axis. For a = (0, 0) and b = (0, 100) it is (-1, 0), so with wa = 24 the
    // corners at a lie at x = -12 and x = 12.
    const QPointF n(-d.y() / len, d.x() / len);
    QPainterPath p;
    p.moveTo(a + n * wa / 2);
    p.lineTo(b + n * wb / 2);
    p.lineTo(b - n * wb / 2);
    p.lineTo(a - n * wa / 2);
    p.closeSubpath();
    p.addEllipse(a, wa / 2, wa / 2);
    p.addEllipse(b, wb / 2, wb / 2);
    // The discs overlap the four-sided middle, and under the default odd-even rule of QPainterPath
    // such overlaps would stay unfilled. Hence the parts go through joined before anyone fills or
    // outlines them.
    return joined(p);
}

// Paints the whole figure back to front, each part covering the seams of the one before: legs,
// arms, neck, torso, belt, skirt, head. fitted changes nothing but the shirt colour, while the
// doll number selects proportions, hair and the skirt.
void paintFigure(QPainter& p, int doll, bool fitted) {
    const Figure f = figure(doll);
    const bool male = doll == 1;
    const QColor shirt = fitted ? QColor(90, 60, 90) : QColor(226, 214, 184);
    const QColor trousers = male ? QColor(110, 80, 52) : QColor(120, 70, 60);
    // shadow on the ground
    QPainterPath ground;
    ground.addEllipse(QRectF(f.legL - 50, f.footY - 8, f.legR - f.legL + 100, 18));
    p.fillPath(ground, QColor(0, 0, 0, 70));
    // legs and feet
    for (double x : {f.legL, f.legR}) {
        // The leg starts 10 above the hip line so that the torso, painted later, hides its upper
        // end. It narrows to 0.7 of legW and the lower end moves 2 units outwards; x < 201 tells
        // the left leg from the right.
        const QPainterPath leg =
            limb(QPointF(x, f.hipY - 10), QPointF(x + (x < 201 ? -2 : 2), f.footY - 14), f.legW,
                 f.legW * 0.7);
        shaded(p, leg, trousers, QPointF(x - 8, f.hipY + 40), 140);
        QPainterPath foot;
        // The foot is 6 wider than the scaled leg, and the left one is moved by those 6 so that
        // both point outwards. Doll 1 gets 161.5 to 196 on the left and 208.5 to 243 on the right.
        foot.addEllipse(
            QRectF(x - f.legW * 0.45 + (x < 201 ? -6 : 0), f.footY - 18, f.legW * 0.95 + 6, 16));
        shaded(p, foot, QColor(90, 60, 36), QPointF(x - 4, f.footY - 16), 24);
    }
    // arms
    for (int side : {-1, 1}) {
        // Shoulder and elbow are computed by the same formulas in glove. Change them in both
        // places, or sleeves and gloves no longer lie on the arms.
        const QPointF shoulder(side < 0 ? f.shoulderL + 8 : f.shoulderR - 8, f.shoulderY + 6);
        const QPointF hand = side < 0 ? f.handL : f.handR;
        // Halfway between shoulder and hand, pushed 6 outwards for a slight bend. The left arm of
        // doll 1 runs from (160, 166) to (146, 250), which puts the elbow at (147, 208).
        const QPointF elbow((shoulder.x() + hand.x()) / 2 + side * 6,
                            (shoulder.y() + hand.y()) / 2);
        shaded(p, limb(shoulder, elbow, male ? 24 : 19, male ? 20 : 16), shirt,
               shoulder - QPointF(6, 6), 80);
        shaded(p, limb(elbow, hand, male ? 19 : 15, male ? 15 : 12), kSkin, elbow - QPointF(4, 4),
               70);
        QPainterPath palm;
        palm.addEllipse(hand + QPointF(0, 5), male ? 9 : 7.5, male ? 11 : 9);
        shaded(p, palm, kSkin, hand, 16);
    }
    // neck, under the shirt's neckline
    QPainterPath neck;
    // The neck begins inside the head and ends a tenth of headRy below the shoulder line, so head
    // and torso cover both of its ends. For doll 1 it spans y 122.2 to 162.7.
    neck.addRect(QRectF(201 - 8, f.head.y() + f.headRy * 0.6, 16,
                        f.shoulderY - f.head.y() - f.headRy * 0.5));
    shaded(p, neck, darker(kSkin, 0.1), QPointF(196, f.neckY), 30);
    // torso
    QPainterPath torso;
    // the shoulders slope up to a round neckline, so the neck shows only a little
    torso.moveTo(f.shoulderL, f.shoulderY);
    torso.quadTo(f.shoulderL + 20, f.shoulderY - 12, 189, f.shoulderY - 14);
    // The neckline is a shallow dip: its ends are 14 above the shoulder line and its lowest point
    // is 10 above it, because a quadratic curve only goes halfway to its control point.
    torso.quadTo(201, f.shoulderY - 6, 213, f.shoulderY - 14);
    torso.quadTo(f.shoulderR - 20, f.shoulderY - 12, f.shoulderR, f.shoulderY);
    // The side curves in to the waist and then out to the hip. The inset goes from 12 to 8 for
    // doll 1 and from 14 to 2 for the other, which gives the latter the narrower waist and wider
    // hips.
    torso.quadTo(f.shoulderR + 4, f.shoulderY + 30, f.shoulderR - (male ? 12 : 14), f.waistY);
    torso.lineTo(f.shoulderR - (male ? 8 : 2), f.hipY);
    torso.lineTo(f.shoulderL + (male ? 8 : 2), f.hipY);
    torso.lineTo(f.shoulderL + (male ? 12 : 14), f.waistY);
    torso.quadTo(f.shoulderL - 4, f.shoulderY + 30, f.shoulderL, f.shoulderY);
    torso.closeSubpath();
    shaded(p, torso, shirt, QPointF(180, f.shoulderY + 20), 130);
    p.setPen(QPen(QColor(100, 60, 30), 5));
    p.drawLine(QPointF(f.shoulderL + 10, f.waistY + 6), QPointF(f.shoulderR - 10, f.waistY + 6));
    if (!male) { // a simple skirt over the trousers
        QPainterPath skirt;
        skirt.moveTo(f.shoulderL + 4, f.waistY + 4);
        skirt.lineTo(f.shoulderR - 4, f.waistY + 4);
        skirt.lineTo(f.shoulderR + 14, f.hipY + 60);
        skirt.quadTo(201, f.hipY + 70, f.shoulderL - 14, f.hipY + 60);
        skirt.closeSubpath();
        shaded(p, skirt, QColor(150, 60, 70), QPointF(190, f.hipY), 110);
    }
    // the head
    // hair behind the head
    QPainterPath hairBack;
    if (male)
        hairBack.addEllipse(f.head + QPointF(0, -3), f.headRx + 3, f.headRy + 1);
    else {
        hairBack.addEllipse(f.head + QPointF(0, -2), f.headRx + 5, f.headRy + 3);
        // long tresses down both sides, leaving chin and neck free
        for (int side : {-1, 1})
            hairBack.addRoundedRect(
                QRectF(f.head.x() + side * (f.headRx - 3) - 6, f.head.y() - 4, 12, f.headRy * 2.0),
                6, 6);
    }
    const QColor hair = male ? QColor(96, 60, 30) : QColor(160, 70, 30);
    // The tresses overlap the ellipse behind the head, so the shapes are merged first; otherwise
    // each would keep its own outline. This is painted before the head so that only a rim of hair
    // remains visible around the face.
    shaded(p, joined(hairBack), hair, f.head - QPointF(8, 10), 60);
    QPainterPath head;
    head.addEllipse(f.head, f.headRx, f.headRy);
    shaded(p, head, kSkin, f.head - QPointF(7, 9), f.headRy * 1.5);
    // face
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 40, 30));
    // Eyes and cheeks are placed by fractions of headRx on either side of the head's centre, so
    // they follow the width of the face. Their sizes and heights are fixed.
    for (int side : {-1, 1})
        p.drawEllipse(f.head + QPointF(side * f.headRx * 0.38, -2), 2.4, 2.8);
    p.setBrush(QColor(230, 120, 110, 90));
    for (int side : {-1, 1})
        p.drawEllipse(f.head + QPointF(side * f.headRx * 0.55, 7), 4, 3);
    p.setPen(QPen(QColor(150, 70, 60), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // QPainter counts arc angles in sixteenths of a degree, anticlockwise from three o'clock.
    // Starting at 200 degrees and spanning 140 passes through the bottom of the ellipse and so
    // draws a smile.
    p.drawArc(QRectF(f.head.x() - 6, f.head.y() + 6, 12, 8), 200 * 16, 140 * 16);
    // fringe
    QPainterPath fringe;
    fringe.moveTo(f.head.x() - f.headRx - 1, f.head.y() - 4);
    // The curve rises to three quarters of the way towards its control points. For doll 1 it peaks
    // at y = 78.75, just above the top of the head at 79, so no skin shows over the hair.
    fringe.cubicTo(f.head.x() - f.headRx, f.head.y() - f.headRy - 8, f.head.x() + f.headRx,
                   f.head.y() - f.headRy - 8, f.head.x() + f.headRx + 1, f.head.y() - 4);
    fringe.quadTo(f.head.x() + 4, f.head.y() - f.headRy * 0.55, f.head.x() - f.headRx - 1,
                  f.head.y() - 4);
    shaded(p, fringe, hair, f.head - QPointF(6, 20), 40);
}

// --- the wearables, in doll space

void helmet(QPainter& p, int doll) {
    const Figure f = figure(doll);
    const QColor steel(176, 180, 196);
    if (doll == 1) {
        QPainterPath helm;
        helm.addRoundedRect(QRectF(f.head.x() - 25, f.head.y() - 32, 50, 66), 22, 18);
        shaded(p, helm, steel, f.head - QPointF(10, 20), 50);
        p.fillRect(QRectF(f.head.x() - 17, f.head.y() - 4, 34, 5), QColor(20, 20, 26));
        p.setPen(QPen(QColor(220, 170, 70), 2.5));
        p.drawLine(QPointF(f.head.x(), f.head.y() - 32), QPointF(f.head.x(), f.head.y() + 32));
        // the plume trails down the back of the helmet: above it the main menu writes
        // the player's name
        QPainterPath plume;
        const QPointF root(f.head.x() + 14, f.head.y() - 26);
        plume.moveTo(root);
        // The plume leaves little room to the right: it ends at x = 226 and the helmet rectangle
        // ends at 227. Anything wider would be cut off by the clip.
        plume.cubicTo(root + QPointF(10, 0), root + QPointF(13, 14), root + QPointF(11, 38));
        plume.cubicTo(root + QPointF(7, 26), root + QPointF(4, 12), root + QPointF(-2, 6));
        plume.closeSubpath();
        shaded(p, plume, QColor(190, 30, 30), root + QPointF(4, 2), 30);
        p.setPen(QPen(QColor(120, 14, 14), 0.8));
        for (int k = 1; k <= 3; ++k)
            p.drawLine(root + QPointF(3, 2 + k * 3), root + QPointF(9, 8 + k * 8));
    } else {
        QPainterPath cap;
        // a steel cap over the crown of the head, its rim across the brow
        cap.moveTo(f.head.x() - 21, f.head.y() - 2);
        // The crown peaks at y = 86 for a head whose top is at 88, so the cap covers the hairline
        // with little to spare.
        cap.cubicTo(f.head.x() - 23, f.head.y() - 34, f.head.x() + 23, f.head.y() - 34,
                    f.head.x() + 21, f.head.y() - 2);
        cap.quadTo(f.head.x(), f.head.y() - 9, f.head.x() - 21, f.head.y() - 2);
        cap.closeSubpath();
        shaded(p, cap, steel, f.head - QPointF(8, 24), 40);
        for (int side : {-1, 1}) {
            QPainterPath wing;
            const QPointF base(f.head.x() + side * 17, f.head.y() - 12);
            wing.moveTo(base + QPointF(0, 6));
            // The wings use the full width of the cell. Their tips lie at x = 168 and x = 234, and
            // the helmet rectangle runs from 168 to 235.
            wing.cubicTo(base + QPointF(side * 3, -6), base + QPointF(side * 9, -12),
                         base + QPointF(side * 16, -15));
            wing.cubicTo(base + QPointF(side * 15, -6), base + QPointF(side * 11, 0),
                         base + QPointF(0, 8));
            wing.closeSubpath();
            shaded(p, wing, QColor(245, 240, 225), base + QPointF(0, -14), 26);
            p.setPen(QPen(QColor(150, 140, 120), 0.8));
            for (int k = 1; k <= 3; ++k)
                p.drawLine(base + QPointF(side * 2, 4),
                           base + QPointF(side * (6 + k * 3), -3 - k * 3));
        }
        p.fillPath(starPath(f.head + QPointF(0, -18), 5, 2, 4), QColor(80, 200, 240));
    }
}

void body(QPainter& p, int doll) {
    const Figure f = figure(doll);
    const QColor steel(170, 176, 192);
    if (doll == 1) {
        // the plate is cut low and round at the neck, so an amulet worn under it shows
        QPainterPath plate;
        plate.moveTo(f.shoulderL + 2, f.shoulderY + 4);
        plate.quadTo(170, f.shoulderY - 8, 184, f.shoulderY - 6);
        // This cutout and the amulet in necklace depend on each other. The curve bottoms out at y
        // = 181 for shoulderY = 160, while the amulet is centred at 171 with radius 9 and ends at
        // 180. Raising the one or lowering the other hides part of the amulet.
        plate.cubicTo(184, f.shoulderY + 30, 218, f.shoulderY + 30, 218, f.shoulderY - 6);
        plate.quadTo(232, f.shoulderY - 8, f.shoulderR - 2, f.shoulderY + 4);
        plate.lineTo(f.shoulderR - 6, f.waistY + 14);
        plate.quadTo(201, f.waistY + 22, f.shoulderL + 6, f.waistY + 14);
        plate.closeSubpath();
        shaded(p, plate, steel, QPointF(185, f.shoulderY + 20), 110);
        p.setPen(QPen(QColor(220, 170, 70), 3));
        p.drawLine(QPointF(201, f.shoulderY + 24), QPointF(201, f.waistY + 16));
        p.fillPath(starPath(QPointF(201, f.shoulderY + 48), 13, 5.5, 4), QColor(200, 40, 40));
        // The shoulder pieces come after the plate so that they cover its upper corners. The same
        // holds for the puffed sleeves over the bodice in the other branch.
        for (int side : {-1, 1}) {
            QPainterPath pauldron;
            const double x = side < 0 ? f.shoulderL : f.shoulderR;
            pauldron.addEllipse(QRectF(x - 20, f.shoulderY - 12, 40, 34));
            shaded(p, pauldron, steel, QPointF(x - 6, f.shoulderY - 8), 34);
            p.setPen(QPen(QColor(220, 170, 70), 2));
            p.drawArc(QRectF(x - 16, f.shoulderY - 6, 32, 26), 20 * 16, 140 * 16);
        }
    } else {
        QPainterPath bodice;
        bodice.moveTo(f.shoulderL + 2, f.shoulderY);
        bodice.quadTo(201, f.shoulderY - 8, f.shoulderR - 2, f.shoulderY);
        bodice.lineTo(f.shoulderR - 10, f.waistY + 18);
        bodice.quadTo(201, f.waistY + 26, f.shoulderL + 10, f.waistY + 18);
        bodice.closeSubpath();
        shaded(p, bodice, QColor(60, 110, 170), QPointF(190, f.shoulderY + 20), 90);
        p.setPen(QPen(QColor(230, 190, 80), 2));
        for (int i = 0; i < 4; ++i)
            p.drawLine(QPointF(192, f.shoulderY + 18 + i * 14),
                       QPointF(210, f.shoulderY + 24 + i * 14));
        for (int side : {-1, 1}) {
            QPainterPath puff;
            const double x = side < 0 ? f.shoulderL + 2 : f.shoulderR - 2;
            puff.addEllipse(QRectF(x - 12, f.shoulderY - 1, 24, 22));
            shaded(p, puff, QColor(200, 170, 90), QPointF(x - 4, f.shoulderY + 2), 20);
        }
    }
}

// The leg armour follows the landmarks of figure, but belt, tassets and the whole skirt are set in
// fixed coordinates and have to be moved by hand if the waist or hips change.
void pants(QPainter& p, int doll) {
    const Figure f = figure(doll);
    if (doll == 1) {
        for (double x : {f.legL, f.legR}) {
            const QPainterPath leg =
                limb(QPointF(x, f.hipY - 6), QPointF(x, f.footY - 62), f.legW + 6, f.legW + 2);
            shaded(p, leg, QColor(140, 144, 160), QPointF(x - 8, f.hipY + 20), 110);
            p.setPen(QPen(QColor(90, 90, 104), 1));
            // Rows of mail every 7 units, each slanting down by 2. For doll 1 they run from y =
            // 258 to 349, which makes 14 rows on each leg.
            for (double y = f.hipY; y < f.footY - 70; y += 7)
                p.drawLine(QPointF(x - f.legW / 2, y), QPointF(x + f.legW / 2, y + 2));
        }
        QPainterPath belt;
        belt.addRoundedRect(QRectF(155, 224, 91, 16), 5, 5);
        shaded(p, belt, QColor(100, 60, 30), QPointF(190, 226), 60);
        p.fillRect(QRectF(194, 226, 14, 12), QColor(230, 180, 70));
        for (int i = 0; i < 3; ++i) {
            QPainterPath tasset;
            // Three plates with a pitch of 28 and a width of 26 leave gaps of 2; they cover x 160
            // to 242, inside the belt's 155 to 246.
            tasset.addRoundedRect(QRectF(160 + i * 28, 240, 26, 30), 5, 5);
            shaded(p, tasset, QColor(176, 180, 196), QPointF(168 + i * 28, 244), 30);
        }
    } else {
        QPainterPath skirt;
        skirt.moveTo(172, 232);
        skirt.lineTo(230, 232);
        skirt.lineTo(247, 336);
        skirt.quadTo(201, 344, 155, 336);
        skirt.closeSubpath();
        shaded(p, skirt, QColor(70, 120, 70), QPointF(190, 250), 110);
        p.setPen(QPen(QColor(230, 190, 80), 2.5));
        p.drawLine(QPointF(157, 330), QPointF(245, 330));
        p.setPen(QPen(QColor(40, 80, 40), 1));
        // The pleats fan out because they are 10 apart at the belt and 17 apart at the hem. The
        // first goes from x = 180 to 166, the last from 220 to 234.
        for (int i = 0; i < 5; ++i)
            p.drawLine(QPointF(180 + i * 10, 236), QPointF(166 + i * 17, 332));
        QPainterPath belt;
        belt.addRoundedRect(QRectF(170, 229, 62, 10), 4, 4);
        shaded(p, belt, QColor(120, 70, 40), QPointF(190, 230), 40);
    }
}

// Paints one forearm and hand, side being -1 for the picture's left and 1 for its right. It
// recomputes the arm of paintFigure and draws slightly wider shapes over it, so that no skin or
// shirt shows at the edges.
void glove(QPainter& p, int doll, int side) {
    const Figure f = figure(doll);
    const QPointF hand = side < 0 ? f.handL : f.handR;
    const QPointF shoulder(side < 0 ? f.shoulderL + 8 : f.shoulderR - 8, f.shoulderY + 6);
    const QPointF elbow((shoulder.x() + hand.x()) / 2 + side * 6, (shoulder.y() + hand.y()) / 2);
    const QColor leather = doll == 1 ? QColor(150, 154, 170) : QColor(130, 80, 50);
    shaded(p, limb(elbow + (hand - elbow) * 0.1, hand, doll == 1 ? 22 : 17, doll == 1 ? 18 : 14),
           leather, elbow, 60);
    QPainterPath fist;
    // Same centre as the palm in paintFigure but larger, 11 by 12 against 9 by 11 for doll 1, so
    // the bare hand disappears beneath it.
    fist.addEllipse(hand + QPointF(0, 5), doll == 1 ? 11 : 9, doll == 1 ? 12 : 10);
    shaded(p, fist, darker(leather, 0.15), hand, 18);
    p.setPen(QPen(QColor(220, 170, 70), 2.5));
    const QPointF cuff = elbow + (hand - elbow) * 0.3;
    p.drawLine(cuff + QPointF(-10, 0), cuff + QPointF(10, 2));
    if (doll == 2) { // long sleeve up to the shoulder
        // Painted last so that its round end lies over the upper end of the glove. The cuff sits
        // 30 percent down the forearm and stays clear of it.
        shaded(p, limb(shoulder, elbow, 19, 17), QColor(200, 170, 110), shoulder, 60);
    }
}

// Paints one boot over the leg and foot of paintFigure; side is -1 or 1 as in glove.
void boot(QPainter& p, int doll, int side) {
    const Figure f = figure(doll);
    const double x = side < 0 ? f.legL : f.legR;
    const double top = doll == 1 ? 350 : 320;
    const QColor c = doll == 1 ? QColor(150, 154, 170) : QColor(110, 60, 30);
    // The round end of limb reaches above the gear rectangle, for doll 1 up to 341.75 where the
    // cell begins at 346. The clip in gearCanvas cuts it there, which leaves the boot with a
    // straight upper edge.
    QPainterPath shaft =
        limb(QPointF(x, top + 6), QPointF(x, f.footY - 16), f.legW * 0.95, f.legW * 0.8);
    shaded(p, shaft, c, QPointF(x - 6, top + 20), 70);
    QPainterPath foot;
    foot.addRoundedRect(
        QRectF(x - f.legW * 0.5 + (side < 0 ? -5 : 0), f.footY - 22, f.legW + 5, 18), 8, 8);
    shaded(p, foot, darker(c, 0.15), QPointF(x, f.footY - 20), 30);
    p.setPen(QPen(QColor(220, 170, 70), 2.5));
    p.drawLine(QPointF(x - f.legW * 0.45, top + 10), QPointF(x + f.legW * 0.45, top + 10));
}

// Both shields use fixed coordinates and do not follow the hand given by figure. The shadow has to
// be painted before the shield itself, which then covers all but its offset edge.
void shield(QPainter& p, int doll) {
    if (doll == 1) {
        QPainterPath kite;
        kite.moveTo(262, 152);
        kite.quadTo(300, 150, 302, 170);
        kite.lineTo(300, 250);
        kite.quadTo(290, 310, 262, 336);
        kite.quadTo(234, 310, 224, 250);
        kite.lineTo(222, 170);
        kite.quadTo(224, 150, 262, 152);
        dropShadow(p, kite, QPointF(2, 3), 4, QColor(0, 0, 0, 140));
        shaded(p, kite, QColor(30, 60, 150), QPointF(250, 180), 150);
        // The rim is stroked along the same path after shaded, hiding its thin outline. It takes
        // the metal gradient as the brush of the pen, spread over the bounds of the shield.
        p.setPen(QPen(metalBrush(kite.boundingRect(), QColor(220, 170, 70)), 5));
        p.drawPath(kite);
        QPainterPath cross;
        cross.addRect(QRectF(257, 165, 10, 150));
        cross.addRect(QRectF(232, 205, 60, 10));
        p.fillPath(cross, QColor(230, 190, 80));
    } else {
        QPainterPath round;
        round.addEllipse(QRectF(210, 196, 90, 94));
        dropShadow(p, round, QPointF(2, 3), 4, QColor(0, 0, 0, 140));
        shaded(p, round, QColor(150, 40, 40), QPointF(240, 220), 80);
        p.setPen(QPen(metalBrush(round.boundingRect(), QColor(220, 170, 70)), 5));
        p.drawPath(round);
        QPainterPath boss;
        boss.addEllipse(QPointF(255, 243), 14, 14);
        p.fillPath(boss, metalBrush(boss.boundingRect(), QColor(210, 200, 190)));
        p.fillPath(starPath(QPointF(255, 243), 34, 16, 8), QColor(240, 200, 90, 120));
    }
}

// Paints a sword held in the left hand and pointing down to a fixed tip. glowing adds a halo and
// switches blade and pommel to blue tones; the geometry is the same either way.
void sword(QPainter& p, int doll, bool glowing) {
    const Figure f = figure(doll);
    const QPointF grip = f.handL + QPointF(0, 4);
    const QPointF tip = doll == 1 ? QPointF(74, 424) : QPointF(86, 408);
    // Unit vector from grip to tip, so factors of d are distances along the sword and factors of n
    // distances across it. For doll 1 the grip is (146, 254) and the tip (74, 424), about 184.6
    // apart, with the guard 10 along from the grip.
    const QPointF d = (tip - grip) / std::hypot(tip.x() - grip.x(), tip.y() - grip.y());
    const QPointF n(-d.y(), d.x());
    const QPointF guard = grip + d * 10;
    QPainterPath blade;
    blade.moveTo(guard + n * 6);
    // The blade narrows from 12 to 10 up to 14 units before the tip and runs to a point from
    // there.
    blade.lineTo(tip - d * 14 + n * 5);
    blade.lineTo(tip);
    blade.lineTo(tip - d * 14 - n * 5);
    blade.lineTo(guard - n * 6);
    blade.closeSubpath();
    if (glowing) {
        QPainterPathStroker st;
        st.setWidth(16);
        QRadialGradient halo((guard + tip) / 2, 110);
        halo.setColorAt(0, QColor(140, 230, 255, 160));
        halo.setColorAt(1, QColor(140, 230, 255, 0));
        // The stroker returns only a band along the edge, 8 units to either side. Uniting it with
        // the blade fills the middle, and the blade is then painted over the halo.
        p.fillPath(st.createStroke(blade).united(blade), halo);
    }
    // The gradient runs across the blade from one edge to the other, which makes it look ridged
    // rather than shaded along its length.
    QLinearGradient g(guard + n * 6, guard - n * 6);
    g.setColorAt(0, glowing ? QColor(230, 250, 255) : QColor(230, 232, 240));
    g.setColorAt(0.5, glowing ? QColor(150, 230, 255) : QColor(170, 176, 190));
    g.setColorAt(1, glowing ? QColor(80, 160, 230) : QColor(110, 114, 130));
    p.fillPath(blade, g);
    p.setPen(QPen(QColor(60, 60, 70), 1));
    p.drawPath(blade);
    p.setPen(QPen(QColor(255, 255, 255, 150), 1));
    p.drawLine(guard, tip - d * 14);
    // guard, grip and pommel
    p.setPen(QPen(metalBrush(QRectF(guard - QPointF(16, 16), QSizeF(32, 32)), QColor(220, 170, 70)),
                  6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(guard + n * 16, guard - n * 16);
    p.setPen(QPen(QColor(90, 50, 25), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(guard - d * 3, grip - d * 14);
    QRadialGradient pommel(grip - d * 18, 6);
    pommel.setColorAt(0, glowing ? QColor(200, 250, 255) : QColor(255, 120, 110));
    pommel.setColorAt(1, glowing ? QColor(40, 140, 220) : QColor(140, 20, 20));
    p.setPen(Qt::NoPen);
    p.setBrush(pommel);
    p.drawEllipse(grip - d * 18, 5.5, 5.5);
}

// The long cloak that hangs behind the doll. Its upper edge follows the shoulders of figure, while
// the width and lower end are fixed to fit the cloak1 rectangle: for doll 1 it hangs to about 402
// and the rectangle ends at 407.
void cloak(QPainter& p, int doll) {
    const Figure f = figure(doll);
    QPainterPath c;
    const double top = f.shoulderY - 6, bottom = doll == 1 ? 404 : 392;
    const double l = doll == 1 ? 130 : 122, r = doll == 1 ? 270 : 281;
    c.moveTo(f.shoulderL + 4, top);
    c.quadTo(201, top - 10, f.shoulderR - 4, top);
    c.cubicTo(r - 4, top + 60, r, bottom - 80, r, bottom - 6);
    c.quadTo(240, bottom + 2, 201, bottom - 6);
    c.quadTo(160, bottom + 2, l, bottom - 6);
    c.cubicTo(l, bottom - 80, l + 4, top + 60, f.shoulderL + 4, top);
    shaded(p, c, QColor(150, 26, 34), QPointF(180, top + 60), 220);
    p.setPen(QPen(QColor(100, 10, 20), 1.5));
    // Four folds spread downwards, 24 apart at the top and 34 apart at the bottom, so they open
    // with the cloth.
    for (int i = 0; i < 4; ++i)
        p.drawLine(QPointF(165 + i * 24, top + 60), QPointF(150 + i * 34, bottom - 10));
    p.setPen(QPen(QColor(230, 180, 70), 3));
    p.setBrush(Qt::NoBrush);
    p.drawPath(c);
}

// The fur piece worn on top of everything else. Its outline is in fixed coordinates for each doll.
void mantle(QPainter& p, int doll) {
    QPainterPath fur;
    if (doll == 1) { // fur laid round the neck and over the left shoulder, clasped
                     // at the right of the neck
        fur.moveTo(150, 151);
        fur.cubicTo(147, 144, 154, 138, 166, 135);
        fur.cubicTo(176, 132, 184, 129, 191, 130);
        fur.quadTo(201, 139, 211, 130);
        fur.cubicTo(217, 129, 222, 134, 222, 140);
        fur.lineTo(222, 147);
        fur.quadTo(219, 151.5, 211, 151.5);
        fur.lineTo(160, 151.5);
        fur.quadTo(152, 152, 150, 151);
        fur.closeSubpath();
    } else { // a capelet over both shoulders with a high flared collar beside the face
        // no wider than the shoulders, so it rests on them
        fur.moveTo(163, 163);
        fur.cubicTo(160, 150, 160, 136, 165, 124);
        fur.cubicTo(172, 132, 178, 140, 184, 143);
        fur.quadTo(201, 150, 218, 143);
        fur.cubicTo(224, 140, 230, 132, 237, 124);
        fur.cubicTo(242, 136, 242, 150, 239, 163);
        fur.quadTo(201, 157, 163, 163);
        fur.closeSubpath();
    }
    shaded(p, fur, QColor(120, 90, 64), QPointF(180, 130), 80);
    // tufts: short strokes, darker at the root and pale at the tip
    p.save();
    // setClipPath replaces the clip that gearCanvas has set instead of narrowing it, so the fur
    // outline itself must stay inside the cloak2 rectangle. The save and restore around the loop
    // bring the old clip back.
    p.setClipPath(fur);
    // The seed depends on the doll alone, not on a clock or on earlier calls.
    Rng rng(doll == 1 ? 31 : 32);
    const QRectF b = fur.boundingRect();
    for (int i = 0; i < 260; ++i) {
        const QPointF at(b.left() + rng.uniform() * b.width(),
                         b.top() + rng.uniform() * b.height());
        const QPointF tip = at + QPointF(rng.range(-2.5, 2.5), rng.range(3, 6));
        // A stroke has one colour throughout. i % 3 is zero for 87 of the 260 strokes, which come
        // out pale; the other 173 are dark.
        p.setPen(QPen(i % 3 ? QColor(70, 50, 34, 200) : QColor(230, 210, 180, 220), 1.2,
                      Qt::SolidLine, Qt::RoundCap));
        p.drawLine(at, tip);
    }
    p.restore();
    p.setPen(QPen(QColor(60, 40, 26), 1));
    p.setBrush(Qt::NoBrush);
    // The tufts have covered the inner half of the outline from shaded, so the edge is drawn again
    // once the clip is lifted.
    p.drawPath(fur);
    const QPointF clasp = doll == 1 ? QPointF(216, 146) : QPointF(201, 151);
    p.setPen(Qt::NoPen);
    p.setBrush(metalBrush(QRectF(clasp - QPointF(5, 5), QSizeF(10, 10)), QColor(230, 180, 70)));
    p.drawEllipse(clasp, 5, 5);
}

void necklace(QPainter& p, int doll) {
    const Figure f = figure(doll);
    if (doll == 1) { // a chain round the neck, the amulet of the eight worlds on the chest,
                     // where the breastplate's round neck leaves it in sight
        const QPointF amulet(201, f.shoulderY + 11);
        QPainterPath chain;
        chain.moveTo(190, f.neckY + 2);
        // The two curves meet at (201, 163) for doll 1, just inside the disc's upper edge at 162,
        // so the disc painted next hides the join.
        chain.cubicTo(186, f.shoulderY - 2, 192, amulet.y() - 8, 201, amulet.y() - 8);
        chain.cubicTo(210, amulet.y() - 8, 216, f.shoulderY - 2, 212, f.neckY + 2);
        p.setPen(QPen(QColor(230, 190, 80), 2.2, Qt::DotLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(chain);
        QPainterPath disc;
        disc.addEllipse(amulet, 9, 9);
        p.fillPath(disc, metalBrush(disc.boundingRect(), QColor(230, 180, 70)));
        QRadialGradient gem(amulet - QPointF(2, 2), 7);
        gem.setColorAt(0, QColor(255, 160, 140));
        gem.setColorAt(1, QColor(160, 20, 30));
        p.setPen(Qt::NoPen);
        p.setBrush(gem);
        p.drawEllipse(amulet, 5.5, 5.5);
    } else {
        p.setPen(QPen(QColor(230, 190, 80), 1.8));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(191, 136, 20, 20), 200 * 16, 140 * 16);
        QRadialGradient gem(QPointF(200, 158), 6);
        gem.setColorAt(0, QColor(200, 250, 255));
        gem.setColorAt(1, QColor(30, 130, 200));
        p.setPen(QPen(QColor(200, 150, 60), 1.2));
        p.setBrush(gem);
        p.drawPath(polygonPath(QPointF(201, 160), 6, 4, -90));
    }
}

// Paints a single item on a transparent canvas of the full doll picture, at the place where it is
// worn. Canvases of different items can therefore be laid over each other at the origin without
// offsets. glowing matters to the sword alone.
QImage gearCanvas(int doll, const QString& item, bool glowing) {
    QImage canvas = newCanvas(QSize(400, 500));
    QPainter p(&canvas);
    setHints(p);
    // The clip ensures that this canvas shows no more of the item than paintGear cuts out, so a
    // dressed doll looks the same whether built from the cut pieces or from whole canvases.
    p.setClipRect(gearRect(doll, item));
    if (item == QLatin1String("helmet"))
        helmet(p, doll);
    else if (item == QLatin1String("body"))
        body(p, doll);
    else if (item == QLatin1String("pants"))
        pants(p, doll);
    else if (item == QLatin1String("handleft"))
        glove(p, doll, -1);
    else if (item == QLatin1String("handright"))
        glove(p, doll, 1);
    else if (item == QLatin1String("feetleft"))
        boot(p, doll, -1);
    else if (item == QLatin1String("feetright"))
        boot(p, doll, 1);
    else if (item == QLatin1String("shield"))
        shield(p, doll);
    else if (item == QLatin1String("sword"))
        sword(p, doll, glowing);
    else if (item == QLatin1String("cloak1"))
        cloak(p, doll);
    else if (item == QLatin1String("cloak2"))
        mantle(p, doll);
    else if (item == QLatin1String("necklace"))
        necklace(p, doll);
    else
        throw std::runtime_error("no gear painter for " + item.toStdString());
    // The painter has to let go of the image before addGrain works on its pixels.
    p.end();
    // Item name and doll number together form the seed, so the two dolls' versions of an item get
    // different grain.
    addGrain(canvas, stableHash(item) + unsigned(doll), 0.04);
    return canvas;
}

} // namespace

// Paints the doll without gear at the requested size. dressedVariant selects the darker shirt and
// nothing else in the drawing.
QImage paintDoll(int doll, bool dressedVariant, QSize size) {
    QImage img = newCanvas(size);
    QPainter p(&img);
    setHints(p);
    // Width and height are scaled separately, so the figure fills the picture but is stretched if
    // size is not in the proportion 4 to 5.
    p.scale(size.width() / 400.0, size.height() / 500.0);
    paintFigure(p, doll, dressedVariant);
    p.end();
    // The seeds are 4002 and 4003 for doll 1 and 4004 and 4005 for doll 2, one for each
    // combination of doll and shirt.
    addGrain(img, 4000u + unsigned(doll) * 2 + (dressedVariant ? 1 : 0), 0.035);
    return img;
}

// Returns one item cut to its gear rectangle and brought to size, given in logical units. An
// unknown item throws from gearCanvas.
QImage paintGear(int doll, const QString& item, QSize size, bool glowing) {
    const QImage canvas = gearCanvas(doll, item, glowing);
    const int scale = int(canvas.devicePixelRatio());
    const QRect cell = gearRect(doll, item);
    // QImage::copy counts in device pixels, so the logical rectangle is multiplied by the pixel
    // ratio. With a ratio of 2 the left foot of doll 1, 37 by 82 at (162, 346), is cut as 74 by
    // 164 at (324, 692).
    const QImage cut = canvas.copy(QRect(cell.topLeft() * scale, cell.size() * scale));
    // If the wanted size equals the table size the cut is returned untouched, which keeps it
    // sharp. Otherwise it is stretched to exactly that size, even if the proportions differ.
    return cut.size() == size * scale
               ? cut
               : cut.scaled(size * scale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Composes the doll wearing all twelve items, with the sword glowing. An item missing from the
// order lists below would simply not appear; cloak1 is left out of them because it has already
// been drawn behind the doll.
QImage paintDressedDoll(int doll) {
    QImage out = newCanvas(QSize(400, 500));
    QPainter p(&out);
    // back to front, as the screens stack them: cloak1 behind the doll, then the
    // items by falling stacking order
    p.drawImage(0, 0, gearCanvas(doll, QStringLiteral("cloak1"), false));
    // Doll 2 wears the fitted shirt here and doll 1 the plain one.
    p.drawImage(0, 0, paintDoll(doll, doll == 2, QSize(400, 500)));
    // The necklace comes before the body armour for doll 1, whose plate lies over the chain, and
    // after it for doll 2, where the bodice would otherwise cover it. Both lists must have the
    // same length for the loop below to compile.
    const char* const order1[] = {"pants",     "handleft", "handright", "feetleft",
                                  "feetright", "necklace", "body",      "helmet",
                                  "shield",    "sword",    "cloak2"};
    const char* const order2[] = {"helmet",    "handleft", "handright", "feetleft",
                                  "feetright", "pants",    "body",      "necklace",
                                  "shield",    "sword",    "cloak2"};
    for (const char* item : doll == 1 ? order1 : order2)
        p.drawImage(
            0, 0,
            gearCanvas(doll, QLatin1String(item), QLatin1String(item) == QLatin1String("sword")));
    return out;
}

// Paints an item as a present: centred on a golden halo with four sparkles. The item is enlarged
// or reduced to fit, and a sword is shown without its glow.
QImage paintGift(int doll, const QString& item, QSize size) {
    // the gift shows the item itself, cropped to what is painted, as large as fits
    const QImage canvas = gearCanvas(doll, item, false);
    const int scale = int(canvas.devicePixelRatio());
    // the painted area in whole units, judged by each unit's mean cover, so the crop
    // is the same at every scale
    const QRect area = bounds(canvas);
    // Starts as a null rectangle and grows to the smallest one that holds every unit with enough
    // cover.
    QRect painted;
    for (int uy = 0; uy < area.height(); ++uy)
        for (int ux = 0; ux < area.width(); ++ux) {
            int cover = 0;
            for (int y = uy * scale; y < (uy + 1) * scale; ++y) {
                // Reading a row as QRgb presumes an image format with 32 bits per pixel, and y
                // counts device rows here, not logical ones.
                const QRgb* line = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
                for (int x = ux * scale; x < (ux + 1) * scale; ++x)
                    cover += qAlpha(line[x]);
            }
            // The sum is compared with 16 times the number of pixels in the unit, so the mean
            // alpha must exceed 16 of 255. With a scale of 2 that means a sum above 64, which one
            // opaque pixel of the four already gives. Fainter edges do not widen the crop.
            if (cover > 16 * scale * scale)
                painted |= QRect(ux, uy, 1, 1);
        }
    // If nothing passes the threshold the table rectangle is used instead. Copying a null
    // rectangle would return the whole canvas.
    if (painted.isEmpty())
        painted = gearRect(doll, item);
    const QImage cut = canvas.copy(QRect(painted.topLeft() * scale, painted.size() * scale));
    QImage img = newCanvas(size);
    QPainter p(&img);
    setHints(p);
    const QPointF c(size.width() / 2.0, size.height() / 2.0);
    // The radius is half the width, so the glow fades to nothing exactly at the left and right
    // edges.
    QRadialGradient halo(c, size.width() * 0.5);
    halo.setColorAt(0, QColor(255, 240, 190, 220));
    halo.setColorAt(0.7, QColor(255, 220, 140, 90));
    halo.setColorAt(1, QColor(255, 220, 140, 0));
    p.fillRect(bounds(img), halo);
    // Leaves a margin of at least 7 on each side, so size must exceed 14 both ways. In a gift of
    // 128 by 128 the box is 114 square, and an item of 60 by 120 becomes 57 by 114.
    const QSizeF fit = cut.deviceIndependentSize().scaled(
        QSizeF(size.width() - 14, size.height() - 14), Qt::KeepAspectRatio);
    p.drawImage(
        QRectF(c.x() - fit.width() / 2.0, c.y() - fit.height() / 2.0, fit.width(), fit.height()),
        cut);
    for (int i = 0; i < 4; ++i) {
        // Angles of 45, 135, 225 and 315 degrees put one sparkle towards each corner. In a picture
        // 100 wide they lie about 28 to either side of the centre, and they are painted over the
        // item.
        const double a = i * M_PI / 2 + M_PI / 4;
        p.fillPath(starPath(c + QPointF(std::cos(a) * size.width() * 0.4,
                                        std::sin(a) * size.height() * 0.4),
                            5, 1.5, 4),
                   QColor(255, 255, 230));
    }
    return img;
}

} // namespace imagegen
