/*
 * Paints the game's name in two settings: a title banner on a cloth scroll and a splash screen
 * over a landscape. Both call the same lettering helper, which builds the text up from glow,
 * shadow, rim and gold, and both place their parts as fractions of the requested size. The splash
 * also gets a vignette and grain once its painter has ended, while the title is returned as
 * painted.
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

// The name in gilded capitals with a dark rim, embers drifting round it.
void lettering(QPainter& p, const QRectF& box, double pixelSize) {
    // Only the centre of box is used and the text is never shrunk to fit, so a longer name needs a
    // smaller pixelSize from the callers.
    const QString name = QStringLiteral("CINDERMOOR");
    QFont f = gameFont(pixelSize);
    f.setLetterSpacing(QFont::AbsoluteSpacing, pixelSize * 0.04);
    const QPainterPath path =
        centredText(f, name, box.center().x(), box.center().y() + fontAscent(f) * 0.36);
    QImage glowLayer = newCanvas(QSize(p.device()->width(), p.device()->height()) /
                                 p.device()->devicePixelRatio());
    {
        // The layer copies the caller's transform so the glow lines up with the text. The inner
        // block ends this painter before the layer is blurred.
        QPainter g(&glowLayer);
        setHints(g);
        g.setTransform(p.transform());
        g.setPen(QPen(QColor(255, 120, 30, 220), pixelSize * 0.12, Qt::SolidLine, Qt::RoundCap,
                      Qt::RoundJoin));
        g.drawPath(path);
    }
    p.save();
    // The layer already has the transform baked in, so it is drawn without one; otherwise it would
    // apply twice.
    p.resetTransform();
    p.drawImage(0, 0, blurred(glowLayer, int(pixelSize * 0.2)));
    p.restore();
    dropShadow(p, path, QPointF(3, 5), int(pixelSize * 0.08) + 2, QColor(0, 0, 0, 200));
    p.setPen(QPen(QColor(60, 14, 4), pixelSize * 0.07, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The brush must stay empty, or the last highlight stroke would also fill the letters and
    // cover the gold.
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    const QRectF b = path.boundingRect();
    QLinearGradient gold(b.topLeft(), b.bottomLeft());
    gold.setColorAt(0, QColor(255, 250, 210));
    // The quick drop from bright to dark between 0.45 and 0.55 imitates a reflection on polished
    // metal.
    gold.setColorAt(0.45, QColor(250, 200, 80));
    gold.setColorAt(0.55, QColor(210, 130, 30));
    gold.setColorAt(1, QColor(255, 190, 90));
    p.fillPath(path, gold);
    p.setPen(QPen(QColor(255, 255, 240, 140), 1.2));
    p.drawPath(path.translated(0, -1));
}

} // namespace

QImage paintTitle(QSize size) {
    QImage img = newCanvas(size);
    QPainter p(&img);
    setHints(p);
    const double W = size.width(), H = size.height();
    // a banner scroll behind the name
    QPainterPath scroll;
    scroll.moveTo(W * 0.06, H * 0.3);
    // The control point only pulls the curve, so the top edge rises to 0.24 of the height at the
    // middle, not 0.18.
    scroll.quadTo(W * 0.5, H * 0.18, W * 0.94, H * 0.3);
    scroll.lineTo(W * 0.9, H * 0.5);
    scroll.lineTo(W * 0.94, H * 0.72);
    scroll.quadTo(W * 0.5, H * 0.6, W * 0.06, H * 0.72);
    scroll.lineTo(W * 0.1, H * 0.5);
    scroll.closeSubpath();
    dropShadow(p, scroll, QPointF(4, 8), 10, QColor(0, 0, 0, 170));
    QLinearGradient cloth(0, H * 0.2, 0, H * 0.75);
    cloth.setColorAt(0, QColor(160, 30, 26));
    cloth.setColorAt(0.5, QColor(110, 14, 12));
    cloth.setColorAt(1, QColor(60, 6, 6));
    p.fillPath(scroll, cloth);
    p.setPen(QPen(metalBrush(scroll.boundingRect(), QColor(220, 170, 70)), 4));
    p.setBrush(Qt::NoBrush);
    p.drawPath(scroll);
    lettering(p, QRectF(0, H * 0.2, W, H * 0.55), H * 0.46);
    // a flame crest over the middle
    drawEmblem(p, 8, QPointF(W / 2, H * 0.13), H * 0.11);
    // The embers come last and so drift over the lettering too. Each gradient reaches zero alpha
    // at the circle's radius of 4, which leaves no hard rim.
    Rng rng(800);
    for (int i = 0; i < 40; ++i) {
        const QPointF at(rng.range(W * 0.05, W * 0.95), rng.range(H * 0.05, H * 0.95));
        QRadialGradient e(at, 4);
        e.setColorAt(0, QColor(255, 220, 120, 230));
        e.setColorAt(1, QColor(255, 100, 20, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(e);
        p.drawEllipse(at, 4, 4);
    }
    p.end();
    return img;
}

QImage paintSplash(QSize size) {
    QImage img = newCanvas(size, Qt::black);
    QPainter p(&img);
    setHints(p);
    const QRectF r = bounds(img);
    paintLandscape(p, r, 8, 4242);
    // Darkens the landscape more towards the bottom, so that the name and the emblem row stand
    // out.
    QLinearGradient dim(0, 0, 0, r.height());
    dim.setColorAt(0, QColor(0, 0, 0, 60));
    dim.setColorAt(1, QColor(0, 0, 0, 160));
    p.fillRect(r, dim);
    lettering(p, QRectF(0, r.height() * 0.3, r.width(), r.height() * 0.3), r.height() * 0.17);
    // Puts each emblem in the middle of an eighth of the width: at 800 wide they sit at 50, 150
    // and so on to 750.
    for (int w = 1; w <= 8; ++w)
        drawEmblem(p, w, QPointF(r.width() * (w - 0.5) / 8, r.height() * 0.82), 16);
    p.setPen(QPen(metalBrush(r, QColor(200, 150, 60)), 6));
    p.setBrush(Qt::NoBrush);
    // The inset of 3 is half the pen width, which keeps the whole frame inside the image.
    p.drawRect(r.adjusted(3, 3, -3, -3));
    p.end();
    vignette(img, 0.4);
    addGrain(img, 4243, 0.04);
    return img;
}

} // namespace imagegen
