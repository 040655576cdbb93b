/*
 * Paints the small pictures of the game, such as chests, medals, bonus symbols, switches and
 * flags, each on a canvas of its own. paintProp is the entry: it matches the name against known
 * words and prefixes and hands over to one painter. Several painters read a state from a trailing
 * underscore, but its meaning differs between them: lit, chosen, switched off or not hovered.
 * Shapes are laid down from back to front, with clips saved and restored around single steps.
 * Where grain or a glow is added, it comes after the painter has ended, because it is applied to
 * the finished image.
 */
#include "Families.h"
#include "Paint.h"
#include "Worlds.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace imagegen {

namespace {

// Coins are painted in loop order, so later ones lie over earlier ones. rng is taken by reference
// and moves on with each coin, so anything the caller draws from it afterwards depends on this
// count.
void coinPile(QPainter& p, QPointF c, double w, Rng& rng) {
    for (int i = 0; i < 22; ++i) {
        // The last nine coins, i from 13 to 21, are lifted by 0.06 w. With w = 100 they land
        // between 18 above and 2 below the centre, where the first thirteen reach from 12 above to
        // 8 below, which heaps the pile up.
        const QPointF at(c.x() + rng.range(-w * 0.45, w * 0.45),
                         c.y() + rng.range(-w * 0.12, w * 0.08) - (i > 12 ? w * 0.06 : 0));
        const double r = w * 0.07;
        QRadialGradient g(at - QPointF(r * 0.3, r * 0.4), r * 1.4);
        g.setColorAt(0, QColor(255, 250, 200));
        g.setColorAt(0.5, QColor(245, 190, 50));
        g.setColorAt(1, QColor(150, 90, 10));
        p.setPen(QPen(QColor(120, 70, 10), 0.8));
        p.setBrush(g);
        // The height is 0.62 of the width, so the coins look as if seen at a slant.
        p.drawEllipse(at, r, r * 0.62);
    }
}

// The name carries both variant and state: chest2_ is kind 2 with state 1, chest2__ the same chest
// open. The hash of the full name sets the texture numbers, so the states of one chest do not
// share them.
QImage chest(const QString& name, QSize size) {
    const int state = int(name.count(QLatin1Char('_'))); // 0 closed, 1 lit, 2 open
    // The character right after the word chest. Anything that is not a digit yields 0, which gets
    // the same colours as kind 3.
    const int kind = name.mid(5, 1).toInt();
    QImage img = newCanvas(size);
    QPainter p(&img);
    setHints(p);
    const double W = size.width(), H = size.height();
    const QColor wood = kind == 1   ? QColor(130, 78, 40)
                        : kind == 2 ? QColor(100, 60, 70)
                                    : QColor(90, 90, 60);
    const QColor band = kind == 2 ? QColor(200, 200, 210) : QColor(210, 160, 60);
    const QRectF body(W * 0.08, H * 0.46, W * 0.84, H * 0.46);
    Rng rng(stableHash(name));
    QPainterPath shadow;
    shadow.addEllipse(QRectF(W * 0.05, H * 0.84, W * 0.9, H * 0.14));
    p.fillPath(shadow, QColor(0, 0, 0, 90));
    // The open lid and the treasure are painted before the front, which then hides their lower
    // parts. A closed lid has to come after the front because it overlaps it.
    if (state == 2) {
        // open lid behind, treasure glowing inside
        QPainterPath lid;
        lid.moveTo(body.left() + W * 0.02, body.top());
        lid.lineTo(body.left() + W * 0.06, H * 0.12);
        lid.quadTo(W * 0.5, H * 0.02, body.right() - W * 0.06, H * 0.12);
        lid.lineTo(body.right() - W * 0.02, body.top());
        lid.closeSubpath();
        // The offsets 1, 2 and 3 on the hash give the open lid, the front and the closed lid
        // different numbers for the wood texture.
        fillWood(p, lid, stableHash(name) + 1, darker(wood, 0.25));
        p.setPen(QPen(darker(wood, 0.6), 1.5));
        p.drawPath(lid);
        QPainterPath inside;
        inside.addRect(QRectF(body.left() + W * 0.04, body.top() - H * 0.05,
                              body.width() - W * 0.08, H * 0.12));
        p.fillPath(inside, QColor(40, 20, 10));
        QRadialGradient glow(QPointF(W / 2, body.top()), W * 0.5);
        glow.setColorAt(0, QColor(255, 240, 160, 230));
        glow.setColorAt(1, QColor(255, 200, 80, 0));
        // The glow is cut off at 0.1 H below the body's top edge. The front covers that lower
        // strip, so the straight cut is not visible.
        p.fillRect(QRectF(0, 0, W, body.top() + H * 0.1), glow);
        // The pile is centred just below the body's upper edge, so the front hides the lowest
        // coins and the rest seem to lie inside.
        coinPile(p, QPointF(W / 2, body.top() + H * 0.02), body.width(), rng);
        p.fillPath(starPath(QPointF(W * 0.62, body.top() - H * 0.12), W * 0.05, W * 0.015, 4),
                   QColor(255, 255, 230));
    }
    QPainterPath front;
    front.addRoundedRect(body, 6, 6);
    dropShadow(p, front, QPointF(2, 4), 5, QColor(0, 0, 0, 150));
    fillWood(p, front, stableHash(name) + 2, wood);
    if (state != 2) {
        QPainterPath lid;
        // The lid runs from 0.16 H to 0.50 H, while the body starts at 0.46 H. The metal rim
        // painted later covers 0.46 to 0.51 H and so hides the joint.
        const QRectF lr(body.left() - W * 0.02, H * 0.16, body.width() + W * 0.04,
                        body.top() - H * 0.16 + H * 0.04);
        lid.moveTo(lr.left(), lr.bottom());
        lid.lineTo(lr.left(), lr.top() + lr.height() * 0.45);
        lid.cubicTo(lr.left(), lr.top() - lr.height() * 0.1, lr.right(),
                    lr.top() - lr.height() * 0.1, lr.right(), lr.top() + lr.height() * 0.45);
        lid.lineTo(lr.right(), lr.bottom());
        lid.closeSubpath();
        fillWood(p, lid, stableHash(name) + 3, lighter(wood, 0.08));
        QLinearGradient sheen(lr.topLeft(), lr.bottomLeft());
        sheen.setColorAt(0, QColor(255, 240, 200, 80));
        sheen.setColorAt(1, QColor(0, 0, 0, 60));
        p.fillPath(lid, sheen);
        p.setPen(QPen(darker(wood, 0.6), 1.5));
        p.drawPath(lid);
        // bands over the lid
        for (double x : {0.22, 0.78}) {
            // The band starts as a plain rectangle as high as the lid; the clip to the lid gives
            // it the curved upper end. The same x values are used on the body so that the bands
            // line up.
            QRectF b(W * x - W * 0.045, lr.top() + 2, W * 0.09, lr.height());
            p.save();
            p.setClipPath(lid);
            p.fillRect(b, metalBrush(b, band, false));
            p.restore();
        }
    }
    p.setPen(QPen(darker(wood, 0.6), 1.5));
    // The earlier steps may have left a brush, and drawPath would then fill the front again over
    // the wood.
    p.setBrush(Qt::NoBrush);
    p.drawPath(front);
    for (double x : {0.22, 0.78}) {
        const QRectF b(W * x - W * 0.045, body.top(), W * 0.09, body.height());
        p.fillRect(b, metalBrush(b, band, false));
    }
    const QRectF rim(body.left(), body.top(), body.width(), H * 0.05);
    p.fillRect(rim, metalBrush(rim, band));
    // lock plate
    const QRectF lock(W * 0.5 - W * 0.08, body.top() + H * 0.02, W * 0.16, H * 0.17);
    QPainterPath lp;
    lp.addRoundedRect(lock, 4, 4);
    p.fillPath(lp, metalBrush(lock, band));
    p.setPen(QPen(QColor(60, 30, 0), 1));
    p.drawPath(lp);
    p.setBrush(QColor(30, 15, 0));
    // Keyhole and rivets have fixed pixel sizes while their positions scale, so at a very
    // different image size they look too large or too small.
    p.drawEllipse(QPointF(lock.center().x(), lock.center().y() - 2), 3, 3);
    p.drawRect(QRectF(lock.center().x() - 1.2, lock.center().y(), 2.4, 6));
    // rivets
    p.setPen(Qt::NoPen);
    // The x values flank the bands, which span 0.175 to 0.265 W and 0.735 to 0.825 W, so the
    // rivets sit in the bare wood beside them.
    for (double x : {0.13, 0.32, 0.68, 0.87})
        for (double y : {0.55, 0.85}) {
            QRadialGradient rv(QPointF(W * x - 1, H * y - 1), 3);
            rv.setColorAt(0, QColor(255, 245, 210));
            rv.setColorAt(1, darker(band, 0.4));
            p.setBrush(rv);
            p.drawEllipse(QPointF(W * x, H * y), 2.4, 2.4);
        }
    // The painter lets go of the image before grain and glow are applied. Grain comes first, so
    // the glow around the chest stays smooth.
    p.end();
    addGrain(img, stableHash(name), 0.05);
    if (state == 1)
        outerGlow(img, QColor(255, 220, 120), 8, 1.8);
    if (state == 2)
        outerGlow(img, QColor(255, 230, 150), 5, 0.8);
    return img;
}

// kind is the part of the name after aw_. Apart from none, gold and silver, any text gives the
// third medal with the green ribbon, so a misspelt kind raises no error.
QImage medal(const QString& kind, QSize size) {
    QImage img = newCanvas(size);
    QPainter p(&img);
    setHints(p);
    const double W = size.width();
    const QPointF c(W / 2, size.height() * 0.58);
    const double R = W * 0.3;
    // An award not yet won shows as a dashed ring with a faint star, at the same centre and radius
    // as the real disc, so the two can be swapped in place.
    if (kind == QLatin1String("none")) {
        QPainterPath ring;
        ring.addEllipse(c, R, R);
        p.setPen(QPen(QColor(120, 80, 50, 150), 3, Qt::DashLine));
        p.setBrush(QColor(0, 0, 0, 40));
        p.drawPath(ring);
        p.fillPath(starPath(c, R * 0.55, R * 0.25, 5), QColor(120, 80, 50, 110));
        return img;
    }
    const QColor metal = kind == QLatin1String("gold")     ? QColor(245, 190, 40)
                         : kind == QLatin1String("silver") ? QColor(205, 210, 222)
                                                           : QColor(205, 120, 60);
    const QColor ribbon = kind == QLatin1String("gold")     ? QColor(180, 20, 30)
                          : kind == QLatin1String("silver") ? QColor(30, 70, 170)
                                                            : QColor(40, 120, 60);
    // side mirrors the tail. Its lower inner corner lies 0.04 W beyond the centre line, so the two
    // tails cross there, and the disc painted next covers the crossing.
    for (int side : {-1, 1}) {
        QPainterPath tail;
        tail.moveTo(W / 2 + side * W * 0.05, c.y() - R);
        tail.lineTo(W / 2 + side * W * 0.3, W * 0.02);
        tail.lineTo(W / 2 + side * W * 0.14, W * 0.02);
        tail.lineTo(W / 2 - side * W * 0.04, c.y() - R);
        tail.closeSubpath();
        // The gradient runs across the tail's own bounding box, dark at both edges and light in
        // the middle, which makes flat ribbon look curved.
        QLinearGradient g(tail.boundingRect().topLeft(), tail.boundingRect().topRight());
        g.setColorAt(0, darker(ribbon, 0.3));
        g.setColorAt(0.5, lighter(ribbon, 0.2));
        g.setColorAt(1, darker(ribbon, 0.3));
        p.fillPath(tail, g);
    }
    // A star of 24 points whose inner radius is nearly as large as the outer, 0.98 R against 1.12
    // R, comes out as a disc with a notched rim.
    QPainterPath disc = starPath(c, R * 1.12, R * 0.98, 24);
    dropShadow(p, disc, QPointF(2, 3), 4, QColor(0, 0, 0, 170));
    QRadialGradient g(c - QPointF(R * 0.35, R * 0.4), R * 1.5);
    g.setColorAt(0, lighter(metal, 0.7));
    g.setColorAt(0.5, metal);
    g.setColorAt(1, darker(metal, 0.5));
    p.fillPath(disc, g);
    QPainterPath inner;
    inner.addEllipse(c, R * 0.72, R * 0.72);
    p.setPen(QPen(darker(metal, 0.45), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(disc);
    p.drawPath(inner);
    const QPainterPath star = starPath(c, R * 0.55, R * 0.24, 5);
    // The dark copy, shifted down and to the right, must come first. The bright star then covers
    // all but a thin edge of it and seems raised.
    p.fillPath(star.translated(1, 1.5), withAlpha(darker(metal, 0.6), 160));
    p.fillPath(star, lighter(metal, 0.4));
    p.end();
    outerGlow(img, withAlpha(lighter(metal, 0.3), 180), 4, 0.8);
    return img;
}

// The shield is painted as a metal outline with a smaller copy of the same path as the field, so
// the two stay in step when the curve is changed.
QImage heraldicShield(QSize size) {
    QImage img = newCanvas(size);
    QPainter p(&img);
    setHints(p);
    const double W = size.width(), H = size.height();
    QPainterPath s;
    s.moveTo(W * 0.14, H * 0.12);
    s.quadTo(W * 0.5, H * 0.02, W * 0.86, H * 0.12);
    s.lineTo(W * 0.86, H * 0.48);
    s.cubicTo(W * 0.86, H * 0.75, W * 0.62, H * 0.9, W * 0.5, H * 0.97);
    s.cubicTo(W * 0.38, H * 0.9, W * 0.14, H * 0.75, W * 0.14, H * 0.48);
    s.closeSubpath();
    dropShadow(p, s, QPointF(4, 6), 8, QColor(0, 0, 0, 170));
    p.fillPath(s, metalBrush(s.boundingRect(), QColor(200, 150, 60), false));
    // Qt applies such a chain to points from the last call to the first: move the centre to the
    // origin, scale to 86%, move back. The extra 3 is added before scaling, so the field ends up
    // 2.58 pixels lower.
    QTransform t =
        QTransform::fromTranslate(W / 2, H / 2).scale(0.86, 0.86).translate(-W / 2, -H / 2 + 3);
    const QPainterPath field = t.map(s);
    QLinearGradient g(0, 0, 0, H);
    g.setColorAt(0, QColor(170, 30, 30));
    g.setColorAt(1, QColor(90, 10, 15));
    p.fillPath(field, g);
    // quartered with the colours of the worlds
    p.save();
    p.setClipPath(field);
    // Eight wedges of 45 degrees fill the circle. Qt counts angles anticlockwise from three
    // o'clock, so world 1 gets the wedge just above the right-hand horizontal.
    for (int i = 0; i < 8; ++i) {
        const double a0 = i * 45.0;
        QPainterPath wedge;
        wedge.moveTo(W / 2, H * 0.48);
        // The radius is the full width, far more than the field needs sideways, so the round outer
        // edge lies beyond the clip and only straight divisions show.
        wedge.arcTo(QRectF(W / 2 - W, H * 0.48 - W, W * 2, W * 2), a0, 45);
        wedge.closeSubpath();
        // At alpha 120 the world colours are tints, and the red gradient below still darkens them
        // towards the foot.
        p.fillPath(wedge, withAlpha(world(i + 1).base, 120));
    }
    // The clip to the field ends before emblem and outlines, since the outer shield line lies
    // outside the field.
    p.restore();
    drawEmblem(p, 8, QPointF(W / 2, H * 0.47), W * 0.2);
    p.setPen(QPen(QColor(70, 40, 10), 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(s);
    p.drawPath(field);
    p.end();
    addGrain(img, 262, 0.05);
    return img;
}

// All four symbols share the halo and the radius R, so they look equally large side by side. The
// last branch takes every name that is not coin, hint or time.
QImage bonus(const QString& name, QSize size) {
    QImage img = newCanvas(size);
    QPainter p(&img);
    setHints(p);
    const QPointF c(size.width() / 2.0, size.height() / 2.0);
    const double R = size.width() * 0.4;
    QColor tone = QColor(245, 190, 40);
    // The halo is even up to 0.75 R and fades out at 1.25 R, which is half the image width, so it
    // ends at the side edges. At R, where the symbols end, half its strength is left: alpha 80 of
    // 160.
    QRadialGradient halo(c, R * 1.25);
    halo.setColorAt(0.6, QColor(255, 250, 200, 160));
    halo.setColorAt(1, QColor(255, 250, 200, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(c, R * 1.25, R * 1.25);
    if (name == QLatin1String("coin")) {
        QPainterPath d;
        d.addEllipse(c, R, R);
        p.fillPath(d, metalBrush(d.boundingRect(), tone));
        p.setPen(QPen(QColor(140, 80, 10), 2));
        // The brush still holds the halo gradient and would be painted over the metal by the next
        // ellipse.
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, R * 0.78, R * 0.78);
        p.drawPath(d);
        drawEmblem(p, 4, c, R * 0.5);
    } else if (name == QLatin1String("hint")) {
        // a lantern-bright gem
        const QPainterPath gem = polygonPath(c, R, 6, -90);
        QLinearGradient g(c.x() - R, c.y() - R, c.x() + R, c.y() + R);
        g.setColorAt(0, QColor(200, 250, 255));
        g.setColorAt(0.5, QColor(60, 180, 240));
        g.setColorAt(1, QColor(20, 60, 150));
        p.fillPath(gem, g);
        p.setPen(QPen(QColor(10, 40, 90), 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawPath(gem);
        // The y value is the text baseline and not the middle of the sign, so it is set below the
        // centre to make the question mark look centred.
        p.fillPath(centredText(gameFont(R * 1.4), QStringLiteral("?"), c.x(), c.y() + R * 0.48),
                   QColor(255, 255, 240));
    } else if (name == QLatin1String("time")) {
        QPainterPath face;
        face.addEllipse(c, R, R);
        p.fillPath(face, metalBrush(face.boundingRect(), QColor(190, 200, 215)));
        p.setBrush(QColor(250, 245, 225));
        p.setPen(QPen(QColor(60, 60, 70), 1.5));
        p.drawEllipse(c, R * 0.8, R * 0.8);
        for (int i = 0; i < 12; ++i) {
            // Twelve steps of 30 degrees. The marks run from 0.66 to 0.76 R and so stay inside the
            // pale face, which ends at 0.8 R.
            const double a = i * M_PI / 6;
            p.drawLine(c + QPointF(std::cos(a) * R * 0.66, std::sin(a) * R * 0.66),
                       c + QPointF(std::cos(a) * R * 0.76, std::sin(a) * R * 0.76));
        }
        p.setPen(QPen(QColor(150, 20, 20), 2.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c, c + QPointF(0, -R * 0.6));
        p.drawLine(c, c + QPointF(R * 0.4, R * 0.1));
        const QFont f = gameFont(R * 0.7);
        const QPointF plus(c.x() + R * 0.6, c.y() + R * 0.55);
        // Half the difference of ascent and descent, added to the middle, gives the baseline. With
        // ascent 20 and descent 6 it is 7 lower, and the line of text then reaches 13 up and 13
        // down.
        p.fillPath(centredText(f, QStringLiteral("+"), plus.x(),
                               plus.y() + (fontAscent(f) - fontDescent(f)) / 2),
                   QColor(20, 110, 20));
    } else { // multi
        const QPainterPath star = starPath(c, R, R * 0.5, 5);
        QLinearGradient g(c.x(), c.y() - R, c.x(), c.y() + R);
        g.setColorAt(0, QColor(255, 160, 240));
        g.setColorAt(1, QColor(150, 30, 170));
        p.fillPath(star, g);
        p.setPen(QPen(QColor(70, 10, 80), 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawPath(star);
        const QPainterPath x =
            centredText(gameFont(R * 0.8), QStringLiteral("x2"), c.x(), c.y() + R * 0.3);
        p.fillPath(x, QColor(255, 255, 240));
        p.setPen(QPen(QColor(70, 10, 80), 0.8));
        p.drawPath(x);
    }
    p.end();
    return img;
}

// The first letter tells the kind: shint is a full flask and ghint an empty one.
QImage hintSlot(const QString& name, QSize size) {
    // a potion flask: clear empty glass when spent, full of glowing blue when ready
    const bool ready = name.startsWith(QLatin1String("shint"));
    // Here the trailing underscore marks the normal look and its absence the hovered one, the
    // reverse of the lit and chosen pictures elsewhere.
    const bool hover = !name.endsWith(QLatin1Char('_'));
    QImage img = newCanvas(size);
    QPainter p(&img);
    setHints(p);
    const double W = size.width(), H = size.height();
    // Taking the smaller of the two limits keeps the bulb inside narrow as well as low images.
    const double R = std::min(W * 0.38, H * 0.3);
    const QPointF bulb(W / 2, H - R - 3);
    QPainterPath flask;
    flask.addEllipse(bulb, R, R);
    // The neck reaches down to the middle of the bulb, so both shapes overlap well before they are
    // joined into one outline without a seam.
    flask.addRoundedRect(QRectF(W / 2 - R * 0.36, H * 0.12, R * 0.72, bulb.y() - H * 0.12), 2, 2);
    flask = joined(flask);
    dropShadow(p, flask, QPointF(1, 2), 2, QColor(0, 0, 0, 120));
    p.fillPath(flask, QColor(235, 245, 250, ready ? 110 : (hover ? 120 : 80)));
    if (ready) {
        const QColor liquid = hover ? QColor(130, 230, 255) : QColor(60, 170, 240);
        QPainterPath level;
        // The rectangle is everything below the liquid's surface, 0.55 R above the bulb's centre.
        // It may overshoot the image, because the intersection with the flask cuts it to the
        // glass.
        level.addRect(QRectF(0, bulb.y() - R * 0.55, W, H));
        QRadialGradient g(bulb - QPointF(R * 0.3, R * 0.2), R * 1.3);
        g.setColorAt(0, lighter(liquid, 0.55));
        g.setColorAt(1, darker(liquid, 0.35));
        p.fillPath(flask.intersected(level), g);
    } else { // a last drop on the bottom tells an empty flask from a missing one
        QPainterPath drop;
        drop.addEllipse(QRectF(bulb.x() - R * 0.5, bulb.y() + R * 0.6, R, R * 0.3));
        p.fillPath(drop.intersected(flask), QColor(90, 140, 170, 140));
    }
    p.setPen(QPen(ready ? QColor(20, 50, 80) : QColor(70, 60, 50), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(flask);
    // cork and a glint on the glass
    p.fillRect(QRectF(W / 2 - R * 0.46, H * 0.04, R * 0.92, H * 0.1), QColor(140, 90, 45));
    p.setPen(QPen(QColor(255, 255, 255, 190), 1.6, Qt::SolidLine, Qt::RoundCap));
    // drawArc counts in sixteenths of a degree: the glint starts at 110 degrees and sweeps 50,
    // which puts it on the upper left of the bulb.
    p.drawArc(QRectF(bulb.x() - R * 0.7, bulb.y() - R * 0.7, R * 1.4, R * 1.4), 110 * 16, 50 * 16);
    p.end();
    if (ready)
        outerGlow(img, withAlpha(QColor(90, 200, 255), 200), 3, hover ? 1.8 : 0.9);
    return img;
}

// A trailing underscore means the option is off: grey metal, grey face, dull symbol and a red
// stroke. The rest of the name picks the symbol and has to match exactly, otherwise the hourglass
// is drawn.
QImage switchIcon(const QString& name, QSize size) {
    const bool off = name.endsWith(QLatin1Char('_'));
    const QString base = off ? name.chopped(1) : name;
    QImage img = newCanvas(size);
    QPainter p(&img);
    setHints(p);
    const QPointF c(size.width() / 2.0, size.height() / 2.0);
    // The margin of 2 pixels leaves room for the shadow around the disc.
    const double R = size.width() / 2.0 - 2;
    QPainterPath disc;
    disc.addEllipse(c, R, R);
    dropShadow(p, disc, QPointF(0.5, 1.5), 2, QColor(0, 0, 0, 150));
    p.fillPath(disc,
               metalBrush(disc.boundingRect(), off ? QColor(150, 140, 130) : QColor(230, 180, 70)));
    QPainterPath face;
    face.addEllipse(c, R * 0.8, R * 0.8);
    QRadialGradient g(c - QPointF(R * 0.3, R * 0.3), R);
    g.setColorAt(0, off ? QColor(120, 110, 105) : QColor(60, 160, 60));
    g.setColorAt(1, off ? QColor(60, 55, 50) : QColor(20, 80, 20));
    p.fillPath(face, g);
    const QColor ink = off ? QColor(180, 170, 160) : QColor(255, 245, 210);
    // This pen and the empty brush are the starting point for all four symbols. A branch that
    // needs filled shapes sets its own brush or uses fillPath.
    p.setPen(QPen(ink, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    if (base == QLatin1String("sound")) { // a music note
        p.setBrush(ink);
        p.drawEllipse(c + QPointF(-R * 0.25, R * 0.32), R * 0.17, R * 0.13);
        p.drawEllipse(c + QPointF(R * 0.3, R * 0.22), R * 0.17, R * 0.13);
        // The stems start near the right edge of each note head, and the last line joins their
        // tops as a beam.
        p.drawLine(c + QPointF(-R * 0.1, R * 0.3), c + QPointF(-R * 0.1, -R * 0.4));
        p.drawLine(c + QPointF(R * 0.45, R * 0.2), c + QPointF(R * 0.45, -R * 0.5));
        p.drawLine(c + QPointF(-R * 0.1, -R * 0.4), c + QPointF(R * 0.45, -R * 0.5));
    } else if (base == QLatin1String("effect")) { // a speaker with waves
        QPainterPath spk;
        spk.moveTo(c + QPointF(-R * 0.5, -R * 0.15));
        spk.lineTo(c + QPointF(-R * 0.25, -R * 0.15));
        spk.lineTo(c + QPointF(0, -R * 0.4));
        spk.lineTo(c + QPointF(0, R * 0.4));
        spk.lineTo(c + QPointF(-R * 0.25, R * 0.15));
        spk.lineTo(c + QPointF(-R * 0.5, R * 0.15));
        spk.closeSubpath();
        p.fillPath(spk, ink);
        // Both arcs run from 50 degrees below to 50 above the horizontal on the right-hand side.
        // They reach 0.3 R and 0.5 R from the centre, one wave outside the other.
        p.drawArc(QRectF(c.x() - R * 0.2, c.y() - R * 0.3, R * 0.5, R * 0.6), -50 * 16, 100 * 16);
        p.drawArc(QRectF(c.x() - R * 0.35, c.y() - R * 0.5, R * 0.85, R * 1.0), -50 * 16, 100 * 16);
    } else if (base == QLatin1String("mistakes")) { // a magnifying glass
        const QPointF lens = c + QPointF(-R * 0.15, -R * 0.15);
        const double r = R * 0.32;
        p.drawEllipse(lens, r, r);
        // A glint on the glass, so it reads as a lens and not as a letter.
        p.setPen(QPen(ink, 1.2, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(QRectF(lens.x() - r * 0.6, lens.y() - r * 0.6, r * 1.2, r * 1.2), 100 * 16,
                  70 * 16);
        p.setPen(QPen(ink, 3.4, Qt::SolidLine, Qt::RoundCap));
        // The handle starts just outside the rim, at 0.75 r in both directions, so it does not run
        // into the glass.
        p.drawLine(lens + QPointF(r * 0.75, r * 0.75), c + QPointF(R * 0.5, R * 0.5));
    } else { // timed: an hourglass
        QPainterPath h;
        h.moveTo(c + QPointF(-R * 0.35, -R * 0.45));
        h.lineTo(c + QPointF(R * 0.35, -R * 0.45));
        h.lineTo(c + QPointF(R * 0.05, 0));
        h.lineTo(c + QPointF(R * 0.35, R * 0.45));
        h.lineTo(c + QPointF(-R * 0.35, R * 0.45));
        h.lineTo(c + QPointF(-R * 0.05, 0));
        h.closeSubpath();
        p.drawPath(h);
        QPainterPath sand;
        // The sand stays within the lower half: its base is at 0.42 R, just above the glass bottom
        // at 0.45 R.
        sand.moveTo(c + QPointF(-R * 0.2, R * 0.42));
        sand.lineTo(c + QPointF(0, R * 0.18));
        sand.lineTo(c + QPointF(R * 0.2, R * 0.42));
        sand.closeSubpath();
        p.fillPath(sand, ink);
    }
    // The stroke comes last so that it lies over whichever symbol was drawn.
    if (off) { // struck through
        p.setPen(QPen(QColor(190, 30, 20), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c + QPointF(-R * 0.6, R * 0.6), c + QPointF(R * 0.6, -R * 0.6));
    }
    return img;
}

QImage genderIcon(const QString& name, QSize size) {
    const bool chosen = name.endsWith(QLatin1Char('_'));
    // A name beginning with female does not begin with male, so this single test tells the two
    // apart.
    const bool male = name.startsWith(QLatin1String("male"));
    QImage img = newCanvas(size);
    QPainter p(&img);
    setHints(p);
    const QPointF c(size.width() / 2.0, size.height() / 2.0);
    // The margin is 5 pixels, wider than on the switches, because the chosen picture gets a glow
    // outside the disc.
    const double R = size.width() / 2.0 - 5;
    QPainterPath disc;
    disc.addEllipse(c, R, R);
    dropShadow(p, disc, QPointF(1, 2), 3, QColor(0, 0, 0, 150));
    p.fillPath(disc, metalBrush(disc.boundingRect(),
                                chosen ? QColor(250, 200, 80) : QColor(170, 150, 120)));
    QPainterPath face;
    face.addEllipse(c, R * 0.82, R * 0.82);
    QRadialGradient g(c - QPointF(R * 0.3, R * 0.3), R);
    const QColor tone = male ? QColor(60, 100, 190) : QColor(190, 60, 120);
    // An unchosen picture keeps its hue but is mixed with a grey-brown, so blue and pink can still
    // be told apart when dimmed.
    g.setColorAt(0, chosen ? lighter(tone, 0.3) : mix(tone, QColor(120, 110, 100), 0.6));
    g.setColorAt(1, darker(chosen ? tone : mix(tone, QColor(80, 70, 60), 0.6), 0.4));
    p.fillPath(face, g);
    // a small silhouette: helmeted knight or crowned lady
    const QColor ink = chosen ? QColor(255, 245, 215) : QColor(210, 200, 185);
    // Head, shoulders and headgear are collected in one path. The plume and the crown overlap the
    // head, so the path goes through joined before it is filled; otherwise the overlap would be
    // left out under the odd-even rule.
    QPainterPath fig;
    fig.addEllipse(c + QPointF(0, -R * 0.22), R * 0.22, R * 0.24);
    fig.moveTo(c + QPointF(-R * 0.45, R * 0.62));
    fig.cubicTo(c + QPointF(-R * 0.45, R * 0.05), c + QPointF(R * 0.45, R * 0.05),
                c + QPointF(R * 0.45, R * 0.62));
    fig.closeSubpath();
    if (male)
        fig.addRect(QRectF(c.x() - R * 0.04, c.y() - R * 0.62, R * 0.08, R * 0.2));
    else
        fig.addPath(starPath(c + QPointF(0, -R * 0.5), R * 0.16, R * 0.07, 3));
    p.fillPath(joined(fig), ink);
    p.setPen(QPen(QColor(60, 30, 5), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(disc);
    p.end();
    if (chosen)
        outerGlow(img, QColor(255, 220, 120), 4, 1.5);
    return img;
}

// A trailing underscore only changes the border to a wider gold line. The remaining code picks the
// flag, and anything but FR or NL gets the British one.
QImage flag(const QString& name, QSize size) {
    const bool lit = name.endsWith(QLatin1Char('_'));
    const QString code = lit ? name.chopped(1) : name;
    QImage img = newCanvas(size);
    QPainter p(&img);
    setHints(p);
    // The inset of 1.5 keeps the border, up to 2 pixels wide and centred on the edge, within the
    // image.
    const QRectF r = QRectF(bounds(img)).adjusted(1.5, 1.5, -1.5, -1.5);
    p.save();
    QPainterPath cloth;
    cloth.addRoundedRect(r, 2, 2);
    p.setClipPath(cloth);
    if (code == QLatin1String("FR")) {
        p.fillRect(QRectF(r.left(), r.top(), r.width() / 3, r.height()), QColor(0, 50, 150));
        p.fillRect(QRectF(r.left() + r.width() / 3, r.top(), r.width() / 3, r.height()),
                   QColor(250, 250, 250));
        // The last stripe is a pixel wider so that rounding of the thirds leaves no gap at the
        // edge. The clip to the cloth trims the surplus.
        p.fillRect(QRectF(r.left() + 2 * r.width() / 3, r.top(), r.width() / 3 + 1, r.height()),
                   QColor(210, 30, 40));
    } else if (code == QLatin1String("NL")) {
        p.fillRect(QRectF(r.left(), r.top(), r.width(), r.height() / 3), QColor(175, 28, 40));
        p.fillRect(QRectF(r.left(), r.top() + r.height() / 3, r.width(), r.height() / 3),
                   QColor(250, 250, 250));
        p.fillRect(QRectF(r.left(), r.top() + 2 * r.height() / 3, r.width(), r.height() / 3 + 1),
                   QColor(30, 70, 150));
    } else {
        // The order builds the flag: white diagonals, thinner red ones on top, then the white
        // upright cross over both and the red cross last. Each red part leaves the white below it
        // visible as a border.
        p.fillRect(r, QColor(20, 40, 120));
        p.setPen(QPen(QColor(250, 250, 250), r.height() * 0.3));
        p.drawLine(r.topLeft(), r.bottomRight());
        p.drawLine(r.bottomLeft(), r.topRight());
        p.setPen(QPen(QColor(200, 20, 40), r.height() * 0.1));
        p.drawLine(r.topLeft(), r.bottomRight());
        p.drawLine(r.bottomLeft(), r.topRight());
        p.fillRect(
            QRectF(r.center().x() - r.height() * 0.22, r.top(), r.height() * 0.44, r.height()),
            QColor(250, 250, 250));
        p.fillRect(QRectF(r.left(), r.center().y() - r.height() * 0.2, r.width(), r.height() * 0.4),
                   QColor(250, 250, 250));
        p.fillRect(
            QRectF(r.center().x() - r.height() * 0.12, r.top(), r.height() * 0.24, r.height()),
            QColor(200, 20, 40));
        p.fillRect(
            QRectF(r.left(), r.center().y() - r.height() * 0.11, r.width(), r.height() * 0.22),
            QColor(200, 20, 40));
    }
    QLinearGradient wave(r.topLeft(), r.topRight());
    // Five stops alternate between faint white and faint black, at 0, 0.25, 0.5, 0.75 and 1, which
    // reads as folds in the cloth.
    for (int i = 0; i <= 4; ++i)
        wave.setColorAt(i / 4.0, i % 2 ? QColor(0, 0, 0, 50) : QColor(255, 255, 255, 50));
    p.fillRect(r, wave);
    p.restore();
    // The border is drawn once the clip is lifted, because the clip would cut off its outer half.
    p.setPen(QPen(lit ? QColor(250, 200, 80) : QColor(90, 60, 30), lit ? 2 : 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(cloth);
    return img;
}

// Lit and unlit share all shapes and differ in leather colours and the final glow, so the count
// fits on both without a change of position.
QImage bag(bool lit, QSize size) {
    QImage img = newCanvas(size);
    QPainter p(&img);
    setHints(p);
    const double W = size.width(), H = size.height();
    // a leather pouch on the upper half; the game writes the piece count below it
    QPainterPath pouch;
    pouch.moveTo(W * 0.32, H * 0.12);
    pouch.cubicTo(W * 0.04, H * 0.18, W * 0.02, H * 0.43, W * 0.16, H * 0.5);
    pouch.quadTo(W * 0.5, H * 0.57, W * 0.84, H * 0.5);
    pouch.cubicTo(W * 0.98, H * 0.43, W * 0.96, H * 0.18, W * 0.68, H * 0.12);
    pouch.closeSubpath();
    dropShadow(p, pouch, QPointF(2, 4), 5, QColor(0, 0, 0, 170));
    QRadialGradient g(QPointF(W * 0.4, H * 0.25), W * 0.7);
    g.setColorAt(0, lit ? QColor(200, 130, 70) : QColor(160, 100, 50));
    g.setColorAt(1, lit ? QColor(110, 60, 25) : QColor(80, 45, 20));
    p.fillPath(pouch, g);
    p.setPen(QPen(QColor(50, 25, 10), 1.5));
    p.drawPath(pouch);
    QPainterPath neck;
    neck.addRoundedRect(QRectF(W * 0.3, H * 0.07, W * 0.4, H * 0.07), 4, 4);
    p.fillPath(neck, QColor(120, 70, 35));
    p.setPen(QPen(QColor(220, 180, 90), 2));
    p.drawLine(QPointF(W * 0.28, H * 0.15), QPointF(W * 0.72, H * 0.15));
    // a puzzle piece peeping out
    QPainterPath piece;
    piece.addRect(QRectF(W * 0.42, H * 0.005, W * 0.2, W * 0.16));
    piece.addEllipse(QPointF(W * 0.52, H * 0.01), W * 0.05, W * 0.05);
    // Body and knob of the piece overlap, so both the fill and the outline use the joined path;
    // the outline would otherwise cross the piece where they meet.
    p.fillPath(joined(piece), QColor(90, 150, 210));
    p.setPen(QPen(QColor(20, 40, 80), 1));
    p.drawPath(joined(piece));
    // count plaque
    QPainterPath plate;
    // The plaque covers 0.52 to 0.72 H. Moving it means moving the place where the count is
    // written too.
    plate.addRoundedRect(QRectF(W * 0.06, H * 0.52, W * 0.88, H * 0.2), 6, 6); // under the count
    // dark, for the light lettering of the count
    QLinearGradient leather(0, H * 0.52, 0, H * 0.72);
    leather.setColorAt(0, lit ? QColor(110, 40, 30) : QColor(80, 30, 24));
    leather.setColorAt(1, lit ? QColor(60, 20, 14) : QColor(40, 14, 10));
    p.fillPath(plate, leather);
    // The pen is built from a brush, so the border itself shows the metal shading.
    p.setPen(QPen(metalBrush(plate.boundingRect(), QColor(220, 170, 70)), 1.8));
    p.drawPath(plate);
    p.end();
    // The number is fixed, so both states get the same one, unlike the chests, which use a hash of
    // the name.
    addGrain(img, 81, 0.05);
    if (lit)
        outerGlow(img, QColor(255, 220, 120), 5, 1.6);
    return img;
}

QImage voidCell(QSize size) {
    // This canvas starts out black, while most others here pass no fill colour.
    QImage img = newCanvas(size, Qt::black);
    QPainter p(&img);
    setHints(p);
    const QRectF r = bounds(img);
    QRadialGradient g(r.center(), r.width() * 0.7);
    g.setColorAt(0, QColor(40, 30, 30));
    g.setColorAt(1, QColor(8, 5, 5));
    p.fillRect(r, g);
    p.setPen(QPen(QColor(120, 90, 50, 120), 1));
    // A stroked rectangle comes out larger than its size by the pen width. Pulling the far sides
    // in by 4 and not 3 makes up for that one pixel.
    p.drawRect(r.adjusted(3, 3, -4, -4));
    return img;
}

// The flame is the emblem of world 8, the same shape that serves as hair on that world's portrait.
QImage appIcon(QSize size) {
    QImage img = newCanvas(size);
    QPainter p(&img);
    setHints(p);
    const QPointF c(size.width() / 2.0, size.height() / 2.0);
    QPainterPath disc;
    disc.addEllipse(c, size.width() / 2.0 - 0.5, size.height() / 2.0 - 0.5);
    QRadialGradient g(c, size.width() / 2.0);
    g.setColorAt(0, QColor(120, 20, 10));
    g.setColorAt(1, QColor(40, 5, 5));
    p.fillPath(disc, g);
    const QPainterPath f = emblemPath(8, c, size.width() * 0.38);
    // The gradient spans the full image height and not just the emblem, so the emblem shows its
    // middle range and not the two end colours.
    QLinearGradient fg(c.x(), 0, c.x(), size.height());
    fg.setColorAt(0, QColor(255, 240, 140));
    fg.setColorAt(1, QColor(255, 100, 20));
    p.fillPath(f, fg);
    p.setPen(QPen(QColor(230, 180, 70), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(disc);
    return img;
}

} // namespace

// The tests run from top to bottom and are case-sensitive, so a new name has to be checked against
// the prefixes above it. Those with startsWith accept any ending, which is how the state suffixes
// get through to the painters.
QImage paintProp(const QString& name, QSize size) {
    if (name.startsWith(QLatin1String("chest")))
        return chest(name, size);
    if (name.startsWith(QLatin1String("aw_")))
        return medal(name.mid(3), size);
    if (name == QLatin1String("shield"))
        return heraldicShield(size);
    // These are compared in full on purpose of the match: with a prefix test, timed would end up
    // here as time and never reach the switches below.
    if (name == QLatin1String("coin") || name == QLatin1String("hint") ||
        name == QLatin1String("time") || name == QLatin1String("multi"))
        return bonus(name, size);
    if (name.startsWith(QLatin1String("ghint")) || name.startsWith(QLatin1String("shint")))
        return hintSlot(name, size);
    if (name.startsWith(QLatin1String("timed")) || name.startsWith(QLatin1String("sound")) ||
        name.startsWith(QLatin1String("effect")) || name.startsWith(QLatin1String("mistakes")))
        return switchIcon(name, size);
    if (name.startsWith(QLatin1String("male")) || name.startsWith(QLatin1String("female")))
        return genderIcon(name, size);
    if (name.startsWith(QLatin1String("EN")) || name.startsWith(QLatin1String("FR")) ||
        name.startsWith(QLatin1String("NL")))
        return flag(name, size);
    if (name.startsWith(QLatin1String("bag")))
        return bag(name.endsWith(QLatin1Char('_')), size);
    if (name == QLatin1String("void"))
        return voidCell(size);
    // The underscore belongs to this name and is no state; app without it is not accepted.
    if (name == QLatin1String("app_"))
        return appIcon(size);
    if (name == QLatin1String("match"))
        return paintMatchCard(name, size);
    // An unknown name raises an error that includes the name, so a misspelt entry does not pass as
    // an empty picture.
    throw std::runtime_error("no icon painter for " + name.toStdString());
}

} // namespace imagegen
