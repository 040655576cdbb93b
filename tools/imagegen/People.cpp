/*
 * Paints the round character portraits and the achievement badges. A portrait goes through
 * roundFrame, which draws disc, shadow and metal ring and calls back into the caller for the scene
 * inside: a bird, or a landscape with a bust. Achievements up to 8 reuse the element badge, and
 * higher numbers get a pennant or disc with a symbol chosen by number. Both kinds of achievement
 * then share one fading step when not earned. Vector drawing comes first and the painter is ended
 * before grain, glow or fading touch the pixels.
 */
#include "Families.h"
#include "Paint.h"
#include "Portraits.h"
#include "Worlds.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>
#include <functional>

namespace imagegen {

namespace {

// The guide: a wise owl (bird0) or a cheeky robin (bird1).
void paintBird(QPainter& p, const QRectF& box, int kind) {
    // Every measure, heights included, is a fraction of the box's width, so the bird keeps its
    // proportions whatever the box's height.
    const double s = box.width();
    const QPointF c = box.center() + QPointF(0, s * 0.05);
    const QColor plume = kind == 0 ? QColor(150, 110, 70) : QColor(110, 80, 60);
    const QColor belly = kind == 0 ? QColor(230, 210, 170) : QColor(230, 100, 40);
    QPainterPath branch;
    branch.addRoundedRect(QRectF(box.left() + s * 0.05, c.y() + s * 0.3, s * 0.9, s * 0.07),
                          s * 0.03, s * 0.03);
    p.fillPath(branch, QColor(100, 64, 34));
    QPainterPath bodyPath;
    bodyPath.addEllipse(QRectF(c.x() - s * 0.26, c.y() - s * 0.22, s * 0.52, s * 0.58));
    // The gradient lies in the painter's coordinates, not the shape's, so filling body and head
    // with the same one lights them as a single form from the upper left.
    QRadialGradient g(c - QPointF(s * 0.1, s * 0.15), s * 0.5);
    g.setColorAt(0, lighter(plume, 0.3));
    g.setColorAt(1, darker(plume, 0.4));
    p.fillPath(bodyPath, g);
    QPainterPath bellyPath;
    bellyPath.addEllipse(QRectF(c.x() - s * 0.16, c.y() - s * 0.05, s * 0.32, s * 0.38));
    p.fillPath(bellyPath, belly);
    QPainterPath head;
    head.addEllipse(QPointF(c.x(), c.y() - s * 0.25), s * 0.22, s * 0.2);
    p.fillPath(head, g);
    if (kind == 0) {
        for (int side : {-1, 1}) {
            QPainterPath tuft;
            tuft.moveTo(c.x() + side * s * 0.1, c.y() - s * 0.4);
            tuft.lineTo(c.x() + side * s * 0.2, c.y() - s * 0.52);
            tuft.lineTo(c.x() + side * s * 0.2, c.y() - s * 0.36);
            tuft.closeSubpath();
            p.fillPath(tuft, darker(plume, 0.3));
            // fillPath ignores the pen but drawEllipse strokes with it, so the eyes need it
            // switched off.
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(250, 240, 210));
            p.drawEllipse(QPointF(c.x() + side * s * 0.09, c.y() - s * 0.26), s * 0.08, s * 0.08);
            p.setBrush(QColor(250, 180, 30));
            p.drawEllipse(QPointF(c.x() + side * s * 0.09, c.y() - s * 0.26), s * 0.05, s * 0.05);
            p.setBrush(QColor(20, 10, 0));
            p.drawEllipse(QPointF(c.x() + side * s * 0.09, c.y() - s * 0.26), s * 0.025, s * 0.025);
        }
        // a tiny scholar's cap
        QPainterPath cap;
        cap.addRect(QRectF(c.x() - s * 0.14, c.y() - s * 0.47, s * 0.28, s * 0.05));
        // Cutting the four-sided shape with a rectangle keeps only the band from 0.56 s to 0.46 s
        // above c, which makes it a flat cap. Intersecting paths leaves the painter's clip alone,
        // which roundFrame has set to the disc.
        p.fillPath(polygonPath(QPointF(c.x(), c.y() - s * 0.49), s * 0.18, 4, 0).intersected([&] {
            QPainterPath r;
            r.addRect(QRectF(c.x() - s * 0.2, c.y() - s * 0.56, s * 0.4, s * 0.1));
            return r;
        }()),
                   QColor(40, 30, 60));
    } else {
        p.setPen(Qt::NoPen);
        for (int side : {-1, 1}) {
            p.setBrush(QColor(250, 250, 250));
            p.drawEllipse(QPointF(c.x() + side * s * 0.08, c.y() - s * 0.28), s * 0.05, s * 0.05);
            p.setBrush(QColor(20, 10, 0));
            p.drawEllipse(QPointF(c.x() + side * s * 0.08, c.y() - s * 0.28), s * 0.028, s * 0.028);
        }
    }
    QPainterPath beak;
    beak.moveTo(c.x() - s * 0.04, c.y() - s * 0.2);
    beak.lineTo(c.x() + s * 0.04, c.y() - s * 0.2);
    beak.lineTo(c.x(), c.y() - s * (kind == 0 ? 0.12 : 0.14));
    beak.closeSubpath();
    p.fillPath(beak, QColor(240, 170, 40));
    for (int side : {-1, 1}) {
        QPainterPath wing;
        // The offsets are left edges, so they differ in order to mirror: the left wing spans -0.3
        // s to -0.14 s and the right one 0.14 s to 0.3 s.
        wing.addEllipse(
            QRectF(c.x() + (side < 0 ? -s * 0.3 : s * 0.14), c.y() - s * 0.1, s * 0.16, s * 0.36));
        p.fillPath(wing, darker(plume, 0.25));
    }
}

// The callback gets the square around the disc and runs before this function returns, so callers
// may capture their locals by reference. The radius comes from the width alone, so a picture
// should be at least as tall as it is wide.
QImage roundFrame(QSize size, const std::function<void(QPainter&, const QRectF&)>& inside,
                  QColor back, unsigned seed) {
    QImage img = newCanvas(size);
    QPainter p(&img);
    setHints(p);
    const QPointF c(size.width() / 2.0, size.height() / 2.0);
    // The margin leaves room for the ring, whose stroke is centred on the disc's edge. At width
    // 100, R is 47 and the stroke 5 wide, so it ends at 49.5, just inside the picture.
    const double R = size.width() / 2.0 - std::max(2.0, size.width() * 0.03);
    QPainterPath disc;
    disc.addEllipse(c, R, R);
    dropShadow(p, disc, QPointF(1, 2), std::max(2, size.width() / 30), QColor(0, 0, 0, 160));
    QRadialGradient g(c - QPointF(R * 0.3, R * 0.3), R * 1.3);
    g.setColorAt(0, lighter(back, 0.35));
    g.setColorAt(1, darker(back, 0.4));
    p.fillPath(disc, g);
    // Saving and restoring undoes the clip and any pen or brush the callback sets. The ring must
    // come after the restore, or the clip would cut off its outer half.
    p.save();
    p.setClipPath(disc);
    inside(p, QRectF(c.x() - R, c.y() - R, R * 2, R * 2));
    p.restore();
    p.setPen(QPen(metalBrush(disc.boundingRect(), QColor(210, 160, 60)),
                  std::max(2.0, size.width() * 0.05)));
    p.setBrush(Qt::NoBrush);
    p.drawPath(disc);
    p.end();
    addGrain(img, seed, 0.05);
    return img;
}

} // namespace

// The trailing underscore is dropped for choosing the subject but stays in the hash, so both
// variants show the same scene with different grain.
QImage paintCharacter(const QString& name, QSize size) {
    const QString base = name.endsWith(QLatin1Char('_')) ? name.chopped(1) : name;
    if (base.startsWith(QLatin1String("bird"))) {
        const int kind = base.mid(4).toInt();
        return roundFrame(
            size,
            [&](QPainter& p, const QRectF& r) {
                paintBird(p, r.adjusted(r.width() * 0.08, r.width() * 0.12, -r.width() * 0.08, 0),
                          kind);
            },
            kind == 0 ? QColor(120, 150, 110) : QColor(150, 190, 220), stableHash(name));
    }
    // Skips four characters and clamps what follows to 1 to 8; a name without a number there reads
    // as 0 and becomes 1.
    const int w = std::clamp(base.mid(4).toInt(), 1, 8);
    return roundFrame(
        size,
        [&](QPainter& p, const QRectF& r) {
            paintLandscape(p, r, w, 300u + unsigned(w));
            // The bust's box starts 12% down and is 95% high, so it runs 7% past the bottom, where
            // the disc's clip trims it.
            paintBust(
                p, QRectF(r.left(), r.top() + r.height() * 0.12, r.width(), r.height() * 0.95), w);
        },
        world(w).sky, stableHash(name));
}

QImage paintAchievement(int k, bool earned, QSize size) {
    QImage img;
    if (k <= 8) {
        img = elementBadge(k, size, earned);
    } else {
        img = newCanvas(size);
        QPainter p(&img);
        setHints(p);
        const double W = size.width(), H = size.height();
        QPainterPath shape;
        if (k <= 13) { // a hanging pennant
            shape.moveTo(W * 0.1, H * 0.05);
            shape.lineTo(W * 0.9, H * 0.05);
            shape.lineTo(W * 0.9, H * 0.8);
            shape.lineTo(W * 0.5, H * 0.96);
            shape.lineTo(W * 0.1, H * 0.8);
            shape.closeSubpath();
        } else {
            shape.addEllipse(QRectF(W * 0.06, H * 0.06, W * 0.88, H * 0.88));
        }
        static const QColor tones[8] = {
            QColor(200, 150, 40), QColor(60, 120, 200), QColor(180, 110, 60), QColor(170, 175, 190),
            QColor(240, 190, 40), QColor(60, 170, 230), QColor(220, 120, 40), QColor(190, 60, 200)};
        // Tones start at achievement 9, so 9 takes index 0 and 16 takes index 7, the last.
        const QColor tone = tones[k - 9];
        dropShadow(p, shape, QPointF(1, 2), 3, QColor(0, 0, 0, 160));
        QLinearGradient g(0, 0, 0, H);
        g.setColorAt(0, lighter(tone, 0.3));
        g.setColorAt(1, darker(tone, 0.45));
        p.fillPath(shape, g);
        p.setPen(QPen(metalBrush(shape.boundingRect(), QColor(220, 170, 70)), 2.5));
        p.setBrush(Qt::NoBrush);
        p.drawPath(shape);
        // On a pennant the symbol sits higher, near the middle of the straight part between 5% and
        // 80% of the height, clear of the point below.
        const QPointF c(W / 2, k <= 13 ? H * 0.42 : H / 2);
        const double r = std::min(W, H) * 0.26;
        QPainterPath sym;
        switch (k) {
        case 9:
            // Each ellipse is 0.5 r high but only 0.42 r above the last, so neighbours overlap by
            // 0.08 r and read as a stack.
            for (int i = 0; i < 4; ++i)
                sym.addEllipse(
                    QRectF(c.x() - r * 0.8, c.y() + r * 0.5 - i * r * 0.42, r * 1.6, r * 0.5));
            break;
        case 10: // an hourglass: two triangles meeting at their tips
            // The radius of 0.55 r is more than the 0.5 r offset, so the tips overlap slightly and
            // united() gives one connected outline.
            sym = polygonPath(c - QPointF(0, r * 0.5), r * 0.55, 3, 90)
                      .united(polygonPath(c + QPointF(0, r * 0.5), r * 0.55, 3, -90));
            break;
        case 11:
            sym.addEllipse(c, r * 0.8, r * 0.8);
            break;
        case 12:
            sym = starPath(c, r, r * 0.45, 5);
            break;
        case 13: {
            sym.moveTo(c.x() - r, c.y() + r * 0.6);
            sym.lineTo(c.x() - r, c.y() - r * 0.5);
            sym.lineTo(c.x() - r * 0.5, c.y());
            sym.lineTo(c.x(), c.y() - r * 0.8);
            sym.lineTo(c.x() + r * 0.5, c.y());
            sym.lineTo(c.x() + r, c.y() - r * 0.5);
            sym.lineTo(c.x() + r, c.y() + r * 0.6);
            sym.closeSubpath();
            break;
        }
        case 14:
            sym = polygonPath(c, r, 6, -90);
            break;
        case 15:
            sym.addEllipse(c, r, r);
            // Two bars, one up and one to the right, are cut out like clock hands and let the tone
            // show through. Their thickness is in units, not a share of r, so they do not thin out
            // on small badges.
            sym = sym.subtracted([&] {
                QPainterPath h;
                h.addRect(QRectF(c.x() - 1, c.y() - r * 0.8, 2.5, r * 0.8));
                h.addRect(QRectF(c.x(), c.y() - 1, r * 0.6, 2.5));
                return h;
            }());
            break;
        default:
            sym = starPath(c, r * 1.1, r * 0.55, 4);
            break;
        }
        p.fillPath(sym.simplified(), QColor(255, 248, 220));
        p.setPen(QPen(darker(tone, 0.6), 1));
        p.drawPath(sym.simplified());
        p.end();
        // Seeded by number alone, so the earned and unearned pictures have the same grain. The
        // glow follows the grain, which keeps the noise out of the added light.
        addGrain(img, stableHash(QStringLiteral("ach%1").arg(k)), 0.05);
        if (earned)
            outerGlow(img, QColor(255, 220, 120), 3, 1.3);
    }
    if (!earned) {
        // not yet earned: faded to old stone, the shape still readable
        for (int y = 0; y < img.height(); ++y) {
            QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
            for (int x = 0; x < img.width(); ++x) {
                const int a = qAlpha(line[x]);
                const int grey =
                    (qRed(line[x]) * 30 + qGreen(line[x]) * 59 + qBlue(line[x]) * 11) / 100;
                const int faded = a * 85 / 100;
                // An opaque white pixel has grey 255 and faded 216, so v is 191 + 25 = 216; an
                // opaque black one gets 25, which keeps dark parts from going fully black. The cap
                // at faded holds each channel within the alpha, as premultiplied pixels require,
                // and a fully transparent pixel stays at zero.
                const int v = std::min(faded, grey * 3 / 4 + a / 10);
                line[x] = qRgba(v, v * 95 / 100, v * 88 / 100, faded);
            }
        }
    }
    return img;
}

} // namespace imagegen
