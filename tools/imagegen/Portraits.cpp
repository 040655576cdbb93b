/*
 * Draws the head-and-shoulders figure of a world and sets it in a framed card. styleOf turns the
 * world number into a palette, and paintBust lays the figure down from back to front with it:
 * robe, collar, emblem, neck, head, face, beard, headwear. portraitCard builds an arched metal
 * frame, clips to the window inside it, paints landscape, halo and bust there, then drops the clip
 * for outlines and gem. The layer order matters, because later shapes hide the raw edges of
 * earlier ones. Parts of the figure are measured in hr, a share of the box width, so the bust
 * scales with its box.
 */
#include "Portraits.h"

#include "Paint.h"
#include "Worlds.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

namespace imagegen {

namespace {

// styleOf fills this by position, so the field order must match the order in its braces. Five
// fields share one type, and the compiler will not notice two swapped colours.
struct BustStyle {
    // hair tints the brows and the beard and nothing else, so beardless figures need it too.
    // Headwear takes the robe colour or a fixed one.
    QColor skin, robe, trim, eyes, hair;
    bool beard;
};

// The default branch serves world 8 and also any number outside 1 to 7. paintBust tests for 8
// exactly, though: a 9 would get this palette and the horns, but neither the curved-down mouth
// line nor the fire glow.
BustStyle styleOf(int w) {
    switch (w) {
    case 1:
        return {QColor(150, 170, 130), QColor(30, 60, 34), QColor(170, 140, 60),
                QColor(150, 255, 90),  QColor(40, 30, 20), false};
    case 2:
        return {QColor(206, 206, 200), QColor(34, 32, 44), QColor(120, 120, 140),
                QColor(160, 240, 230), QColor(60, 60, 70), false};
    case 3:
        return {QColor(232, 196, 160), QColor(70, 40, 150),   QColor(240, 200, 90),
                QColor(120, 220, 255), QColor(230, 230, 240), true};
    case 4:
        return {QColor(196, 140, 80), QColor(230, 200, 110), QColor(40, 80, 170),
                QColor(255, 220, 60), QColor(20, 20, 30),    false};
    case 5:
        return {QColor(190, 222, 240), QColor(70, 120, 190),  QColor(230, 250, 255),
                QColor(180, 250, 255), QColor(240, 250, 255), true};
    case 6:
        return {QColor(130, 118, 104), QColor(86, 76, 66), QColor(60, 200, 170),
                QColor(90, 255, 220),  QColor(70, 64, 58), false};
    case 7:
        return {QColor(214, 160, 120), QColor(110, 70, 40), QColor(80, 80, 90),
                QColor(60, 40, 30),    QColor(150, 60, 20), true};
    default:
        return {QColor(200, 70, 40),  QColor(50, 14, 10),   QColor(255, 140, 30),
                QColor(255, 230, 80), QColor(255, 120, 20), false};
    }
}

// The light point is in painter coordinates, not relative to the path. Colour runs from light at
// that point through the plain base at 55% of the radius to dark at the full radius; Qt continues
// the last colour beyond it, so a path larger than the radius still gets filled.
void shade(QPainter& p, const QPainterPath& path, QColor base, QPointF light, double radius) {
    QRadialGradient g(light, radius);
    g.setColorAt(0, lighter(base, 0.35));
    g.setColorAt(0.55, base);
    g.setColorAt(1, darker(base, 0.5));
    p.fillPath(path, g);
}

} // namespace

// Painter state is saved here and restored at the end, so pens, brushes and the clip set in
// between do not reach the caller. Within the function they do carry over from one part to the
// next.
void paintBust(QPainter& p, const QRectF& box, int w) {
    const BustStyle s = styleOf(w);
    const double W = box.width(), H = box.height();
    const double cx = box.center().x();
    const double headY = box.top() + H * 0.42;
    // hr is the unit for the whole head and its headwear: a box 250 wide gives 47.5. Head size
    // follows the width but headY follows the height, so the tallest hat, 2.9 hr above headY, fits
    // whole when the box is at least about 1.31 times as high as wide.
    const double hr = W * 0.19;
    p.save();
    // Intersecting keeps a clip the caller has already set. portraitCard relies on this: replacing
    // its arched window clip would let the shoulders spill over the frame.
    p.setClipRect(box, Qt::IntersectClip);

    // shoulders and robe
    QPainterPath robe;
    robe.moveTo(box.left() + W * 0.02, box.bottom());
    robe.cubicTo(box.left() + W * 0.05, headY + hr * 1.3, cx - W * 0.25, headY + hr * 1.05, cx,
                 headY + hr * 1.05);
    robe.cubicTo(cx + W * 0.25, headY + hr * 1.05, box.right() - W * 0.05, headY + hr * 1.3,
                 box.right() - W * 0.02, box.bottom());
    robe.closeSubpath();
    // World 6 is made of stone, so its robe here and its head further down go through fillStone in
    // place of the gradient. The neck between them is still shaded.
    if (w == 6)
        fillStone(p, robe, 61, s.robe);
    else
        shade(p, robe, s.robe, QPointF(cx - W * 0.2, headY + hr * 1.2), W * 0.7);
    // collar / trim
    QPainterPath collar;
    // Two curves between the same end points make a crescent. At the centre the lower one reaches
    // 1.725 hr below headY and the upper one 1.475 hr, which leaves a collar 0.25 hr thick.
    collar.moveTo(cx - W * 0.3, headY + hr * 1.25);
    collar.quadTo(cx, headY + hr * 2.2, cx + W * 0.3, headY + hr * 1.25);
    collar.quadTo(cx, headY + hr * 1.7, cx - W * 0.3, headY + hr * 1.25);
    p.fillPath(collar, metalBrush(collar.boundingRect(), s.trim));
    if (w == 7) { // leather apron straps
        p.setPen(QPen(QColor(60, 36, 20), W * 0.04));
        p.drawLine(QPointF(cx - W * 0.2, headY + hr * 1.3), QPointF(cx - W * 0.12, box.bottom()));
        p.drawLine(QPointF(cx + W * 0.2, headY + hr * 1.3), QPointF(cx + W * 0.12, box.bottom()));
    }
    // medallion with the emblem
    drawEmblem(p, w, QPointF(cx, headY + hr * 2.35), W * 0.07);

    // neck and head
    QPainterPath neck;
    // The neck spans 0.5 to 1.2 hr below headY. It must come after the robe, whose neckline is at
    // 1.05 hr, and before the head, which covers its upper part down to 1.08 hr.
    neck.addRect(QRectF(cx - hr * 0.42, headY + hr * 0.5, hr * 0.84, hr * 0.7));
    shade(p, neck, darker(s.skin, 0.2), QPointF(cx, headY + hr), hr);
    QPainterPath head;
    if (w == 6) { // craggy stone head
        head = polygonPath(QPointF(cx, headY), hr * 1.12, 7, -100);
    } else {
        head.addEllipse(QPointF(cx, headY), hr * 0.86, hr * 1.08);
    }
    // The shadow goes down before the head is filled, so that it falls on the neck and robe and
    // the head itself stays clear of it.
    dropShadow(p, head, QPointF(0, 4), 8, QColor(0, 0, 0, 120));
    if (w == 6)
        fillStone(p, head, 62, s.skin);
    else
        shade(p, head, s.skin, QPointF(cx - hr * 0.35, headY - hr * 0.4), hr * 1.6);

    // eyes: glowing for the uncanny bosses
    const double ey = headY - hr * 0.1;
    // side is -1 for the left eye and 1 for the right. Each eye is stacked from glow to dark pupil
    // to bright centre, so the three ellipses must keep this order.
    for (int side : {-1, 1}) {
        const QPointF e(cx + side * hr * 0.36, ey);
        QPainterPath brow;
        brow.moveTo(e + QPointF(-hr * 0.25, -hr * 0.2 - side * 0));
        brow.lineTo(e + QPointF(hr * 0.25, -hr * 0.28 + (side > 0 ? 0.12 : 0.0) * hr));
        p.setPen(QPen(darker(s.hair, 0.2), hr * 0.11, Qt::SolidLine, Qt::RoundCap));
        // Multiplying x by side mirrors the line. On both sides the end nearer the nose is 0.3 hr
        // above the eye and the outer end 0.18 hr, so the brows slope down outwards.
        p.drawLine(e + QPointF(-hr * 0.22 * side, -hr * 0.3),
                   e + QPointF(hr * 0.22 * side, -hr * 0.18));
        QRadialGradient glow(e, hr * 0.35);
        glow.setColorAt(0, withAlpha(s.eyes, 200));
        glow.setColorAt(1, withAlpha(s.eyes, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(e, hr * 0.35, hr * 0.3);
        p.setBrush(QColor(20, 10, 10));
        p.drawEllipse(e, hr * 0.14, hr * 0.11);
        p.setBrush(lighter(s.eyes, 0.5));
        p.drawEllipse(e, hr * 0.08, hr * 0.07);
    }
    // nose and mouth
    p.setPen(QPen(darker(s.skin, 0.45), hr * 0.06, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(cx, ey + hr * 0.05), QPointF(cx - hr * 0.08, ey + hr * 0.38));
    p.drawLine(QPointF(cx - hr * 0.08, ey + hr * 0.38), QPointF(cx + hr * 0.06, ey + hr * 0.4));
    QPainterPath mouth;
    mouth.moveTo(cx - hr * 0.3, ey + hr * 0.62);
    // The control point decides the expression. At 0.9 the middle of the line drops to 0.76 hr
    // below the eyes, under its ends at 0.62, which is a grin; at 0.52 the middle rises to 0.57, a
    // slight frown.
    mouth.quadTo(cx, ey + hr * (w == 8 ? 0.9 : 0.52), cx + hr * 0.3, ey + hr * 0.62);
    p.setPen(QPen(darker(s.skin, 0.6), hr * 0.07, Qt::SolidLine, Qt::RoundCap));
    // The brush still holds the bright eye colour. Without this reset drawPath would fill the area
    // between the mouth curve and its chord. The antlers further down depend on the empty brush as
    // well.
    p.setBrush(Qt::NoBrush);
    p.drawPath(mouth);

    if (s.beard) {
        QPainterPath beard;
        // The beard hangs to 2.3 hr below headY, so its tip falls over the medallion, which is
        // centred at 2.35 hr and already painted.
        beard.moveTo(cx - hr * 0.82, headY + hr * 0.05);
        beard.cubicTo(cx - hr * 0.9, headY + hr * 1.6, cx - hr * 0.2, headY + hr * 2.1, cx,
                      headY + hr * 2.3);
        beard.cubicTo(cx + hr * 0.2, headY + hr * 2.1, cx + hr * 0.9, headY + hr * 1.6,
                      cx + hr * 0.82, headY + hr * 0.05);
        // This curve closes the beard along its upper edge. It sags to about 0.575 hr below headY
        // in the middle, which leaves nose and cheeks free.
        beard.cubicTo(cx + hr * 0.5, headY + hr * 0.75, cx - hr * 0.5, headY + hr * 0.75,
                      cx - hr * 0.82, headY + hr * 0.05);
        beard.addEllipse(QPointF(cx, ey + hr * 0.62), hr * 0.25, hr * 0.1);
        // QPainterPath fills by the odd-even rule by default, under which the overlap of ellipse
        // and beard would become a hole. The path therefore goes through joined first.
        shade(p, joined(beard), s.hair, QPointF(cx - hr * 0.3, headY + hr), hr * 2);
        p.setPen(QPen(darker(s.hair, 0.25), 1));
        // Seven strands converge downwards: the outermost start 0.54 hr from the centre line and
        // end 0.36 hr from it.
        for (int i = -3; i <= 3; ++i)
            p.drawLine(QPointF(cx + i * hr * 0.18, headY + hr * 0.9),
                       QPointF(cx + i * hr * 0.12, headY + hr * 1.8));
    }

    // headwear
    QPainterPath hat;
    // Only the hood of world 1 keeps the robe colour; the other branches set their own. The switch
    // collects an outline in hat, and the shared block after it does the shadow, fill and contour.
    QColor hatColour = s.robe;
    switch (w) {
    case 1: { // hood with antlers
        hat.moveTo(cx - hr * 1.15, headY + hr * 0.9);
        hat.cubicTo(cx - hr * 1.3, headY - hr * 1.2, cx - hr * 0.4, headY - hr * 1.55, cx,
                    headY - hr * 1.5);
        hat.cubicTo(cx + hr * 0.4, headY - hr * 1.55, cx + hr * 1.3, headY - hr * 1.2,
                    cx + hr * 1.15, headY + hr * 0.9);
        hat.cubicTo(cx + hr * 0.9, headY - hr * 0.6, cx - hr * 0.9, headY - hr * 0.6,
                    cx - hr * 1.15, headY + hr * 0.9);
        // Antlers are stroked straight onto the picture and not added to hat. The hood is painted
        // after the switch and so covers their roots.
        for (int side : {-1, 1}) {
            QPainterPath antler;
            const QPointF base(cx + side * hr * 0.6, headY - hr * 1.2);
            antler.moveTo(base);
            antler.cubicTo(base + QPointF(side * hr * 0.4, -hr * 0.6),
                           base + QPointF(side * hr * 0.9, -hr * 0.7),
                           base + QPointF(side * hr * 1.1, -hr * 1.4));
            antler.moveTo(base + QPointF(side * hr * 0.45, -hr * 0.5));
            antler.lineTo(base + QPointF(side * hr * 0.35, -hr * 1.1));
            antler.moveTo(base + QPointF(side * hr * 0.85, -hr * 0.8));
            antler.lineTo(base + QPointF(side * hr * 1.45, -hr * 0.95));
            p.setPen(QPen(QColor(110, 80, 50), hr * 0.16, Qt::SolidLine, Qt::RoundCap));
            p.drawPath(antler);
        }
        break;
    }
    case 2: // tall top hat
        // The brim's top is at 0.95 hr above headY and the crown reaches down to 0.85 hr, so the
        // two overlap and fuse into one outline when joined.
        hat.addRoundedRect(QRectF(cx - hr * 1.25, headY - hr * 0.95, hr * 2.5, hr * 0.28), hr * 0.1,
                           hr * 0.1);
        hat.addRect(QRectF(cx - hr * 0.72, headY - hr * 2.6, hr * 1.44, hr * 1.75));
        hatColour = QColor(26, 24, 30);
        break;
    case 3: { // wizard's hat
        hat.moveTo(cx - hr * 1.35, headY - hr * 0.6);
        hat.quadTo(cx, headY - hr * 1.0, cx + hr * 1.35, headY - hr * 0.6);
        hat.lineTo(cx + hr * 0.55, headY - hr * 1.0);
        hat.quadTo(cx + hr * 0.5, headY - hr * 2.0, cx + hr * 1.2, headY - hr * 2.9);
        hat.quadTo(cx - hr * 0.3, headY - hr * 2.3, cx - hr * 0.55, headY - hr * 1.0);
        hat.closeSubpath();
        hatColour = QColor(60, 36, 140);
        break;
    }
    case 4: // striped headdress
        hat.moveTo(cx - hr * 0.95, headY - hr * 0.3);
        hat.quadTo(cx, headY - hr * 1.9, cx + hr * 0.95, headY - hr * 0.3);
        hat.lineTo(cx + hr * 1.35, headY + hr * 1.6);
        hat.lineTo(cx + hr * 0.8, headY + hr * 1.6);
        hat.lineTo(cx + hr * 0.72, headY - hr * 0.4);
        hat.quadTo(cx, headY - hr * 1.1, cx - hr * 0.72, headY - hr * 0.4);
        hat.lineTo(cx - hr * 0.8, headY + hr * 1.6);
        hat.lineTo(cx - hr * 1.35, headY + hr * 1.6);
        hat.closeSubpath();
        hatColour = QColor(230, 190, 70);
        break;
    case 5: // icicle crown
        hat.moveTo(cx - hr * 0.9, headY - hr * 0.55);
        // Seven points, 0.3 hr apart, zigzag from left to right. Odd i gives a tip at 1.9 hr and
        // even i a valley at 1.25 hr, which makes three tall spikes.
        for (int i = 0; i <= 6; ++i) {
            const double x = cx - hr * 0.9 + i * hr * 0.3;
            hat.lineTo(x, headY - hr * (i % 2 ? 1.9 : 1.25));
        }
        hat.lineTo(cx + hr * 0.9, headY - hr * 0.55);
        hat.closeSubpath();
        hatColour = QColor(200, 240, 255);
        break;
    case 6: // moss and rubble crown
        // The stones are 0.44 hr wide but only 0.35 hr apart, so neighbours overlap, and every
        // second one sits 0.12 hr higher for an uneven top.
        for (int i = 0; i < 5; ++i)
            hat.addEllipse(
                QPointF(cx - hr * 0.7 + i * hr * 0.35, headY - hr * 0.95 - (i % 2) * hr * 0.12),
                hr * 0.22, hr * 0.16);
        hatColour = QColor(80, 120, 70);
        break;
    case 7: // headband
        hat.addRoundedRect(QRectF(cx - hr * 0.88, headY - hr * 0.72, hr * 1.76, hr * 0.26),
                           hr * 0.1, hr * 0.1);
        hatColour = QColor(150, 40, 30);
        break;
    default: { // horns and flame hair
        for (int side : {-1, 1}) {
            QPainterPath horn;
            horn.moveTo(cx + side * hr * 0.45, headY - hr * 0.8);
            horn.cubicTo(cx + side * hr * 1.3, headY - hr * 1.1, cx + side * hr * 1.5,
                         headY - hr * 1.7, cx + side * hr * 1.2, headY - hr * 2.3);
            horn.cubicTo(cx + side * hr * 1.1, headY - hr * 1.6, cx + side * hr * 0.8,
                         headY - hr * 1.3, cx + side * hr * 0.7, headY - hr * 0.4);
            horn.closeSubpath();
            hat.addPath(horn);
        }
        for (int i = 0; i < 5; ++i)
            hat.addPath(
                emblemPath(8, QPointF(cx - hr * 0.6 + i * hr * 0.3, headY - hr * 1.25), hr * 0.35));
        hatColour = QColor(50, 30, 26);
        break;
    }
    }
    if (!hat.isEmpty()) {
        dropShadow(p, hat, QPointF(0, 3), 6, QColor(0, 0, 0, 130));
        // Several hats are built from overlapping pieces. Joining them avoids odd-even holes in
        // the fill and, for the contour below, inner lines where the pieces cross.
        shade(p, joined(hat), hatColour, QPointF(cx - hr * 0.5, headY - hr * 1.5), hr * 3);
        p.setPen(QPen(darker(hatColour, 0.6), 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(joined(hat));
        if (w == 2) { // hat band
            // The band ends 0.98 hr above headY, just over the brim at 0.95 hr, and has the same
            // width as the crown.
            p.fillRect(QRectF(cx - hr * 0.72, headY - hr * 1.2, hr * 1.44, hr * 0.22),
                       QColor(120, 30, 40));
        } else if (w == 3) {
            for (int i = 0; i < 4; ++i)
                p.fillPath(
                    starPath(QPointF(cx - hr * 0.3 + i * hr * 0.3, headY - hr * (1.3 + 0.35 * i)),
                             hr * 0.13, hr * 0.05, 5),
                    QColor(255, 230, 120));
        } else if (w == 4) {
            p.setPen(QPen(QColor(40, 70, 160), hr * 0.1));
            // The stripes follow the cloth beside the face. They shorten from 0.2 hr at i = 1 to
            // 0.05 hr at i = 4, and the second loop mirrors them on the left.
            for (int i = 1; i <= 4; ++i)
                p.drawLine(QPointF(cx + hr * (0.75 + i * 0.11), headY - hr * 0.2 + i * hr * 0.35),
                           QPointF(cx + hr * (1.0 + i * 0.06), headY - hr * 0.2 + i * hr * 0.35));
            for (int i = 1; i <= 4; ++i)
                p.drawLine(QPointF(cx - hr * (0.75 + i * 0.11), headY - hr * 0.2 + i * hr * 0.35),
                           QPointF(cx - hr * (1.0 + i * 0.06), headY - hr * 0.2 + i * hr * 0.35));
            drawEmblem(p, 4, QPointF(cx, headY - hr * 0.85), hr * 0.22);
        } else if (w == 8) {
            QRadialGradient fire(QPointF(cx, headY - hr * 1.3), hr * 1.2);
            fire.setColorAt(0, QColor(255, 230, 120, 200));
            fire.setColorAt(1, QColor(255, 80, 0, 0));
            // The gradient alone would reach down to 0.1 hr above headY. The rectangle stops at
            // 0.9 hr, which keeps the glow off most of the face.
            p.fillRect(QRectF(cx - hr * 1.2, headY - hr * 2.5, hr * 2.4, hr * 1.6), fire);
        }
    }
    p.restore();
}

// The size is expected to be higher than half its width, since the arch takes a full half circle
// off the top before the straight sides begin.
QImage portraitCard(int w, QSize size) {
    const World& wd = world(w);
    QImage img = newCanvas(size);
    QPainter p(&img);
    setHints(p);
    const QRectF outer = QRectF(bounds(img)).adjusted(4, 4, -4, -4);
    // arched window frame
    QPainterPath frame;
    const double arch = outer.width() / 2;
    frame.moveTo(outer.left(), outer.bottom());
    frame.lineTo(outer.left(), outer.top() + arch);
    // The rectangle is a square, so the arc is a true half circle. It starts at 180 degrees, the
    // left end, and the negative sweep runs clockwise over the top to the right end.
    frame.arcTo(QRectF(outer.left(), outer.top(), outer.width(), arch * 2), 180, -180);
    frame.lineTo(outer.right(), outer.bottom());
    frame.closeSubpath();
    dropShadow(p, frame, QPointF(3, 5), 6, QColor(0, 0, 0, 180));
    p.fillPath(frame, metalBrush(frame.boundingRect(), QColor(190, 140, 60), false));
    QTransform shrink;
    // The inner arch shares its centre with the outer one: an outer width of 262 gives radius 131,
    // the inner 238 gives 119, and 119 plus the inset of 12 is 131 again. The metal band is thus
    // 12 pixels wide all round.
    const QRectF inner = outer.adjusted(12, 12, -12, -12);
    QPainterPath window;
    const double ia = inner.width() / 2;
    window.moveTo(inner.left(), inner.bottom());
    window.lineTo(inner.left(), inner.top() + ia);
    window.arcTo(QRectF(inner.left(), inner.top(), inner.width(), ia * 2), 180, -180);
    window.lineTo(inner.right(), inner.bottom());
    window.closeSubpath();
    p.save();
    p.setClipPath(window);
    // The seed depends on the world number alone, so a card asks for the same scenery each time it
    // is painted.
    paintLandscape(p, inner, w, 90u + unsigned(w));
    QRadialGradient halo(QPointF(inner.center().x(), inner.top() + inner.height() * 0.4),
                         inner.width() * 0.6);
    halo.setColorAt(0, withAlpha(wd.accent, 150));
    halo.setColorAt(1, withAlpha(wd.accent, 0));
    p.fillRect(inner, halo);
    // The box is 12 pixels wider than the window and ends at 1.02 of its height, so the cut edges
    // of the robe lie outside the clip and are not seen.
    paintBust(p,
              QRectF(inner.left() - 6, inner.top() + inner.height() * 0.12, inner.width() + 12,
                     inner.height() * 0.9),
              w);
    // The window clip must be gone before the outlines: it would cut away the outer half of the
    // window line and the whole frame line and gem.
    p.restore();
    p.setPen(QPen(QColor(70, 40, 10), 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(window);
    p.drawPath(frame);
    // keystone gem
    const QPointF gem(outer.center().x(), outer.top() + 8);
    QRadialGradient gg(gem - QPointF(2, 2), 10);
    gg.setColorAt(0, lighter(wd.accent, 0.7));
    gg.setColorAt(1, darker(wd.accent, 0.4));
    p.setBrush(gg);
    p.setPen(QPen(QColor(80, 50, 10), 1.5));
    p.drawPath(polygonPath(gem, 9, 6, 0));
    // Painting ends here because addGrain works on the image itself, over frame and figure alike.
    p.end();
    addGrain(img, stableHash(QStringLiteral("portrait%1").arg(w)), 0.07);
    return img;
}

} // namespace imagegen
