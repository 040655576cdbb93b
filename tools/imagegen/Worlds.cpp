/*
 * Holds the table of the eight worlds and draws what depends on it: emblems, badges and puzzle
 * pieces. A world number leads to its row, whose colours feed the gradients, and to an emblem
 * outline built from shapes scaled by one radius around one centre. Badges layer metal, disc,
 * emblem and glass, then finish the image with grain and glow. Puzzle pieces are cut from a full
 * picture painted on first use and kept for the rest of the run, the only state that changes here,
 * guarded so that several threads may ask at once.
 */
#include "Worlds.h"

#include "Paint.h"
#include "Portraits.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <array>
#include <cmath>
#include <map>
#include <mutex>
#include <stdexcept>

namespace imagegen {

namespace {

// Rows must stay in the order of their numbers, since world() finds a row by position and never
// looks at its number field. The colours follow the field order of World: deep, base, light,
// accent, sky.
const std::array<World, 8> kWorlds = {{
    {1, QStringLiteral("Lord Blackwood"), QColor(14, 34, 20), QColor(50, 98, 46),
     QColor(168, 214, 110), QColor(130, 240, 90), QColor(52, 74, 66)},
    {2, QStringLiteral("Undertaker Creep"), QColor(26, 24, 42), QColor(88, 90, 118),
     QColor(200, 206, 224), QColor(160, 236, 226), QColor(86, 90, 124)},
    {3, QStringLiteral("Mister Y"), QColor(30, 14, 64), QColor(90, 54, 166), QColor(200, 170, 255),
     QColor(255, 130, 236), QColor(44, 30, 100)},
    {4, QStringLiteral("Apu Calypse"), QColor(96, 46, 10), QColor(214, 152, 62),
     QColor(255, 228, 156), QColor(255, 196, 40), QColor(246, 176, 96)},
    {5, QStringLiteral("Bite Frost"), QColor(18, 50, 92), QColor(92, 152, 206),
     QColor(232, 248, 255), QColor(150, 236, 255), QColor(150, 198, 236)},
    {6, QStringLiteral("Cryptkeeper Rock"), QColor(34, 30, 28), QColor(116, 102, 88),
     QColor(198, 184, 164), QColor(70, 226, 196), QColor(62, 54, 50)},
    {7, QStringLiteral("Blacksmith Anvil"), QColor(28, 26, 30), QColor(88, 88, 100),
     QColor(188, 188, 204), QColor(255, 146, 40), QColor(70, 44, 38)},
    {8, QStringLiteral("Vulcan the Cindermoor"), QColor(42, 8, 4), QColor(160, 36, 16),
     QColor(255, 176, 96), QColor(255, 100, 20), QColor(96, 22, 16)},
}};

} // namespace

// Throws for a number outside 1 to 8. The reference points into the fixed table, so callers may
// hold on to it.
const World& world(int number) {
    if (number < 1 || number > 8)
        throw std::runtime_error("no world " + std::to_string(number));
    return kWorlds[std::size_t(number - 1)];
}

// Cuts off the seven letters of the prefix and reads the rest as a number. A bare prefix or a rest
// that is no number gives 0. The range is not checked: "reactor12" gives 12, which world() would
// refuse.
int worldOfSkin(const QString& skin) {
    return skin.startsWith(QLatin1String("reactor")) ? skin.mid(7).toInt() : 0;
}

namespace {

QPainterPath treePath(QPointF c, double r) {
    QPainterPath p;
    for (int i = 0; i < 3; ++i) {
        const double top = c.y() - r * 0.95 + i * r * 0.42;
        const double half = r * (0.38 + 0.17 * i);
        QPainterPath tier;
        tier.moveTo(c.x(), top);
        tier.quadTo(c.x() + half * 0.4, top + r * 0.3, c.x() + half, top + r * 0.62);
        tier.quadTo(c.x(), top + r * 0.52, c.x() - half, top + r * 0.62);
        tier.quadTo(c.x() - half * 0.4, top + r * 0.3, c.x(), top);
        p = p.united(tier);
    }
    p.addRect(QRectF(c.x() - r * 0.1, c.y() + r * 0.45, r * 0.2, r * 0.45));
    return joined(p);
}

QPainterPath tombPath(QPointF c, double r) {
    QPainterPath stone;
    const QRectF body(c.x() - r * 0.5, c.y() - r * 0.45, r * 1.0, r * 1.3);
    stone.moveTo(body.left(), body.bottom());
    stone.lineTo(body.left(), body.top() + r * 0.45);
    // The arc's box has its centre 0.45 r below the body's top, exactly where the left side ended,
    // so no extra line appears. Starting at 180 degrees and sweeping by -180 leads over the top to
    // the right side; a positive sweep would sag through the stone.
    stone.arcTo(QRectF(body.left(), body.top() - r * 0.05, body.width(), r * 1.0), 180, -180);
    stone.lineTo(body.right(), body.bottom());
    stone.closeSubpath();
    QPainterPath cross;
    cross.addRect(QRectF(c.x() - r * 0.07, c.y() - r * 0.25, r * 0.14, r * 0.6));
    cross.addRect(QRectF(c.x() - r * 0.22, c.y() - r * 0.12, r * 0.44, r * 0.13));
    // The cross is cut out as a hole, so whatever lies behind shows through it.
    return stone.subtracted(joined(cross));
}

// The disc cut out at 0.52 r stays inside the rays' inner radius of 0.62 r, so a band still holds
// the rays together. Putting the face back at 0.36 r leaves an open ring around it.
QPainterPath sunPath(QPointF c, double r) {
    QPainterPath p = starPath(c, r, r * 0.62, 12, -90);
    QPainterPath disc;
    disc.addEllipse(c, r * 0.52, r * 0.52);
    QPainterPath face;
    face.addEllipse(c, r * 0.36, r * 0.36);
    return p.subtracted(disc).united(face);
}

// One arm is built pointing up from the origin and then mapped six times. The rotation acts on the
// arm first and the move to c afterwards, so each arm turns about the flake's centre.
QPainterPath flakePath(QPointF c, double r) {
    QPainterPath p;
    for (int i = 0; i < 6; ++i) {
        QTransform t;
        t.translate(c.x(), c.y());
        t.rotate(i * 60);
        QPainterPath arm;
        arm.addRect(QRectF(-r * 0.06, -r, r * 0.12, r));
        QPainterPath twig;
        twig.moveTo(0, -r * 0.55);
        twig.lineTo(r * 0.3, -r * 0.82);
        twig.lineTo(r * 0.36, -r * 0.74);
        twig.lineTo(0, -r * 0.4);
        twig.lineTo(-r * 0.36, -r * 0.74);
        twig.lineTo(-r * 0.3, -r * 0.82);
        twig.closeSubpath();
        p = p.united(t.map(arm.united(twig)));
    }
    p.addEllipse(c, r * 0.16, r * 0.16);
    return joined(p);
}

QPainterPath crystalPath(QPointF c, double r) {
    // Builds a shard standing on the origin, with its shoulders at three quarters of its height,
    // then tilts it about its foot. Negative tilts lean left. All feet stand at 0.75 r below c, so
    // the middle shard of 1.65 r peaks at 0.9 r above it.
    auto shard = [&](double dx, double h, double w, double tilt) {
        QPainterPath s;
        s.moveTo(-w, 0);
        s.lineTo(-w, -h * 0.75);
        s.lineTo(0, -h);
        s.lineTo(w, -h * 0.75);
        s.lineTo(w, 0);
        s.closeSubpath();
        QTransform t;
        t.translate(c.x() + dx, c.y() + r * 0.75);
        t.rotate(tilt);
        return t.map(s);
    };
    QPainterPath p = shard(0, r * 1.65, r * 0.22, 0);
    p = p.united(shard(-r * 0.35, r * 1.1, r * 0.18, -24));
    p = p.united(shard(r * 0.36, r * 1.2, r * 0.19, 22));
    p = p.united(shard(-r * 0.62, r * 0.6, r * 0.14, -48));
    p = p.united(shard(r * 0.64, r * 0.65, r * 0.14, 46));
    return p.simplified();
}

QPainterPath anvilPath(QPointF c, double r) {
    QPainterPath p;
    p.moveTo(c.x() - r * 0.95, c.y() - r * 0.32);
    p.lineTo(c.x() + r * 0.8, c.y() - r * 0.32);
    p.quadTo(c.x() + r * 0.8, c.y() - r * 0.02, c.x() + r * 0.35, c.y() + r * 0.08);
    p.lineTo(c.x() + r * 0.25, c.y() + r * 0.35);
    p.lineTo(c.x() + r * 0.6, c.y() + r * 0.7);
    p.lineTo(c.x() - r * 0.6, c.y() + r * 0.7);
    p.lineTo(c.x() - r * 0.25, c.y() + r * 0.35);
    p.lineTo(c.x() - r * 0.3, c.y() + r * 0.05);
    p.quadTo(c.x() - r * 0.8, c.y() - r * 0.05, c.x() - r * 0.95, c.y() - r * 0.32);
    p.closeSubpath();
    // hammer above
    QPainterPath h;
    QTransform t;
    t.translate(c.x() + r * 0.05, c.y() - r * 0.62);
    t.rotate(-28);
    // The hammer is laid out level around its own origin; turning it by -28 degrees lifts the
    // handle to the right. Head and handle overlap between 0.12 r and 0.18 r so that they form one
    // piece. The lowest corner of the head ends about 0.03 r above the anvil's face.
    QPainterPath head;
    head.addRoundedRect(QRectF(-r * 0.32, -r * 0.16, r * 0.5, r * 0.3), r * 0.05, r * 0.05);
    head.addRect(QRectF(r * 0.12, -r * 0.05, r * 0.75, r * 0.1));
    return p.united(t.map(joined(head)));
}

QPainterPath flamePath(QPointF c, double r) {
    QPainterPath p;
    p.moveTo(c.x(), c.y() - r);
    p.cubicTo(c.x() + r * 0.2, c.y() - r * 0.55, c.x() + r * 0.75, c.y() - r * 0.3,
              c.x() + r * 0.62, c.y() + r * 0.35);
    p.cubicTo(c.x() + r * 0.55, c.y() + r * 0.78, c.x() + r * 0.2, c.y() + r * 0.92, c.x(),
              c.y() + r * 0.92);
    p.cubicTo(c.x() - r * 0.2, c.y() + r * 0.92, c.x() - r * 0.62, c.y() + r * 0.78,
              c.x() - r * 0.62, c.y() + r * 0.3);
    p.cubicTo(c.x() - r * 0.62, c.y() - r * 0.1, c.x() - r * 0.3, c.y() - r * 0.2, c.x() - r * 0.28,
              c.y() - r * 0.5);
    p.cubicTo(c.x() - r * 0.05, c.y() - r * 0.3, c.x() + r * 0.05, c.y() - r * 0.6, c.x(),
              c.y() - r);
    p.closeSubpath();
    QPainterPath inner;
    inner.moveTo(c.x(), c.y() - r * 0.1);
    inner.cubicTo(c.x() + r * 0.35, c.y() + r * 0.2, c.x() + r * 0.35, c.y() + r * 0.75, c.x(),
                  c.y() + r * 0.75);
    inner.cubicTo(c.x() - r * 0.35, c.y() + r * 0.75, c.x() - r * 0.35, c.y() + r * 0.3, c.x(),
                  c.y() - r * 0.1);
    // Cutting out the inner flame leaves a hollow, closed below by a rim from 0.75 r to 0.92 r.
    return p.subtracted(inner);
}

} // namespace

QPainterPath emblemPath(int w, QPointF c, double r) {
    switch (w) {
    case 1:
        return treePath(c, r);
    case 2:
        return tombPath(c, r);
    case 3:
        return starPath(c, r, r * 0.42, 8, -90);
    case 4:
        return sunPath(c, r);
    case 5:
        return flakePath(c, r);
    case 6:
        return crystalPath(c, r);
    case 7:
        return anvilPath(c, r);
    // World 8, and any number without a case of its own, since this function does not check the
    // range. drawEmblem() does, through world().
    default:
        return flamePath(c, r);
    }
}

void drawEmblem(QPainter& p, int w, QPointF c, double r) {
    const World& wd = world(w);
    const QPainterPath path = emblemPath(w, c, r);
    // The shadow goes down first so the filled shape covers its middle. Its third argument is
    // truncated and held at 2 or more: r = 56 gives 6, r = 10 would give 1 and becomes 2.
    dropShadow(p, path, QPointF(r * 0.05, r * 0.08), std::max(2, int(r * 0.12)),
               QColor(0, 0, 0, 150));
    QLinearGradient g(c.x(), c.y() - r, c.x(), c.y() + r);
    g.setColorAt(0, lighter(wd.light, 0.6));
    g.setColorAt(0.5, wd.light);
    g.setColorAt(1, mix(wd.light, wd.accent, 0.5));
    p.fillPath(path, g);
    p.setPen(QPen(darker(wd.deep, 0.2), std::max(1.0, r * 0.05)));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

QImage elementBadge(int w, QSize size, bool lit) {
    const World& wd = world(w);
    QImage img = newCanvas(size);
    QPainter p(&img);
    setHints(p);
    const QPointF c(size.width() / 2.0, size.height() / 2.0);
    // Leaves a tenth of the shorter side free around the rim for the shadow and glow: at 200 x 200
    // the radius is 80 and the margin 20.
    const double R = std::min(size.width(), size.height()) * 0.40;
    QPainterPath rim;
    rim.addEllipse(c, R, R);
    dropShadow(p, rim, QPointF(2, 4), 6, QColor(0, 0, 0, 170));
    p.fillPath(rim,
               metalBrush(rim.boundingRect(), lit ? QColor(230, 180, 70) : QColor(170, 130, 60)));
    QPainterPath disc;
    disc.addEllipse(c, R * 0.82, R * 0.82);
    QRadialGradient g(c - QPointF(R * 0.25, R * 0.3), R * 1.1);
    g.setColorAt(0, lit ? lighter(wd.base, 0.45) : lighter(wd.base, 0.2));
    g.setColorAt(0.7, wd.base);
    g.setColorAt(1, wd.deep);
    p.fillPath(disc, g);
    p.setPen(QPen(darker(wd.deep, 0.3), 1.5));
    p.drawPath(disc);
    p.drawPath(rim);
    // rivets on the rim
    for (int i = 0; i < 8; ++i) {
        // The eighth-of-pi offset puts the rivets to either side of the top, not on it. At 0.91 R
        // they run along the middle of the rim, which spans 0.82 R to R.
        const double a = i * M_PI / 4 + M_PI / 8;
        const QPointF at(c.x() + R * 0.91 * std::cos(a), c.y() + R * 0.91 * std::sin(a));
        QRadialGradient rv(at - QPointF(1, 1), R * 0.07);
        rv.setColorAt(0, QColor(255, 240, 190));
        rv.setColorAt(1, QColor(120, 80, 30));
        p.setPen(Qt::NoPen);
        p.setBrush(rv);
        p.drawEllipse(at, R * 0.055, R * 0.055);
    }
    drawEmblem(p, w, c, R * 0.56);
    // glass highlight
    QPainterPath shine;
    shine.addEllipse(QRectF(c.x() - R * 0.6, c.y() - R * 0.75, R * 1.2, R * 0.7));
    // Trimmed to the disc so the shine stays off the metal, and drawn after the emblem so that it
    // lies over it like glass.
    p.fillPath(shine.intersected(disc), QColor(255, 255, 255, lit ? 60 : 35));
    p.end();
    // The seed depends on the world alone, so lit and unlit badges share it. The glow comes after
    // the grain and is therefore not grained itself.
    addGrain(img, stableHash(QStringLiteral("badge%1").arg(w)), 0.05);
    if (lit)
        outerGlow(img, wd.accent, 10, 1.6);
    return img;
}

QImage bossPortrait(int w, QSize size) {
    return portraitCard(w, size);
}

// The returned reference stays valid because entries are never removed and a map does not move
// them when it grows. The scale is part of the key, as the same world is a different image at each
// scale.
const QImage& puzzlePicture(int w) {
    // painted once per world and render scale, shared by its 25 pieces
    struct Painted {
        std::once_flag once;
        QImage picture;
    };
    static std::mutex lock;
    static std::map<std::pair<int, int>, Painted> pictures;
    Painted* slot = nullptr;
    {
        // The lock covers only the lookup. A number outside 1 to 8 throws in world() before an
        // entry is made.
        const std::lock_guard<std::mutex> guard(lock);
        slot = &pictures[{world(w).number, RenderScale::current()}];
    }
    // Painting happens outside the map's lock, so different pictures can be painted side by side,
    // while threads wanting the same one wait here for it. If the painting throws, the flag stays
    // unset and the next call tries again.
    std::call_once(slot->once, [&] { slot->picture = paintScene(w, QSize(500, 500)); });
    return slot->picture;
}

// Rows and columns count from 1 to 5. In a picture 1000 pixels wide at ratio 2 a piece is 200
// pixels, and row 4, column 3 is copied from x = 400, y = 600. The target size is multiplied by
// the same ratio, because scaled() also counts in pixels.
QImage puzzlePiece(int w, int row, int col, QSize size) {
    const QImage& full = puzzlePicture(w);
    const int pw = full.width() / 5, ph = full.height() / 5; // pixels, not units
    const int scale = int(full.devicePixelRatio());
    return full.copy((col - 1) * pw, (row - 1) * ph, pw, ph)
        .scaled(size * scale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace imagegen
