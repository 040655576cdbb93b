/*
 * Paints the framed pieces of the interface: parchment panels, the win and loss banners, the
 * clock's parts, the countdown plates, the treasure floor and the sliding picture's board.
 * paintFrame picks a painter by name and gives it the size with the seed or flag that sets the
 * variant apart. The painters follow a common pattern: make a canvas, describe the outline as a
 * path, then lay filling, shading and lines over one another, so the drawing order decides what
 * stays visible. Where grain is added it comes last, after the painter has been ended.
 */
#include "Families.h"
#include "Paint.h"
#include "Worlds.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

namespace imagegen {

namespace {

// A parchment sheet with a gilded border: dialogs, popups, the help column.
QImage sheet(QSize size, unsigned seed, double radius, bool corners) {
    QImage img = newCanvas(size);
    QPainter p(&img);
    setHints(p);
    // Right and bottom keep 6 and 7 units free against 4 on the other sides, because the shadow
    // falls that way, by (2, 4).
    const QRectF r = QRectF(bounds(img)).adjusted(4, 4, -6, -7);
    QPainterPath s;
    s.addRoundedRect(r, radius, radius);
    dropShadow(p, s, QPointF(2, 4), 6, QColor(30, 10, 0, 170));
    fillParchment(p, s, seed);
    p.setPen(QPen(metalBrush(r, QColor(200, 150, 60)), 3.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(s);
    p.setPen(QPen(QColor(110, 60, 20, 170), 1));
    // This line runs 7 units further in, so its corners need a tighter curve: a radius of 14
    // becomes 9.8.
    p.drawRoundedRect(r.adjusted(7, 7, -7, -7), radius * 0.7, radius * 0.7);
    if (corners)
        for (const QPointF c :
             {r.topLeft() + QPointF(14, 14), r.topRight() + QPointF(-14, 14),
              r.bottomLeft() + QPointF(14, -14), r.bottomRight() + QPointF(-14, -14)}) {
            // The gradient spans the ornament's own 14 x 14 square, so each corner gets the full
            // range of the metal instead of a slice of the sheet's.
            p.fillPath(starPath(c, 7, 2.5, 4),
                       metalBrush(QRectF(c - QPointF(7, 7), QSizeF(14, 14)), QColor(220, 170, 70)));
        }
    // The painter has to let go of the image before addGrain works on it.
    p.end();
    // Offset from the parchment's seed so the two textures do not start from the same number: 150
    // becomes 155.
    addGrain(img, seed + 5, 0.05);
    return img;
}

QImage banner(QSize size, bool won) {
    QImage img = newCanvas(size);
    QPainter p(&img);
    setHints(p);
    const double W = size.width(), H = size.height();
    // a ribbon across, with laurels (win) or a torn grey cloth (loss)
    QPainterPath ribbon;
    // The outline runs clockwise from the left tail, as fractions of the size, with a notch cut
    // into each tail at 0.58 H. A quadratic curve reaches only halfway to its control point, so
    // the upper edge peaks at 0.285 H rather than 0.22 H, and the lower one rises to 0.65 H.
    ribbon.moveTo(W * 0.02, H * 0.45);
    ribbon.lineTo(W * 0.14, H * 0.35);
    ribbon.quadTo(W * 0.5, H * 0.22, W * 0.86, H * 0.35);
    ribbon.lineTo(W * 0.98, H * 0.45);
    ribbon.lineTo(W * 0.9, H * 0.58);
    ribbon.lineTo(W * 0.98, H * 0.72);
    ribbon.lineTo(W * 0.86, H * 0.72);
    ribbon.quadTo(W * 0.5, H * 0.58, W * 0.14, H * 0.72);
    ribbon.lineTo(W * 0.02, H * 0.72);
    ribbon.lineTo(W * 0.1, H * 0.58);
    ribbon.closeSubpath();
    dropShadow(p, ribbon, QPointF(3, 5), 6, QColor(0, 0, 0, 170));
    const QColor cloth = won ? QColor(180, 20, 30) : QColor(100, 96, 100);
    QLinearGradient g(0, H * 0.25, 0, H * 0.75);
    g.setColorAt(0, lighter(cloth, 0.3));
    g.setColorAt(0.5, cloth);
    g.setColorAt(1, darker(cloth, 0.45));
    p.fillPath(ribbon, g);
    p.setPen(QPen(won ? QColor(240, 190, 70) : QColor(60, 60, 64), 3));
    p.setBrush(Qt::NoBrush);
    p.drawPath(ribbon);
    const QPointF c(W / 2, H * 0.45);
    if (won) {
        // two laurel branches curving up round the star
        for (int side : {-1, 1}) {
            QPainterPath stem;
            const double R = H * 0.36;
            for (int i = 0; i <= 8; ++i) {
                // Angles grow clockwise because y points down, and 90 is straight below the star.
                // Side 1 therefore runs from 115 to 227 degrees, up the left, and side -1 from 65
                // to -47, up the right. The 1.5 widens the circle into an ellipse.
                const double a = (90 + side * (25 + i * 14)) * M_PI / 180;
                const QPointF at(c.x() + std::cos(a) * R * 1.5, c.y() + std::sin(a) * R);
                i ? stem.lineTo(at) : stem.moveTo(at);
            }
            p.setPen(QPen(QColor(110, 80, 20), 2.2, Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            p.drawPath(stem);
            // Starts at 1 to keep the foot of the stem bare; the angle must match the one used for
            // the stem or the leaves come off it.
            for (int i = 1; i <= 8; ++i) {
                const double a = (90 + side * (25 + i * 14)) * M_PI / 180;
                const QPointF at(c.x() + std::cos(a) * R * 1.5, c.y() + std::sin(a) * R);
                for (int k : {-1, 1}) {
                    QPainterPath leaf;
                    // The leaf is drawn along the x axis with its base at the origin, so the
                    // rotation below turns it about the point where it joins the stem.
                    leaf.moveTo(0, 0);
                    leaf.quadTo(7, -5, 15, 0);
                    leaf.quadTo(7, 5, 0, 0);
                    QTransform t;
                    t.translate(at.x(), at.y());
                    // k spreads the two leaves of a pair 40 degrees to either side of a common
                    // direction; side mirrors the turn for the other branch.
                    t.rotate(a * 180 / M_PI + 90 * side + k * 40 * side + 180);
                    // Given in picture coordinates, since the leaf is mapped before it is filled
                    // and the painter itself is not transformed.
                    QLinearGradient lg(at - QPointF(8, 8), at + QPointF(8, 8));
                    lg.setColorAt(0, QColor(250, 220, 110));
                    lg.setColorAt(1, QColor(170, 120, 30));
                    p.fillPath(t.map(leaf), lg);
                }
            }
        }
        const QPainterPath star = starPath(c, H * 0.26, H * 0.11, 5);
        dropShadow(p, star, QPointF(1, 2), 3, QColor(0, 0, 0, 160));
        p.fillPath(star, metalBrush(star.boundingRect(), QColor(250, 205, 60)));
        // Twelve small sparkles, 30 degrees apart on a wide ellipse.
        for (int i = 0; i < 12; ++i) {
            const double a = i * M_PI / 6;
            p.fillPath(
                starPath(QPointF(c.x() + std::cos(a) * W * 0.3, c.y() + std::sin(a) * H * 0.36), 4,
                         1.2, 4),
                QColor(255, 250, 210));
        }
    } else {
        // a cracked shield
        QPainterPath sh;
        sh.moveTo(c.x() - H * 0.22, c.y() - H * 0.26);
        sh.lineTo(c.x() + H * 0.22, c.y() - H * 0.26);
        sh.lineTo(c.x() + H * 0.22, c.y());
        sh.quadTo(c.x() + H * 0.2, c.y() + H * 0.25, c.x(), c.y() + H * 0.34);
        sh.quadTo(c.x() - H * 0.2, c.y() + H * 0.25, c.x() - H * 0.22, c.y());
        sh.closeSubpath();
        p.fillPath(sh, metalBrush(sh.boundingRect(), QColor(140, 140, 150)));
        p.setPen(QPen(QColor(30, 30, 34), 2));
        p.drawPath(sh);
        // The crack starts on the shield's top edge and stops at 0.2 H, short of the tip at 0.34
        // H. Its sideways jags are fixed units and do not grow with the picture.
        p.drawPolyline(QPolygonF({c + QPointF(-3, -H * 0.26), c + QPointF(4, -H * 0.1),
                                  c + QPointF(-5, H * 0.02), c + QPointF(3, H * 0.2)}));
    }
    p.end();
    addGrain(img, won ? 501 : 502, 0.05);
    return img;
}

QImage timeOverlay(QSize size) {
    QImage img = newCanvas(size);
    QPainter p(&img);
    setHints(p);
    // the clock bar shows through the slot at (42, 65, 490, 30); the frame starts
    // at y 60, below the largest boards, which reach 58 pixels into this picture
    const QRectF slot(40, 64, 494, 32);
    QPainterPath frame;
    frame.addRoundedRect(QRectF(8, 60, size.width() - 16, 44), 20, 20);
    QPainterPath window;
    window.addRoundedRect(slot, 14, 14);
    // The wood is filled on this ring only, so the slot stays open. The slot is 2 units wider at
    // each end and 1 unit higher above and below than the bar it shows.
    const QPainterPath ring = frame.subtracted(window);
    dropShadow(p, ring, QPointF(1, 3), 4, QColor(0, 0, 0, 160));
    // The ring's shadow can reach into the slot, so the slot is erased after the shadow and before
    // the wood. Clear mode ignores the colour of the fill.
    p.setCompositionMode(QPainter::CompositionMode_Clear); // the bar shows clean through
    p.fillPath(window, Qt::transparent);
    // Without this, the wood and the lines below would erase as well.
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    fillWood(p, ring, 575, QColor(96, 58, 30));
    p.setPen(QPen(metalBrush(frame.boundingRect(), QColor(210, 160, 60)), 2.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(frame);
    p.drawPath(window);
    // hourglass cap on the left end
    const QPointF c(23, 82);
    QPainterPath hg;
    // The figure is 16 wide and 24 high with a neck of 3, centred on the frame's middle line (60 +
    // 22 = 82) and ending at x 31, before the slot begins at 40.
    hg.moveTo(c + QPointF(-8, -12));
    hg.lineTo(c + QPointF(8, -12));
    hg.lineTo(c + QPointF(1.5, 0));
    hg.lineTo(c + QPointF(8, 12));
    hg.lineTo(c + QPointF(-8, 12));
    hg.lineTo(c + QPointF(-1.5, 0));
    hg.closeSubpath();
    p.fillPath(hg, QColor(255, 240, 200, 200));
    p.setPen(QPen(QColor(80, 40, 10), 1.5));
    p.drawPath(hg);
    p.end();
    return img;
}

QImage clockBar(QSize size) {
    QImage img = newCanvas(size);
    QPainter p(&img);
    setHints(p);
    const QRectF r = QRectF(bounds(img)).adjusted(1, 2, -1, -2);
    QPainterPath bar;
    bar.addRoundedRect(r, r.height() / 2, r.height() / 2);
    // Two fills make the bar: an opaque one from red to yellow along its length, then a
    // translucent one across it with a gloss on top and shade below. The second has to come after
    // the first to tint it.
    QLinearGradient along(r.topLeft(), r.topRight());
    along.setColorAt(0, QColor(200, 30, 20));
    along.setColorAt(0.35, QColor(250, 140, 20));
    along.setColorAt(1, QColor(255, 220, 80));
    p.fillPath(bar, along);
    QLinearGradient across(r.topLeft(), r.bottomLeft());
    across.setColorAt(0, QColor(255, 255, 230, 170));
    across.setColorAt(0.4, QColor(255, 255, 255, 0));
    across.setColorAt(1, QColor(80, 20, 0, 120));
    p.fillPath(bar, across);
    // Tick marks 2 units wide every 24, the first one 12 in from the left.
    for (double x = r.left() + 12; x < r.right(); x += 24)
        p.fillRect(QRectF(x, r.top() + 3, 2, r.height() - 6), QColor(120, 40, 0, 70));
    p.setPen(QPen(QColor(110, 40, 0), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(bar);
    return img;
}

QImage guideBanner(QSize size) {
    // the guide's scroll: bird on the left (28, 15), text from x 85
    QImage img = newCanvas(size);
    QPainter p(&img);
    setHints(p);
    const QRectF r = QRectF(bounds(img)).adjusted(3, 3, -5, -6);
    QPainterPath s;
    s.addRoundedRect(r, 16, 16);
    dropShadow(p, s, QPointF(2, 4), 6, QColor(30, 10, 0, 160));
    fillParchment(p, s, 600, QColor(244, 226, 186));
    // Both rods are 10 wide and stand 4 units inside the edges: on the right, -14 + 10 = -4. They
    // stick out 1 unit above and below the scroll.
    for (double x : {r.left() + 4.0, r.right() - 14.0}) {
        const QRectF roll(x, r.top() - 1, 10, r.height() + 2);
        QPainterPath rp;
        rp.addRoundedRect(roll, 5, 5);
        fillWood(p, rp, 601, QColor(140, 90, 40));
        p.setPen(QPen(QColor(70, 40, 15), 1));
        p.drawPath(rp);
    }
    QPainterPath nest;
    nest.addEllipse(QPointF(53, 42), 33, 33);
    // The glow fades out at radius 34, just past the circle of 33, so no rim shows behind the
    // bird.
    QRadialGradient g(QPointF(53, 42), 34);
    g.setColorAt(0, QColor(255, 250, 220, 200));
    g.setColorAt(1, QColor(255, 230, 170, 0));
    p.fillPath(nest, g);
    p.setPen(QPen(QColor(170, 120, 50), 1.5));
    p.setBrush(Qt::NoBrush);
    // Inset far enough to clear the wooden rods, which take up the first 14 units on either side.
    p.drawRoundedRect(r.adjusted(18, 5, -22, -5), 10, 10);
    p.end();
    addGrain(img, 602, 0.04);
    return img;
}

QImage treasureFloor(QSize size) {
    // the chests stand on a rug on old flagstones, lit by a torch
    QImage img = newCanvas(size);
    QPainter p(&img);
    setHints(p);
    const double W = size.width(), H = size.height();
    QPainterPath floor;
    floor.addEllipse(QRectF(0, H * 0.08, W, H * 0.9));
    QPainterPath stone = floor;
    fillStone(p, stone, 500, QColor(120, 100, 84));
    p.save();
    // Joints, rug and light are drawn over the full rectangle and rely on this clip to stay on the
    // oval floor.
    p.setClipPath(floor);
    p.setPen(QPen(QColor(40, 30, 24, 140), 2));
    for (int row = 0; row < 6; ++row) {
        const double y = H * 0.08 + row * H * 0.16;
        p.drawLine(QPointF(0, y), QPointF(W, y));
        for (int col = 0; col < 8; ++col) {
            // Odd rows shift by W / 14, half a stone, so the joints are staggered like masonry.
            // The eighth joint covers the right edge of the even rows.
            const double x = col * W / 7 + (row % 2) * W / 14;
            p.drawLine(QPointF(x, y), QPointF(x, y + H * 0.16));
        }
    }
    QPainterPath rug;
    rug.addEllipse(QRectF(W * 0.12, H * 0.3, W * 0.76, H * 0.55));
    QRadialGradient rg(QPointF(W / 2, H * 0.58), W * 0.4);
    rg.setColorAt(0, QColor(170, 40, 40));
    rg.setColorAt(0.8, QColor(110, 20, 25));
    rg.setColorAt(1, QColor(70, 10, 15));
    p.fillPath(rug, rg);
    p.setPen(QPen(QColor(230, 180, 80), 3));
    p.drawEllipse(QRectF(W * 0.16, H * 0.34, W * 0.68, H * 0.47));
    p.setPen(QPen(QColor(230, 180, 80, 150), 1.5, Qt::DashLine));
    p.drawEllipse(QRectF(W * 0.22, H * 0.39, W * 0.56, H * 0.37));
    QRadialGradient light(QPointF(W * 0.5, H * 0.3), W * 0.6);
    light.setColorAt(0, QColor(255, 220, 140, 90));
    light.setColorAt(1, QColor(0, 0, 0, 150));
    // Warm in the middle and dark towards the rim, laid over stones and rug together so that one
    // light falls on both.
    p.fillRect(bounds(img), light);
    p.restore();
    p.end();
    // feather the floor's edge into the map
    QImage mask = newCanvas(size);
    {
        // The inner block ends this painter before the mask is read by blurred.
        QPainter m(&mask);
        setHints(m);
        m.fillPath(floor.translated(0, 0), Qt::black);
    }
    mask = blurred(mask, 18);
    QPainter f(&img);
    // DestinationIn keeps the picture's colours and multiplies its alpha by the mask's, so the
    // black of the mask never shows; only its blurred edge matters.
    f.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    f.drawImage(0, 0, mask);
    f.end();
    addGrain(img, 501, 0.06);
    return img;
}

// The sliding picture's board, its lines at `cells` a side.
QImage bossSlab(QSize size, int cells) {
    QImage img = newCanvas(size, Qt::black);
    QPainter p(&img);
    setHints(p);
    const QRectF r = bounds(img);
    QPainterPath all;
    all.addRect(r);
    fillStone(p, all, 495, QColor(60, 50, 46));
    p.setPen(QPen(QColor(0, 0, 0, 160), 2));
    // Only the inner lines are drawn, cells - 1 each way: 5 cells on a 500-unit board give 100,
    // 200, 300 and 400.
    for (int i = 1; i < cells; ++i) {
        const qreal x = r.width() * i / cells;
        const qreal y = r.height() * i / cells;
        p.drawLine(QPointF(x, 0), QPointF(x, r.height()));
        p.drawLine(QPointF(0, y), QPointF(r.width(), y));
    }
    // A square's corners lie 0.707 of its width from the centre, so the darkest shade is reached
    // just about there.
    QRadialGradient g(r.center(), r.width() * 0.7);
    g.setColorAt(0, QColor(255, 200, 120, 30));
    g.setColorAt(1, QColor(0, 0, 0, 140));
    p.fillRect(r, g);
    return img;
}

QImage countdownPlate(QSize size, bool second) {
    QImage img = newCanvas(size);
    QPainter p(&img);
    setHints(p);
    const QRectF r = QRectF(bounds(img)).adjusted(6, 8, -6, -10);
    QPainterPath s;
    // A rounded plate whose sides are pinched: halfway down, the left and right edges come in by 8
    // units. The corners curve over 20.
    s.moveTo(r.left() + 20, r.top());
    s.lineTo(r.right() - 20, r.top());
    s.quadTo(r.right(), r.top(), r.right(), r.top() + 20);
    s.lineTo(r.right() - 8, r.center().y());
    s.lineTo(r.right(), r.bottom() - 20);
    s.quadTo(r.right(), r.bottom(), r.right() - 20, r.bottom());
    s.lineTo(r.left() + 20, r.bottom());
    s.quadTo(r.left(), r.bottom(), r.left(), r.bottom() - 20);
    s.lineTo(r.left() + 8, r.center().y());
    s.lineTo(r.left(), r.top() + 20);
    s.quadTo(r.left(), r.top(), r.left() + 20, r.top());
    dropShadow(p, s, QPointF(2, 5), 7, QColor(0, 0, 0, 180));
    // The two plates differ in seed as well as tint, so their textures are not copies of each
    // other.
    fillParchment(p, s, second ? 252 : 251, second ? QColor(250, 230, 180) : QColor(240, 220, 180));
    p.setPen(QPen(metalBrush(r, second ? QColor(220, 170, 70) : QColor(200, 140, 70)), 4));
    p.setBrush(Qt::NoBrush);
    p.drawPath(s);
    p.setPen(QPen(QColor(120, 60, 20, 150), 1));
    // 12 units in at the sides, which leaves 4 between this line and the pinched waist.
    p.drawRoundedRect(r.adjusted(12, 9, -12, -9), 10, 10);
    p.end();
    addGrain(img, second ? 253 : 254, 0.05);
    return img;
}

} // namespace

// Names are compared exactly, and whatever is not listed ends up as a bossSlab. There, the text
// after the fourth character gives the number of cells: "boss3" makes 3, plain "boss" makes 5.
// Text that is not a number reads as 0, which draws no grid lines.
QImage paintFrame(const QString& name, QSize size) {
    if (name == QLatin1String("dialog"))
        return sheet(size, 150, 14, true);
    if (name == QLatin1String("info"))
        return sheet(size, 607, 16, true);
    if (name == QLatin1String("ach_bg"))
        return sheet(size, 350, 18, true);
    if (name == QLatin1String("info2"))
        return guideBanner(size);
    if (name == QLatin1String("boxes"))
        return treasureFloor(size);
    // The trailing underscore marks the lost game.
    if (name == QLatin1String("game") || name == QLatin1String("game_"))
        return banner(size, name == QLatin1String("game"));
    if (name == QLatin1String("bonus1") || name == QLatin1String("bonus2"))
        return countdownPlate(size, name == QLatin1String("bonus2"));
    if (name == QLatin1String("timeoverlay"))
        return timeOverlay(size);
    if (name == QLatin1String("clock"))
        return clockBar(size);
    // "boss" is the boss's 5 x 5 board; "boss3", "boss4" the smaller free boards.
    return bossSlab(size, name.size() > 4 ? name.mid(4).toInt() : 5);
}

} // namespace imagegen
