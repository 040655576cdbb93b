/*
 * Paints the picture of each world in code, from back to front, so that later shapes cover earlier
 * ones. paintScene creates the image, has paintLandscape lay down sky, hills and landmark, then
 * adds tints, sky motifs, props, ornaments and a frame before two finishing passes over the
 * pixels. paintDawn is a separate picture built on the same ridge, fillLayer and pine helpers. The
 * world number selects colours and shapes, and a seeded Rng is handed along by reference, so
 * adding, removing or moving one random draw changes the details drawn after it.
 */
#include "Paint.h"
#include "Portraits.h"
#include "Worlds.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

namespace imagegen {

namespace {

// Builds a closed hill silhouette: up from the bottom left corner, along a noise curve, then down
// to the bottom right. The noise is sampled at the absolute x divided by scale, so a larger scale
// gives broader hills, and moving the box changes their shape as well as their place.
QPainterPath ridge(const QRectF& box, double baseY, double amplitude, double scale, unsigned seed) {
    QPainterPath path;
    path.moveTo(box.left(), box.bottom());
    // The limit is two units past the right edge so that the curve reaches that edge even when the
    // width is no multiple of the step. With left 0 and right 101 the samples run 0, 2, up to 102.
    for (double x = box.left(); x <= box.right() + 2; x += 2) {
        const double n = fbm(float(x / scale), 0.5f, seed, 4) - 0.5;
        // Noise from 0 to 1 becomes an offset from minus to plus amplitude: 0.75 gives 0.25,
        // doubled to half the amplitude. Since y grows downwards, a high noise value makes a dip
        // and a low one a peak.
        path.lineTo(x, baseY + amplitude * n * 2);
    }
    path.lineTo(box.right(), box.bottom());
    path.closeSubpath();
    return path;
}

// Shades a shape vertically over its own bounding box, not over the picture. For a ridge the top
// colour therefore starts at its highest peak and the bottom colour is reached at the lower edge
// of the box, whatever height the hill has.
void fillLayer(QPainter& p, const QPainterPath& path, QColor top, QColor bottom) {
    const QRectF r = path.boundingRect();
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillPath(path, g);
}

// Draws a shaded ball inside a halo of three times its radius. The halo goes first so that the
// ball covers its bright centre. The painter is left without a pen and with the ball's gradient as
// brush, so callers must set both again before they draw outlines or other shapes.
void glowDisc(QPainter& p, QPointF c, double r, QColor core, QColor halo) {
    QRadialGradient g(c, r * 3);
    g.setColorAt(0, withAlpha(halo, 170));
    g.setColorAt(1, withAlpha(halo, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, r * 3, r * 3);
    // Shifting the gradient centre up and left by 0.3 of the radius puts the highlight there and
    // makes the disc look round. Past the gradient's end Qt continues the last colour, so the far
    // rim stays plain core.
    QRadialGradient d(c - QPointF(r * 0.3, r * 0.3), r);
    d.setColorAt(0, lighter(core, 0.6));
    d.setColorAt(1, core);
    p.setBrush(d);
    p.drawEllipse(c, r, r);
}

// Stacks four triangles and a short trunk above the foot point, which is the middle of the trunk's
// lower edge. A tree of height h is h tall in total and about two thirds of h wide at its lowest
// tier.
void pine(QPainter& p, QPointF foot, double h, QColor c) {
    QPainterPath t;
    for (int i = 0; i < 4; ++i) {
        // Each tier starts 0.2 h lower than the last but is 0.32 h tall, so neighbours overlap by
        // 0.12 h. For h = 100 the tips lie 100, 80, 60 and 40 above the foot, with half widths 12,
        // 19, 26 and 33.
        const double top = foot.y() - h + i * h * 0.2;
        const double half = h * (0.12 + 0.07 * i);
        t.moveTo(foot.x(), top);
        t.lineTo(foot.x() + half, top + h * 0.32);
        t.lineTo(foot.x() - half, top + h * 0.32);
        t.closeSubpath();
    }
    t.addRect(QRectF(foot.x() - h * 0.03, foot.y() - h * 0.2, h * 0.06, h * 0.2));
    // simplified() merges the overlapping tiers and trunk into one outline. Without it the path's
    // default odd-even rule would leave holes where two of them overlap.
    fillLayer(p, t.simplified(), lighter(c, 0.15), darker(c, 0.35));
}

// Draws a stone wall filling r, with a top that rises above r, so callers must leave headroom of
// up to 0.9 of the width. Kind 0 is a pointed roof, 1 battlements, and any other value a dome.
void building(QPainter& p, const QRectF& r, QColor wall, QColor roof, QColor window, int kind) {
    QPainterPath body;
    body.addRect(r);
    // The stone pattern is seeded from the position, which gives walls standing side by side
    // different stones while a wall that stays in place keeps its own.
    fillStone(p, body, unsigned(r.x() * 7 + r.y()), wall);
    QPainterPath top;
    if (kind == 0) { // pointed roof
        top.moveTo(r.left() - r.width() * 0.15, r.top());
        top.lineTo(r.center().x(), r.top() - r.width() * 0.9);
        top.lineTo(r.right() + r.width() * 0.15, r.top());
        top.closeSubpath();
    } else if (kind == 1) { // battlements
        for (int i = 0; i < 4; ++i)
            top.addRect(QRectF(r.left() + i * r.width() / 3.5, r.top() - r.width() * 0.18,
                               r.width() / 6, r.width() * 0.18));
    } else { // dome
        top.addEllipse(QRectF(r.left(), r.top() - r.width() * 0.5, r.width(), r.width()));
        // The ellipse is a full circle centred on the wall's top edge, so its lower half is cut
        // off to leave a dome. The cutting rectangle is one unit wider on both sides to take the
        // circle's widest points with it.
        top = top.subtracted([&] {
            QPainterPath b;
            b.addRect(QRectF(r.left() - 1, r.top(), r.width() + 2, r.width()));
            return b;
        }());
    }
    fillLayer(p, top, lighter(roof, 0.2), darker(roof, 0.3));
    p.setPen(QPen(darker(wall, 0.6), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(body);
    p.drawPath(top);
    // a lit window or two
    const double ww = std::max(3.0, r.width() * 0.18);
    // The two windows start at 0.2 and 0.55 of the wall height. Each glow is painted before its
    // pane, so the pane stays a crisp flat rectangle inside the light.
    for (int i = 0; i < 2; ++i) {
        const QRectF win(r.center().x() - ww / 2, r.top() + r.height() * (0.2 + 0.35 * i), ww,
                         ww * 1.5);
        glowDisc(p, win.center(), ww * 0.4, window, window);
        p.fillRect(win, window);
    }
}

// Draws the one large structure of a world around the middle of the box. Coordinates are fractions
// of the box width and height, so the design stretches with the picture. It sets no clip of its
// own and relies on the one set by paintLandscape, because some shapes and sparks reach outside
// the box.
void landmark(QPainter& p, const QRectF& b, int w, Rng& rng) {
    const World& wd = world(w);
    const double W = b.width(), H = b.height();
    const double cx = b.center().x();
    // The base line lies at 0.72 of the height, between the middle hills around 0.64 and the front
    // hills around 0.84. The front hills are painted after the landmark and cover whatever hangs
    // down that far.
    const double ground = b.top() + H * 0.72;
    switch (w) {
    case 1: { // the old tree of the dark forest
        QPainterPath trunk;
        trunk.moveTo(cx - W * 0.09, ground + H * 0.03);
        trunk.cubicTo(cx - W * 0.05, ground - H * 0.2, cx - W * 0.1, ground - H * 0.3, cx - W * 0.2,
                      ground - H * 0.42);
        trunk.lineTo(cx - W * 0.15, ground - H * 0.44);
        trunk.cubicTo(cx - W * 0.04, ground - H * 0.34, cx, ground - H * 0.33, cx + W * 0.02,
                      ground - H * 0.46);
        trunk.lineTo(cx + W * 0.06, ground - H * 0.45);
        trunk.cubicTo(cx + W * 0.06, ground - H * 0.3, cx + W * 0.12, ground - H * 0.3,
                      cx + W * 0.22, ground - H * 0.38);
        trunk.lineTo(cx + W * 0.23, ground - H * 0.34);
        trunk.cubicTo(cx + W * 0.1, ground - H * 0.22, cx + W * 0.06, ground - H * 0.1,
                      cx + W * 0.1, ground + H * 0.03);
        trunk.closeSubpath();
        // The leaf clumps are painted before the trunk, so the branches stand in front of them.
        // Their centres lie 0.38 to 0.6 of the height above the ground, around the branch tips.
        for (int i = 0; i < 9; ++i) {
            const QPointF c(cx + W * rng.range(-0.3, 0.3), ground - H * rng.range(0.38, 0.6));
            QPainterPath crown;
            crown.addEllipse(c, W * rng.range(0.08, 0.14), H * rng.range(0.06, 0.1));
            fillLayer(p, crown, lighter(wd.base, 0.25), darker(wd.base, 0.3));
        }
        fillWood(p, trunk, 77, QColor(70, 48, 30));
        // glowing hollow and mushrooms
        glowDisc(p, QPointF(cx + W * 0.01, ground - H * 0.12), W * 0.025, QColor(200, 255, 150),
                 wd.accent);
        for (int i = 0; i < 6; ++i) {
            const QPointF m(cx + W * rng.range(-0.35, 0.35), ground + H * rng.range(0.06, 0.2));
            glowDisc(p, m, W * 0.012, QColor(255, 120, 80), QColor(255, 200, 120));
        }
        break;
    }
    case 2: { // mausoleum in the mist
        // The wall is 0.27 of the height tall but starts only 0.25 above the ground, so it sinks
        // 0.02 into the hill and no gap shows under it.
        building(p, QRectF(cx - W * 0.13, ground - H * 0.25, W * 0.26, H * 0.27),
                 QColor(120, 120, 140), QColor(70, 70, 90), QColor(170, 255, 240), 2);
        for (int i = 0; i < 9; ++i) {
            // Columns run from 0.06 to 0.94 of the width in steps of 0.11. Only height and size
            // are random, so the row stays evenly spread and some stones stand in front of the
            // building.
            const QPointF c(b.left() + W * (0.06 + 0.11 * i), ground + H * rng.range(0.05, 0.2));
            QPainterPath t = emblemPath(2, c, H * rng.range(0.035, 0.055));
            fillLayer(p, t, QColor(170, 170, 185), QColor(80, 80, 96));
        }
        break;
    }
    case 3: { // the arcane tower
        QPainterPath tower;
        tower.moveTo(cx - W * 0.08, ground + H * 0.02);
        tower.lineTo(cx - W * 0.055, ground - H * 0.5);
        tower.lineTo(cx + W * 0.055, ground - H * 0.5);
        tower.lineTo(cx + W * 0.08, ground + H * 0.02);
        tower.closeSubpath();
        fillStone(p, tower, 33, QColor(120, 100, 170));
        QPainterPath roof;
        roof.moveTo(cx - W * 0.09, ground - H * 0.5);
        roof.lineTo(cx, ground - H * 0.7);
        roof.lineTo(cx + W * 0.09, ground - H * 0.5);
        roof.closeSubpath();
        fillLayer(p, roof, QColor(150, 90, 230), QColor(60, 30, 120));
        for (int i = 0; i < 4; ++i)
            glowDisc(p, QPointF(cx, ground - H * (0.1 + 0.1 * i)), W * 0.012, QColor(255, 240, 170),
                     QColor(255, 200, 120));
        for (int i = 0; i < 5; ++i) {
            const QPointF c(cx + W * rng.range(-0.4, 0.4), ground - H * rng.range(0.2, 0.6));
            // Crystals too close to the tower are dropped, so fewer than five may appear. The test
            // comes after both coordinates are drawn, so a dropped crystal uses up as many random
            // numbers as a visible one and the later draws stay in step.
            if (std::abs(c.x() - cx) < W * 0.12)
                continue;
            QPainterPath cr = emblemPath(6, c, H * 0.04);
            fillLayer(p, cr, lighter(wd.accent, 0.4), darker(wd.accent, 0.3));
        }
        break;
    }
    case 4: { // the sun temple
        // Five slabs are stacked from the widest up: the half width shrinks from 0.3 to 0.1 of the
        // picture width while the top climbs from 0.07 to 0.35 of its height. One extra unit of
        // slab height overlaps the step below and hides the seam.
        for (int i = 0; i < 5; ++i) {
            const double half = W * (0.3 - i * 0.05);
            const double top = ground - H * (0.07 * (i + 1));
            QPainterPath step;
            step.addRect(QRectF(cx - half, top, half * 2, H * 0.07 + 1));
            fillStone(p, step, 40u + unsigned(i), QColor(214, 170, 100));
            p.setPen(QPen(QColor(120, 80, 30), 1));
            p.drawPath(step);
        }
        QPainterPath door;
        door.addRect(QRectF(cx - W * 0.03, ground - H * 0.1, W * 0.06, H * 0.1));
        p.fillPath(door, QColor(60, 30, 10));
        drawEmblem(p, 4, QPointF(cx, ground - H * 0.44), W * 0.09);
        for (int side : {-1, 1})
            for (int i = 0; i < 2; ++i) {
                QPainterPath palm;
                const QPointF foot(cx + side * W * (0.36 + 0.08 * i), ground + H * 0.05);
                palm.moveTo(foot);
                palm.quadTo(foot + QPointF(side * W * 0.03, -H * 0.15),
                            foot + QPointF(side * W * 0.01, -H * 0.25));
                p.setPen(QPen(QColor(110, 70, 30), W * 0.012));
                p.setBrush(Qt::NoBrush);
                p.drawPath(palm);
                for (int l = 0; l < 5; ++l) {
                    QPainterPath leaf;
                    const QPointF top = foot + QPointF(side * W * 0.01, -H * 0.25);
                    // The five leaves fan out at -110, -65, -20, 25 and 70 degrees. With y growing
                    // downwards, negative angles point up, so three leaves rise and two droop.
                    const double a = (l * 45 - 110) * M_PI / 180;
                    leaf.moveTo(top);
                    leaf.quadTo(
                        top + QPointF(std::cos(a) * W * 0.06, std::sin(a) * H * 0.05 - H * 0.03),
                        top + QPointF(std::cos(a) * W * 0.09, std::sin(a) * H * 0.06 + H * 0.02));
                    p.setPen(QPen(QColor(60, 120, 40), W * 0.012, Qt::SolidLine, Qt::RoundCap));
                    p.drawPath(leaf);
                }
            }
        break;
    }
    case 5: { // ice castle under the peak
        QPainterPath peak;
        // The mountain is painted first as a backdrop for the towers. Its summit sits 0.05 of the
        // width left of centre, so the tall middle tower does not line up with it.
        peak.moveTo(cx - W * 0.42, ground);
        peak.lineTo(cx - W * 0.05, ground - H * 0.6);
        peak.lineTo(cx + W * 0.42, ground);
        peak.closeSubpath();
        fillLayer(p, peak, QColor(240, 250, 255), QColor(110, 160, 210));
        QPainterPath snowCap;
        snowCap.moveTo(cx - W * 0.15, ground - H * 0.42);
        snowCap.lineTo(cx - W * 0.05, ground - H * 0.6);
        snowCap.lineTo(cx + W * 0.08, ground - H * 0.45);
        snowCap.lineTo(cx + W * 0.02, ground - H * 0.47);
        snowCap.closeSubpath();
        p.fillPath(snowCap, QColor(255, 255, 255, 230));
        // Three towers stand 0.12 of the width apart, the middle one 0.24 of the height tall and
        // the outer ones 0.16. The same factor sets both the top and the height of the wall, so
        // each one ends exactly on the ground line; change the two together.
        for (int i = -1; i <= 1; ++i)
            building(p,
                     QRectF(cx + i * W * 0.12 - W * 0.035, ground - H * (i == 0 ? 0.24 : 0.16),
                            W * 0.07, H * (i == 0 ? 0.24 : 0.16)),
                     QColor(170, 215, 245), QColor(90, 140, 210), QColor(190, 250, 255), 0);
        break;
    }
    case 6: { // cave mouth full of crystals
        QPainterPath hill;
        // The ellipse is centred on the ground line, so just its upper half forms the hill. The
        // lower half runs past the bottom of the picture, where the front hills and the clip hide
        // it. The mouth uses the same trick.
        hill.addEllipse(QRectF(cx - W * 0.42, ground - H * 0.42, W * 0.84, H * 0.84));
        fillStone(p, hill, 66, QColor(120, 106, 90));
        QPainterPath mouth;
        mouth.addEllipse(QRectF(cx - W * 0.14, ground - H * 0.2, W * 0.28, H * 0.4));
        p.fillPath(mouth, QColor(20, 16, 14));
        for (int i = 0; i < 7; ++i) {
            const QPointF c(cx + W * rng.range(-0.3, 0.3), ground - H * rng.range(-0.05, 0.15));
            QPainterPath cr = emblemPath(6, c, H * rng.range(0.03, 0.06));
            fillLayer(p, cr, lighter(wd.accent, 0.5), darker(wd.accent, 0.4));
        }
        glowDisc(p, QPointF(cx, ground), W * 0.03, lighter(wd.accent, 0.3), wd.accent);
        break;
    }
    case 7: { // the forge hall with its chimneys
        building(p, QRectF(cx - W * 0.2, ground - H * 0.22, W * 0.4, H * 0.24),
                 QColor(110, 100, 100), QColor(60, 50, 50), QColor(255, 170, 60), 1);
        for (int side : {-1, 1}) {
            QPainterPath chimney;
            // The chimney ends 0.2 of the height above the ground while the hall's wall begins at
            // 0.22, so the two overlap a little. It is painted after the hall and stands in front
            // of its battlements.
            chimney.addRect(
                QRectF(cx + side * W * 0.13 - W * 0.03, ground - H * 0.45, W * 0.06, H * 0.25));
            fillStone(p, chimney, 71, QColor(90, 80, 80));
            // Each puff is higher, larger and further from the hall than the one before.
            // Multiplying the drift by side sends the two plumes apart: the offset grows from 0.13
            // to 0.22 of the width.
            for (int s = 0; s < 4; ++s) {
                QPainterPath smoke;
                smoke.addEllipse(
                    QPointF(cx + side * W * (0.13 + 0.03 * s), ground - H * (0.5 + 0.06 * s)),
                    W * (0.03 + 0.01 * s), H * (0.025 + 0.01 * s));
                p.fillPath(smoke, QColor(60, 50, 50, 140));
            }
        }
        glowDisc(p, QPointF(cx, ground - H * 0.05), W * 0.04, QColor(255, 200, 90),
                 QColor(255, 120, 30));
        QPainterPath anvil = emblemPath(7, QPointF(cx + W * 0.3, ground + H * 0.1), W * 0.07);
        fillLayer(p, anvil, QColor(160, 160, 175), QColor(50, 50, 60));
        break;
    }
    // World 8 lands here, and so does any number outside 1 to 7. The crater glow is painted after
    // the lava, so it covers the stream's flat upper end.
    default: { // the volcano of Cindermoor
        QPainterPath cone;
        cone.moveTo(cx - W * 0.48, ground + H * 0.05);
        cone.lineTo(cx - W * 0.09, ground - H * 0.5);
        cone.lineTo(cx + W * 0.09, ground - H * 0.5);
        cone.lineTo(cx + W * 0.48, ground + H * 0.05);
        cone.closeSubpath();
        fillStone(p, cone, 88, QColor(80, 36, 30));
        QPainterPath lava;
        lava.moveTo(cx - W * 0.06, ground - H * 0.5);
        lava.cubicTo(cx - W * 0.02, ground - H * 0.3, cx - W * 0.12, ground - H * 0.2,
                     cx - W * 0.08, ground);
        lava.lineTo(cx - W * 0.04, ground);
        lava.cubicTo(cx - W * 0.06, ground - H * 0.2, cx + W * 0.03, ground - H * 0.3,
                     cx + W * 0.04, ground - H * 0.5);
        lava.closeSubpath();
        fillLayer(p, lava, QColor(255, 230, 120), QColor(255, 80, 10));
        glowDisc(p, QPointF(cx, ground - H * 0.53), W * 0.06, QColor(255, 220, 120),
                 QColor(255, 90, 20));
        // Sparks fly 0.55 to 0.85 of the height above a ground line at 0.72, so some fall above
        // the picture and are clipped. The visible number can therefore be below ten.
        for (int i = 0; i < 10; ++i)
            glowDisc(p, QPointF(cx + W * rng.range(-0.2, 0.2), ground - H * rng.range(0.55, 0.85)),
                     W * 0.008, QColor(255, 200, 80), QColor(255, 100, 20));
        break;
    }
    }
}

} // namespace

// Fills the box with the complete scenery of a world, also when the box is just part of a larger
// painting: positions are taken from its corners, and the painter's state is saved and restored.
// The same world and seed start the same sequence of random numbers.
void paintLandscape(QPainter& p, const QRectF& box, int w, unsigned seed) {
    const World& wd = world(w);
    // The seed is multiplied before the world is added, so small neighbouring values do not meet:
    // seed 1 with world 2 gives 7921, seed 2 with world 1 gives 15839. Unsigned overflow just
    // wraps. The hills bypass this generator and take seed + 1, + 2 and + 3.
    Rng rng(seed * 7919u + unsigned(w));
    p.save();
    // Intersecting keeps a clip the caller has already set; replacing it would let the landscape
    // spill outside that area.
    p.setClipRect(box, Qt::IntersectClip);
    const double W = box.width(), H = box.height();
    // sky
    QLinearGradient sky(box.topLeft(), box.bottomLeft());
    sky.setColorAt(0, darker(wd.sky, 0.45));
    sky.setColorAt(0.55, wd.sky);
    sky.setColorAt(0.75, lighter(mix(wd.sky, wd.accent, 0.3), 0.25));
    p.fillRect(box, sky);
    // stars for the night worlds
    if (w == 2 || w == 3 || w == 1 || w == 8)
        for (int i = 0; i < 60; ++i) {
            const QPointF s(box.left() + rng.uniform() * W, box.top() + rng.uniform() * H * 0.45);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 250, 230, 80 + rng.below(150)));
            // Sizes in this function follow the picture width. At 500 wide the radius is 0.4 to
            // 1.4, and at 1000 twice that, so stars look the same at any resolution.
            const double r = rng.range(0.4, 1.4) * W / 500;
            p.drawEllipse(s, r, r);
        }
    // sun or moon
    const QPointF orb(box.left() + W * (0.2 + 0.6 * rng.uniform()),
                      box.top() + H * rng.range(0.1, 0.22));
    // The orb's position has been drawn by now whichever branch runs. World 8 ignores it for a
    // fixed spot at the upper right, clear of the volcano in the middle, yet consumes the same
    // draws.
    if (w == 4 || w == 7)
        glowDisc(p, orb, W * 0.06, QColor(255, 236, 170), QColor(255, 190, 90));
    else if (w == 8)
        glowDisc(p, QPointF(box.left() + W * 0.85, box.top() + H * 0.12), W * 0.035,
                 QColor(255, 130, 70), QColor(200, 40, 10));
    else
        glowDisc(p, orb, W * 0.05, QColor(240, 240, 225), lighter(wd.accent, 0.3));
    // soft painted clouds, each a cluster of blurred puffs
    for (int i = 0; i < 6; ++i) {
        const QPointF c(box.left() + rng.uniform() * W, box.top() + H * rng.range(0.06, 0.4));
        const QColor tint = mix(lighter(wd.sky, 0.45), wd.accent, rng.range(0.0, 0.3));
        for (int k = 0; k < 6; ++k) {
            const QPointF at = c + QPointF(rng.range(-0.09, 0.09) * W, rng.range(-0.02, 0.02) * H);
            const double rx = W * rng.range(0.04, 0.08), ry = H * rng.range(0.02, 0.035);
            QRadialGradient puff(at, rx);
            puff.setColorAt(0, withAlpha(tint, 120));
            puff.setColorAt(1, withAlpha(tint, 0));
            p.setPen(Qt::NoPen);
            p.setBrush(puff);
            // A radial gradient is round, so the flat puff comes from squashing the painter around
            // the puff's centre: move the centre to the origin, scale, move back. With rx 30 and
            // ry 15 the vertical scale is 0.5. Drawing a flat ellipse with the round gradient
            // instead would cut the fade off at top and bottom. The inner save and restore keep
            // the squash from building up.
            p.save();
            p.translate(at);
            p.scale(1.0, ry / rx);
            p.translate(-at);
            p.drawEllipse(at, rx, rx);
            p.restore();
        }
    }
    // birds or bats crossing the sky
    for (int i = 0; i < 7; ++i) {
        const QPointF at(box.left() + rng.uniform() * W, box.top() + H * rng.range(0.08, 0.35));
        const double s = W * rng.range(0.01, 0.02);
        QPainterPath wings;
        wings.moveTo(at + QPointF(-s * 1.6, -s * 0.4));
        wings.quadTo(at + QPointF(-s * 0.7, -s * 0.9), at);
        wings.quadTo(at + QPointF(s * 0.7, -s * 0.9), at + QPointF(s * 1.6, -s * 0.4));
        // The line width is 0.35 of the wing size but at least 1. At 500 wide the size is 5 to 10
        // and the pen 1.75 to 3.5; at 100 wide the lower limit takes over and keeps the birds
        // visible.
        p.setPen(QPen(withAlpha(darker(wd.deep, 0.3), 200), std::max(1.0, s * 0.35), Qt::SolidLine,
                      Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(wings);
    }
    // far and middle hills
    const QPainterPath far = ridge(box, box.top() + H * 0.5, H * 0.12, W * 0.35, seed + 1);
    fillLayer(p, far, mix(wd.sky, wd.base, 0.45), mix(wd.sky, wd.deep, 0.5));
    // Dividing by 25 for 26 trees puts the first on the left edge and the last on the right edge.
    // The middle hills come next and cover the trunks where they rise high enough.
    if (w == 1)
        for (int i = 0; i < 26; ++i)
            pine(
                p,
                QPointF(box.left() + W * (i / 25.0), box.top() + H * (0.56 + 0.04 * rng.uniform())),
                H * rng.range(0.1, 0.18), mix(wd.deep, wd.base, 0.4));
    const QPainterPath mid = ridge(box, box.top() + H * 0.64, H * 0.06, W * 0.25, seed + 2);
    fillLayer(p, mid, mix(wd.base, wd.sky, 0.2), darker(wd.base, 0.35));
    // the world's landmark in the middle
    landmark(p, box, w, rng);
    // foreground
    QPainterPath front = ridge(box, box.top() + H * 0.84, H * 0.04, W * 0.2, seed + 3);
    fillLayer(p, front, darker(wd.base, 0.2), darker(wd.deep, 0.2));
    // a winding path from the front to the landmark
    QPainterPath trail;
    trail.moveTo(box.left() + W * 0.38, box.bottom());
    // The trail ends at half the width and 0.74 of the height, just below the landmark's ground
    // line. It has to follow the front hills, which would otherwise paint over most of it.
    trail.cubicTo(box.left() + W * 0.3, box.top() + H * 0.9, box.left() + W * 0.62,
                  box.top() + H * 0.84, box.left() + W * 0.5, box.top() + H * 0.74);
    p.setPen(QPen(withAlpha(lighter(wd.light, 0.2), 150), W * 0.04, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(trail);
    if (w == 2 || w == 5) { // drifting mist or blowing snow, in soft wisps
        for (int i = 0; i < 9; ++i) {
            const QPointF at(box.left() + rng.uniform() * W, box.top() + H * rng.range(0.55, 0.85));
            const double rx = W * rng.range(0.12, 0.25);
            QRadialGradient wisp(at, rx);
            wisp.setColorAt(0, QColor(235, 240, 250, 90));
            wisp.setColorAt(1, QColor(235, 240, 250, 0));
            p.save();
            p.translate(at);
            // Uses the same squash around the centre as the clouds, here with a fixed 0.22, so the
            // wisps are wide and flat. They are painted over hills, trail and landmark to veil
            // them.
            p.scale(1.0, 0.22);
            p.translate(-at);
            p.setPen(Qt::NoPen);
            p.setBrush(wisp);
            p.drawEllipse(at, rx, rx);
            p.restore();
        }
    }
    if (w == 5)
        for (int i = 0; i < 120; ++i) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 255, 90 + rng.below(140)));
            const double r = rng.range(0.6, 2.0) * W / 500;
            p.drawEllipse(QPointF(box.left() + rng.uniform() * W, box.top() + rng.uniform() * H), r,
                          r);
        }
    // Painted near the end so that the sparks float in front of the scenery. They are spread over
    // the upper 80 percent of the box and leave the nearest ground free.
    if (w == 8 || w == 7) // embers rising
        for (int i = 0; i < 60; ++i) {
            const QPointF at(box.left() + rng.uniform() * W, box.top() + rng.uniform() * H * 0.8);
            QRadialGradient e(at, W * 0.008);
            e.setColorAt(0, QColor(255, 220, 120, 230));
            e.setColorAt(1, QColor(255, 100, 20, 0));
            p.setPen(Qt::NoPen);
            p.setBrush(e);
            p.drawEllipse(at, W * 0.008, W * 0.008);
        }
    p.restore();
}

namespace {

// Things in the upper half of each world's picture, so no sky piece is empty.
void skyMotifs(QPainter& p, const QRectF& box, int w, Rng& rng) {
    // Positions below use just width and height and never the corner of the box, so the box must
    // start at (0, 0). Pen and brush are left changed, and the caller sets its own afterwards.
    const double W = box.width(), H = box.height();
    switch (w) {
    case 1: // falling leaves
        for (int i = 0; i < 30; ++i) {
            const QPointF at(rng.uniform() * W, rng.range(0.05, 0.6) * H);
            QPainterPath leaf;
            leaf.moveTo(0, 0);
            leaf.quadTo(6, -5, 13, 0);
            leaf.quadTo(6, 5, 0, 0);
            // The leaf is defined at the origin, 13 units long. QTransform applies the last call
            // to the points first, so the leaf is scaled, then turned around its stem, then moved
            // into place. Mapping the path leaves the painter's own transform alone.
            QTransform t;
            t.translate(at.x(), at.y());
            t.rotate(rng.range(0, 360));
            t.scale(W / 500, W / 500);
            p.fillPath(t.map(leaf), QColor::fromHsv(40 + rng.below(80), 200, 200 + rng.below(55)));
        }
        break;
    case 2: // floating lanterns of the mourners
        for (int i = 0; i < 9; ++i) {
            const QPointF at(W * (0.06 + 0.11 * i) + rng.range(-10, 10), H * rng.range(0.12, 0.5));
            QRadialGradient g(at, W * 0.05);
            g.setColorAt(0, QColor(255, 240, 180, 200));
            g.setColorAt(1, QColor(160, 240, 230, 0));
            p.setPen(Qt::NoPen);
            p.setBrush(g);
            p.drawEllipse(at, W * 0.05, W * 0.05);
            // The hue moves 25 degrees per lantern and wraps at 360, because fromHsv accepts no
            // larger hue: the ninth gets 370, which becomes 10.
            p.setBrush(QColor::fromHsv((170 + i * 25) % 360, 120, 255));
            p.drawRoundedRect(QRectF(at.x() - W * 0.012, at.y() - W * 0.018, W * 0.024, W * 0.036),
                              3, 3);
        }
        break;
    case 3: // rune circles turning in the air
        for (int i = 0; i < 4; ++i) {
            const QPointF at(W * (0.15 + 0.23 * i), H * rng.range(0.15, 0.5));
            const double r = W * rng.range(0.05, 0.08);
            p.setPen(QPen(QColor::fromHsv((280 + i * 30) % 360, 120, 255, 200), 2));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(at, r, r);
            p.drawEllipse(at, r * 0.7, r * 0.7);
            // The loop index also changes the star, whose last argument runs from 5 to 8, so no
            // two circles are alike in shape or colour.
            p.fillPath(starPath(at, r * 0.6, r * 0.25, 5 + i),
                       QColor::fromHsv((280 + i * 30) % 360, 100, 255, 170));
        }
        break;
    case 4: // rays of the sun god
        for (int i = 0; i < 12; ++i) {
            QPainterPath ray;
            // The twelve rays are 15 degrees apart, from -172.5 to -7.5 degrees, which is the
            // upper half because y grows downwards. Each is 0.1 radian wide, about 6 degrees, so
            // sky shows between them, and odd rays are brighter than even ones.
            const double a = -M_PI + (i + 0.5) * M_PI / 12;
            const QPointF o(W * 0.5, H * 0.28);
            ray.moveTo(o);
            ray.lineTo(o + QPointF(std::cos(a - 0.05) * W, std::sin(a - 0.05) * W));
            ray.lineTo(o + QPointF(std::cos(a + 0.05) * W, std::sin(a + 0.05) * W));
            ray.closeSubpath();
            p.fillPath(ray, QColor(255, 240, 190, i % 2 ? 40 : 22));
        }
        break;
    case 5: // aurora ribbons
        for (int band = 0; band < 2; ++band) {
            QPainterPath ribbon;
            ribbon.moveTo(0, H * (0.18 + 0.12 * band));
            for (int k = 1; k <= 10; ++k)
                ribbon.lineTo(W * k / 10.0,
                              H * (0.18 + 0.12 * band) + std::sin(k * 0.9 + band) * H * 0.05);
            // The stroker turns the wavy line into a closed outline 0.06 of the height wide, which
            // can then be filled. The gradient runs across the whole picture and is transparent at
            // both ends, so the ribbon fades out at the sides.
            QPainterPathStroker st;
            st.setWidth(H * 0.06);
            QLinearGradient g(0, 0, W, 0);
            g.setColorAt(0, QColor(120, 255, 180, 0));
            g.setColorAt(0.5, band ? QColor(200, 140, 255, 110) : QColor(120, 255, 180, 110));
            g.setColorAt(1, QColor(120, 255, 180, 0));
            p.fillPath(st.createStroke(ribbon), g);
        }
        break;
    case 6: // stalactites hanging from the cave roof, with drops of crystal
        for (int i = 0; i < 14; ++i) {
            const double x = W * (i + 0.5) / 14 + rng.range(-8, 8);
            const double len = H * rng.range(0.06, 0.2);
            QPainterPath s;
            s.moveTo(x - W * 0.025, 0);
            s.lineTo(x + W * 0.025, 0);
            s.lineTo(x, len);
            s.closeSubpath();
            fillLayer(p, s, QColor(110, 96, 84), QColor(60, 52, 46));
            // Every third stalactite, at 0, 3, 6, 9 and 12, gets a crystal just under its tip. The
            // hue wraps as before: index 12 gives 400, which becomes 40.
            if (i % 3 == 0)
                p.fillPath(emblemPath(6, QPointF(x, len + H * 0.02), H * 0.02),
                           QColor::fromHsv((160 + i * 20) % 360, 160, 240));
        }
        break;
    case 7: // chains and hooks of the forge
        for (int i = 0; i < 4; ++i) {
            const double x = W * (0.12 + 0.25 * i), len = H * rng.range(0.15, 0.35);
            p.setPen(QPen(QColor(150, 150, 160), 2.5));
            p.setBrush(Qt::NoBrush);
            // Links are 10 tall but placed 9 apart, so they touch. The last one starts less than 9
            // above len and therefore always reaches past it to meet the hook.
            for (double y = 0; y < len; y += 9)
                p.drawEllipse(QRectF(x - 3, y, 6, 10));
            p.setPen(QPen(QColor(180, 180, 190), 4, Qt::SolidLine, Qt::RoundCap));
            // Qt counts arc angles in sixteenths of a degree, from three o'clock, and negative
            // spans run clockwise. This arc goes through the bottom and the left side and ends at
            // the top, exactly where the chain hangs, leaving the hook open at the upper right.
            p.drawArc(QRectF(x - 9, len, 18, 18), 0, -270 * 16);
            QRadialGradient hot(QPointF(x, len + 26), W * 0.03);
            hot.setColorAt(0, QColor(255, 180, 60, 200));
            hot.setColorAt(1, QColor(255, 90, 20, 0));
            p.setPen(Qt::NoPen);
            p.setBrush(hot);
            p.drawEllipse(QPointF(x, len + 26), W * 0.03, W * 0.03);
        }
        break;
    default: // ash clouds and falling fire
        for (int i = 0; i < 10; ++i) {
            const QPointF at(rng.uniform() * W, H * rng.range(0.05, 0.3));
            QRadialGradient g(at, W * 0.09);
            g.setColorAt(0, QColor(40, 20, 20, 150));
            g.setColorAt(1, QColor(40, 20, 20, 0));
            p.setPen(Qt::NoPen);
            p.setBrush(g);
            p.drawEllipse(at, W * 0.09, W * 0.09);
        }
        for (int i = 0; i < 8; ++i) {
            const QPointF at(rng.uniform() * W, H * rng.range(0.2, 0.6));
            p.setPen(QPen(QColor(255, 150, 40, 160), 3, Qt::SolidLine, Qt::RoundCap));
            // The tail points up and to the left of the head, so the fire seems to fall towards
            // the lower right. The head is drawn afterwards and covers the end of the line.
            p.drawLine(at, at + QPointF(-W * 0.04, -H * 0.06));
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 220, 120));
            p.drawEllipse(at, 4, 4);
        }
        break;
    }
}

} // namespace

// Paints only the land, smoke and flowers of a morning scene; no sky is filled in, so whatever the
// caller painted before stays visible above the hills. Every seed is fixed, so the picture varies
// with the box alone. The clip and painter state are put back at the end.
void paintDawn(QPainter& p, const QRectF& box) {
    Rng rng(31337);
    const double W = box.width(), H = box.height();
    p.save();
    p.setClipRect(box, Qt::IntersectClip);
    const QPainterPath far = ridge(box, box.top() + H * 0.55, H * 0.08, W * 0.3, 71);
    fillLayer(p, far, QColor(170, 120, 150), QColor(110, 80, 110));
    // the sleeping volcano, only a thread of smoke left
    QPainterPath cone;
    cone.moveTo(box.left() + W * 0.55, box.top() + H * 0.62);
    cone.lineTo(box.left() + W * 0.7, box.top() + H * 0.36);
    cone.lineTo(box.left() + W * 0.76, box.top() + H * 0.36);
    cone.lineTo(box.left() + W * 0.93, box.top() + H * 0.62);
    cone.closeSubpath();
    fillLayer(p, cone, QColor(120, 80, 90), QColor(80, 50, 60));
    for (int i = 0; i < 6; ++i) {
        // The smoke starts just above the middle of the crater, at 0.73 of the width. By the sixth
        // puff it has drifted to 0.805, risen from 0.33 to 0.13 of the height and tripled its
        // radius.
        const QPointF at(box.left() + W * (0.73 + 0.015 * i), box.top() + H * (0.33 - 0.04 * i));
        QRadialGradient puff(at, W * (0.015 + 0.006 * i));
        puff.setColorAt(0, QColor(240, 230, 230, 110));
        puff.setColorAt(1, QColor(240, 230, 230, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(puff);
        p.drawEllipse(at, W * (0.015 + 0.006 * i), W * (0.015 + 0.006 * i));
    }
    const QPainterPath mid = ridge(box, box.top() + H * 0.66, H * 0.05, W * 0.25, 72);
    fillLayer(p, mid, QColor(110, 150, 70), QColor(60, 100, 40));
    for (int i = 0; i < 40; ++i)
        pine(p, QPointF(box.left() + rng.uniform() * W, box.top() + H * rng.range(0.66, 0.74)),
             H * rng.range(0.05, 0.09), QColor(50, 100, 50));
    const QPainterPath near = ridge(box, box.top() + H * 0.8, H * 0.04, W * 0.2, 73);
    fillLayer(p, near, QColor(90, 140, 60), QColor(40, 70, 30));
    for (int i = 0; i < 50; ++i) { // flowers back in bloom
        const QPointF at(box.left() + rng.uniform() * W, box.top() + H * rng.range(0.82, 0.98));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromHsv(rng.below(360), 140, 250));
        // The flowers have a fixed radius of 2.5 units, unlike the trees, which scale with the
        // box, so they look smaller in a larger picture.
        p.drawEllipse(at, 2.5, 2.5);
    }
    p.restore();
}

// Produces the finished picture of one world at the requested size. The seeds depend only on the
// world number, not on the size. Some ornaments, jitters and the frame have fixed sizes, so they
// take up more of a small picture.
QImage paintScene(int w, QSize size) {
    const World& wd = world(w);
    QImage img = newCanvas(size, Qt::black);
    QPainter p(&img);
    setHints(p);
    const QRectF box = bounds(img);
    paintLandscape(p, box, w, 500u + unsigned(w));
    // A second generator separates this function's draws from those in paintLandscape, so a
    // changed landscape leaves the tints, motifs, props and keepsakes where they are.
    Rng rng(1000u + unsigned(w));
    const double W = box.width(), H = box.height();
    // soft blotches of neighbouring hues: every patch of the picture gets its own tint
    for (int i = 0; i < 14; ++i) {
        const QPointF at(rng.uniform() * W, rng.uniform() * H);
        const double r = W * rng.range(0.1, 0.22);
        QRadialGradient g(at, r);
        // The tint lies up to 70 degrees to either side of the accent hue. Adding 360 first keeps
        // the sum positive, since % keeps the sign of a negative number: hue 20 with a draw of 10
        // gives 320 rather than -40.
        const QColor tint =
            QColor::fromHsv((wd.accent.hsvHue() + 360 + rng.below(140) - 70) % 360, 170, 250);
        g.setColorAt(0, withAlpha(tint, 60));
        g.setColorAt(1, withAlpha(tint, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(at, r, r);
    }
    skyMotifs(p, box, w, rng);
    // tall props on both flanks give the side pieces their own shapes
    for (int side : {-1, 1}) {
        const double x = side < 0 ? W * 0.1 : W * 0.9;
        for (int k = 2; k >= 0; --k) { // back to front
            // A higher k moves the prop outwards, up and makes it smaller, which reads as further
            // away. On the left, k = 2 stands within 0.03 of the width from the edge at 0.87 of
            // the height, k = 0 around 0.1 at 0.97. Multiplying by side mirrors this for the right
            // flank.
            const QPointF foot(x + side * k * W * 0.05 - side * rng.range(0, W * 0.03),
                               H * (0.97 - 0.05 * k));
            const double size = H * (0.26 - 0.05 * k);
            QPainterPath prop;
            QColor top = wd.light, bottom = wd.deep;
            switch (w) {
            case 1:
                pine(p, foot, size * 1.5, mix(wd.base, wd.light, 0.15 + 0.12 * k));
                // pine paints the tree itself, so this moves on to the next k and skips the shared
                // shadow, fill and outline below the switch. The other cases only choose a shape
                // and two colours and leave the painting to that code.
                continue;
            case 2:
                prop = emblemPath(2, foot - QPointF(0, size * 0.45), size * 0.45);
                top = QColor(200, 200, 214);
                bottom = QColor(70, 70, 86);
                break;
            case 3:
                prop = emblemPath(6, foot - QPointF(0, size * 0.5), size * 0.5);
                top = lighter(wd.accent, 0.5);
                bottom = wd.base;
                break;
            case 4:
                prop = polygonPath(QPointF(foot.x(), foot.y() - size * 0.3), size * 0.42, 3, -90);
                // Uniting the two shapes gives one path, so the shadow and the outline follow the
                // combined silhouette instead of crossing inside it.
                prop = prop.united(emblemPath(4, foot - QPointF(0, size * 0.75), size * 0.14));
                top = QColor(255, 230, 160);
                bottom = QColor(170, 110, 40);
                break;
            case 5:
                prop = polygonPath(QPointF(foot.x(), foot.y() - size * 0.4), size * 0.5, 3, -90);
                top = QColor(250, 255, 255);
                bottom = QColor(90, 150, 210);
                break;
            case 6:
                prop = polygonPath(QPointF(foot.x(), foot.y() - size * 0.35), size * 0.45, 3, -90);
                // Subtracting side times the offset shifts the crystal towards the middle of the
                // picture on both flanks.
                prop = prop.united(
                    emblemPath(6, foot - QPointF(side * size * 0.3, size * 0.2), size * 0.22));
                top = QColor(170, 150, 130);
                bottom = QColor(60, 50, 44);
                break;
            case 7:
                prop = emblemPath(7, foot - QPointF(0, size * 0.3), size * 0.35);
                top = QColor(190, 190, 205);
                bottom = QColor(50, 50, 60);
                break;
            default:
                prop = emblemPath(8, foot - QPointF(0, size * 0.45), size * 0.45);
                top = QColor(255, 230, 120);
                bottom = QColor(220, 50, 10);
                break;
            }
            dropShadow(p, prop, QPointF(2, 3), 4, QColor(0, 0, 0, 150));
            // The gradient runs diagonally from the upper left to the foot's lower right and is
            // sized to the prop, so all props seem lit from the same side.
            QLinearGradient g(foot.x() - size * 0.5, foot.y() - size, foot.x() + size * 0.5,
                              foot.y());
            g.setColorAt(0, top);
            g.setColorAt(1, bottom);
            p.fillPath(prop, g);
            p.setPen(QPen(darker(bottom, 0.5), 1.2));
            p.setBrush(Qt::NoBrush);
            p.drawPath(prop);
        }
    }
    // corner ornaments make each corner piece tell where it belongs
    for (int i = 0; i < 4; ++i) {
        // The remainder of i picks left or right and the quotient top or bottom: 0 is top left, 1
        // top right, 2 bottom left, 3 bottom right. The inset of 34 keeps the centres well inside
        // the frame.
        const QPointF c(i % 2 ? W - 34 : 34, i / 2 ? H - 34 : 34);
        drawEmblem(p, w, c, 18);
    }
    // coloured keepsakes along the foreground, a different colour in every column
    for (int col = 0; col < 5; ++col) {
        const QPointF c(box.left() + W * (0.1 + 0.2 * col) + rng.range(-15, 15),
                        box.top() + H * rng.range(0.86, 0.93));
        QPainterPath m = emblemPath(w, c, 12 + rng.range(0, 6));
        QLinearGradient g(c.x(), c.y() - 18, c.x(), c.y() + 18);
        // Each column moves the hue on by 40 degrees. An accent hue of 300 gives 300, 340, 20, 60
        // and 100, so the five never share a colour.
        const QColor tint = QColor::fromHsv((wd.accent.hsvHue() + col * 40) % 360, 150, 240);
        g.setColorAt(0, lighter(tint, 0.4));
        g.setColorAt(1, darker(tint, 0.3));
        dropShadow(p, m, QPointF(1, 2), 3, QColor(0, 0, 0, 150));
        p.fillPath(m, g);
    }
    // a gentle drift of hue from left to right and top to bottom
    QLinearGradient across(0, 0, W, H);
    across.setColorAt(0,
                      withAlpha(QColor::fromHsv((wd.accent.hsvHue() + 300) % 360, 160, 255), 34));
    across.setColorAt(0.5, QColor(0, 0, 0, 0));
    across.setColorAt(1, withAlpha(QColor::fromHsv((wd.accent.hsvHue() + 60) % 360, 160, 255), 34));
    p.fillRect(box, across);
    // painted frame around the whole picture
    p.setPen(QPen(metalBrush(box, QColor(180, 130, 60)), 8));
    p.setBrush(Qt::NoBrush);
    p.drawRect(box.adjusted(4, 4, -4, -4));
    p.setPen(QPen(QColor(60, 30, 10), 1.5));
    p.drawRect(box.adjusted(8, 8, -8, -8));
    // The painter has to let go of the image before the next two calls work on it, since a QImage
    // can have only one active painter. Both passes come last, so they cover the frame too.
    p.end();
    vignette(img, 0.35);
    // The grain seed comes from a text such as scene3, which gives each world its own pattern.
    addGrain(img, stableHash(QStringLiteral("scene%1").arg(w)), 0.06);
    return img;
}

} // namespace imagegen
