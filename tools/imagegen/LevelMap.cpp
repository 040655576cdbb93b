/*
 * Paints the campaign map on which eight worlds are joined by one trail. The level and boss
 * positions in the tables drive nearly everything: they colour the ground around each world,
 * attract its scenery, shape the trail and place the markers. Ground is computed pixel by pixel
 * first; river, scenery, haze, trail, markers, compass and frame are then painted over it from
 * back to front, and shading and grain finish the whole. Randomness comes from fixed seeds, and
 * scatter and scenery draw on one shared generator, so an extra draw anywhere changes what follows
 * it.
 */
#include "Families.h"
#include "Paint.h"
#include "Worlds.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <vector>

namespace imagegen {

namespace {

// Marker positions of the ten levels of each world and of its boss, as stored with
// the levels; the map screen adds the layout origin (-15, 60).
const int kLevels[8][10][2] = {
    {{242, 451},
     {274, 449},
     {299, 469},
     {292, 499},
     {267, 517},
     {234, 526},
     {198, 518},
     {174, 496},
     {159, 465},
     {155, 433}},
    {{60, 504},
     {58, 538},
     {67, 571},
     {91, 596},
     {124, 604},
     {160, 602},
     {195, 598},
     {230, 592},
     {265, 583},
     {300, 575}},
    {{393, 605},
     {421, 628},
     {458, 629},
     {492, 611},
     {511, 581},
     {508, 546},
     {495, 514},
     {472, 486},
     {447, 458},
     {419, 435}},
    {{376, 282},
     {408, 264},
     {419, 229},
     {400, 203},
     {363, 196},
     {327, 214},
     {291, 231},
     {253, 227},
     {236, 196},
     {246, 165}},
    {{361, 78},
     {399, 64},
     {440, 59},
     {481, 64},
     {514, 81},
     {540, 108},
     {566, 134},
     {592, 160},
     {621, 139},
     {650, 117}},
    {{806, 133},
     {819, 167},
     {802, 200},
     {768, 212},
     {732, 218},
     {694, 223},
     {654, 227},
     {617, 232},
     {590, 252},
     {575, 283}},
    {{556, 453},
     {578, 480},
     {613, 495},
     {649, 504},
     {690, 510},
     {728, 516},
     {762, 534},
     {794, 550},
     {825, 565},
     {857, 583}},
    {{991, 495},
     {1002, 458},
     {988, 420},
     {951, 405},
     {913, 417},
     {876, 431},
     {837, 436},
     {800, 426},
     {791, 390},
     {815, 365}},
};
// One point per world, in the same stored coordinates as the levels: the first boss, (79, 413),
// stands at (64, 473) on the map.
const int kBosses[8][2] = {{79, 413},  {387, 521}, {353, 362}, {285, 91},
                           {732, 108}, {550, 367}, {925, 539}, {881, 314}};
const QPointF kOrigin(-15, 60);

// Both indices count from 0 and must stay inside the table, 0 to 7 and 0 to 9; levelAt(0, 0) is
// (227, 511).
QPointF levelAt(int w, int i) {
    return QPointF(kLevels[w][i][0], kLevels[w][i][1]) + kOrigin;
}
QPointF bossAt(int w) {
    return QPointF(kBosses[w][0], kBosses[w][1]) + kOrigin;
}

// The whole campaign in playing order: ten levels, then the world's boss.
std::vector<QPointF> route() {
    std::vector<QPointF> pts;
    // Gives 8 * 11 = 88 points. A boss is followed directly by the next world's first level, so
    // the trail never breaks.
    for (int w = 0; w < 8; ++w) {
        for (int i = 0; i < 10; ++i)
            pts.push_back(levelAt(w, i));
        pts.push_back(bossAt(w));
    }
    return pts;
}

// Draws a Catmull-Rom curve as cubic segments, which passes through each given point. The list
// must not be empty, since its first point starts the path; a single point gives no segment.
QPainterPath smoothPath(const std::vector<QPointF>& pts) {
    QPainterPath path(pts.front());
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
        // At the two ends there is no neighbour, so the end point stands in for it.
        const QPointF p0 = pts[i ? i - 1 : i], p1 = pts[i], p2 = pts[i + 1],
                      p3 = pts[std::min(i + 2, pts.size() - 1)];
        // The direction at a point follows the line between its neighbours, and a sixth of that
        // line is the handle's length. Neighbouring segments share it, so the curve has no kinks.
        // From (227, 511) to (259, 509) the first handle lies at about (232.3, 510.7).
        path.cubicTo(p1 + (p2 - p0) / 6.0, p2 - (p3 - p1) / 6.0, p2);
    }
    return path;
}

QColor groundOf(int w) {
    // Static because paintLevelMap asks for these colours eight times per pixel; the table is
    // built only on the first call.
    static const QColor g[8] = {QColor(58, 96, 46),    QColor(96, 98, 108),   QColor(92, 74, 140),
                                QColor(214, 176, 104), QColor(206, 226, 240), QColor(120, 108, 94),
                                QColor(96, 84, 80),    QColor(110, 40, 26)};
    return g[w];
}

// Draws one piece of scenery standing on at, with s as its rough height. w counts from 0, while
// world() counts from 1. Cases 1, 3, 5 and 6 take one number from rng and the others none, so a
// change in that alters the pieces drawn afterwards.
void motif(QPainter& p, int w, QPointF at, double s, Rng& rng) {
    const World& wd = world(w + 1);
    switch (w) {
    case 0: { // pines
        QPainterPath t;
        // Three overlapping tiers, wider towards the bottom. With s = 20 they start 20, 15 and 10
        // above the foot, are 8 high and reach 3.6, 5.6 and 7.6 to either side.
        for (int i = 0; i < 3; ++i) {
            const double top = at.y() - s + i * s * 0.25;
            const double half = s * (0.18 + 0.1 * i);
            t.moveTo(at.x(), top);
            t.lineTo(at.x() + half, top + s * 0.4);
            t.lineTo(at.x() - half, top + s * 0.4);
            t.closeSubpath();
        }
        // Turns the overlapping triangles into one path without crossing edges before it is
        // filled.
        t = t.simplified();
        QPainterPath shadow;
        shadow.addEllipse(QRectF(at.x() - s * 0.3, at.y() - s * 0.06, s * 0.6, s * 0.14));
        p.fillPath(shadow, QColor(0, 0, 0, 70));
        // The trunk begins 0.12 s above the foot and the lowest tier ends at 0.1 s, so the
        // branches painted next hide the joint.
        p.fillRect(QRectF(at.x() - s * 0.04, at.y() - s * 0.12, s * 0.08, s * 0.14),
                   QColor(60, 40, 20));
        // Both y values are 0, which makes the gradient run sideways: light on the left, dark on
        // the right.
        QLinearGradient g(at.x() - s * 0.3, 0, at.x() + s * 0.3, 0);
        g.setColorAt(0, lighter(wd.base, 0.2));
        g.setColorAt(1, darker(wd.base, 0.45));
        p.fillPath(t, g);
        break;
    }
    case 1: { // tombstones and dead trees
        // About three in ten are dead trees, the rest tombstones.
        if (rng.uniform() < 0.3) {
            p.setPen(QPen(QColor(50, 44, 52), s * 0.07, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(at, at + QPointF(0, -s * 0.8));
            p.drawLine(at + QPointF(0, -s * 0.5), at + QPointF(s * 0.3, -s * 0.8));
            p.drawLine(at + QPointF(0, -s * 0.6), at + QPointF(-s * 0.25, -s * 0.85));
        } else {
            // The emblem's point is raised by 0.3 s, the same figure as its size, to bring it up
            // from the foot.
            const QPainterPath t = emblemPath(2, at + QPointF(0, -s * 0.3), s * 0.3);
            QLinearGradient g(at.x() - s * 0.2, 0, at.x() + s * 0.2, 0);
            g.setColorAt(0, QColor(190, 190, 200));
            g.setColorAt(1, QColor(90, 90, 104));
            p.fillPath(t, g);
        }
        break;
    }
    case 2: { // crystal spires
        const QPainterPath c = emblemPath(6, at + QPointF(0, -s * 0.35), s * 0.32);
        QLinearGradient g(at.x() - s * 0.3, 0, at.x() + s * 0.3, 0);
        g.setColorAt(0, QColor(230, 190, 255));
        g.setColorAt(1, QColor(110, 60, 180));
        p.fillPath(c, g);
        break;
    }
    case 3: { // dunes and palms
        if (rng.uniform() < 0.5) {
            QPainterPath d;
            d.moveTo(at.x() - s * 0.6, at.y());
            d.quadTo(at.x() - s * 0.1, at.y() - s * 0.35, at.x() + s * 0.6, at.y());
            d.closeSubpath();
            QLinearGradient g(at.x(), at.y() - s * 0.35, at.x(), at.y());
            g.setColorAt(0, QColor(250, 220, 150));
            g.setColorAt(1, QColor(190, 140, 70));
            p.fillPath(d, g);
        } else {
            p.setPen(QPen(QColor(110, 70, 30), s * 0.06));
            p.drawLine(at, at + QPointF(s * 0.08, -s * 0.7));
            for (int l = 0; l < 5; ++l) {
                // Five fronds at -180, -135, -90, -45 and 0 degrees, the upper half of a circle.
                // The flattened height and the extra 0.12 s let them droop: with s = 20 the outer
                // tips hang 2.4 below the crown and the middle one rises only 1.6 above it.
                const double a = (l * 45 - 180) * M_PI / 180;
                p.setPen(QPen(QColor(60, 120, 40), s * 0.07, Qt::SolidLine, Qt::RoundCap));
                p.drawLine(at + QPointF(s * 0.08, -s * 0.7),
                           at + QPointF(s * 0.08 + std::cos(a) * s * 0.35,
                                        -s * 0.7 + std::sin(a) * s * 0.2 + s * 0.12));
            }
        }
        break;
    }
    case 4: { // snowy peaks
        QPainterPath m;
        m.moveTo(at.x() - s * 0.6, at.y());
        m.lineTo(at.x(), at.y() - s * 0.9);
        m.lineTo(at.x() + s * 0.6, at.y());
        m.closeSubpath();
        QLinearGradient g(at.x() - s * 0.3, 0, at.x() + s * 0.3, 0);
        g.setColorAt(0, QColor(200, 220, 240));
        g.setColorAt(1, QColor(90, 130, 180));
        p.fillPath(m, g);
        QPainterPath cap;
        // At this height the mountain is 0.213 s wide to either side, so 0.22 s covers its slopes
        // fully. The fourth point lies higher than the cap's corners and gives the snow a ragged
        // lower edge.
        cap.moveTo(at.x() - s * 0.22, at.y() - s * 0.58);
        cap.lineTo(at.x(), at.y() - s * 0.9);
        cap.lineTo(at.x() + s * 0.22, at.y() - s * 0.58);
        cap.lineTo(at.x() + s * 0.05, at.y() - s * 0.64);
        cap.closeSubpath();
        p.fillPath(cap, QColor(255, 255, 255));
        break;
    }
    case 5: { // boulders with teal crystals
        QPainterPath b;
        b.addEllipse(QRectF(at.x() - s * 0.4, at.y() - s * 0.45, s * 0.8, s * 0.5));
        QRadialGradient g(at + QPointF(-s * 0.15, -s * 0.35), s * 0.6);
        g.setColorAt(0, QColor(180, 166, 146));
        g.setColorAt(1, QColor(70, 62, 54));
        p.fillPath(b, g);
        // Roughly every second boulder carries a crystal, painted after the rock so that it sits
        // on top.
        if (rng.uniform() < 0.5)
            p.fillPath(emblemPath(6, at + QPointF(s * 0.15, -s * 0.5), s * 0.15), wd.accent);
        break;
    }
    case 6: { // chimneys and anvils
        if (rng.uniform() < 0.5) {
            p.fillRect(QRectF(at.x() - s * 0.12, at.y() - s * 0.8, s * 0.24, s * 0.8),
                       QColor(80, 70, 70));
            QRadialGradient fire(at + QPointF(0, -s * 0.85), s * 0.3);
            fire.setColorAt(0, QColor(255, 200, 90, 230));
            fire.setColorAt(1, QColor(255, 90, 20, 0));
            p.setPen(Qt::NoPen);
            p.setBrush(fire);
            p.drawEllipse(at + QPointF(0, -s * 0.85), s * 0.3, s * 0.3);
        } else {
            p.fillPath(emblemPath(7, at + QPointF(0, -s * 0.25), s * 0.3), QColor(70, 70, 80));
        }
        break;
    }
    // Takes the last world, index 7, and any other value.
    default: { // lava cracks and smoking cones
        QPainterPath cone;
        cone.moveTo(at.x() - s * 0.5, at.y());
        cone.lineTo(at.x() - s * 0.1, at.y() - s * 0.55);
        cone.lineTo(at.x() + s * 0.1, at.y() - s * 0.55);
        cone.lineTo(at.x() + s * 0.5, at.y());
        cone.closeSubpath();
        p.fillPath(cone, QColor(60, 24, 20));
        QRadialGradient glow(at + QPointF(0, -s * 0.55), s * 0.25);
        glow.setColorAt(0, QColor(255, 210, 90, 240));
        glow.setColorAt(1, QColor(255, 60, 0, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(at + QPointF(0, -s * 0.55), s * 0.25, s * 0.25);
        break;
    }
    }
}

// Measures to sample points, not to the curve between them, so the result is only as fine as the
// sampling. An empty list gives 1e9, which counts as far away.
double distanceToRoute(QPointF at, const std::vector<QPointF>& dense) {
    double best = 1e9;
    for (const QPointF& q : dense)
        best = std::min(best, std::hypot(at.x() - q.x(), at.y() - q.y()));
    return best;
}

} // namespace

// The positions of river, haze, levels and compass are fixed map units and do not follow size;
// only the ground, the scenery's limits and the frame adapt to it.
QImage paintLevelMap(QSize size) {
    QImage img = newCanvas(size, Qt::black);
    const int W = size.width(), H = size.height();
    // ground: every pixel takes the colours of the nearby worlds, softly blended
    std::vector<std::vector<QPointF>> sites(8);
    for (int w = 0; w < 8; ++w) {
        for (int i = 0; i < 10; ++i)
            sites[std::size_t(w)].push_back(levelAt(w, i));
        sites[std::size_t(w)].push_back(bossAt(w));
    }
    // This sandy colour has a constant weight of 0.25. It shows where no world is near and keeps
    // the sum above zero for the division further down.
    const QColor neutral(170, 150, 104);
    // The loops run over real pixels, and unitAt turns them into map units, so a sharper picture
    // shows the same pattern in more detail.
    const double dpr = img.devicePixelRatio();
    for (int py = 0; py < img.height(); ++py) {
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(py));
        const float y = unitAt(py, dpr);
        for (int px = 0; px < img.width(); ++px) {
            const float x = unitAt(px, dpr);
            double r = neutral.red() * 0.25, g = neutral.green() * 0.25, b = neutral.blue() * 0.25,
                   sum = 0.25;
            // Shifts the point before distances are taken, by nothing where the noise is 0.5, so
            // the borders between worlds wander instead of being smooth arcs.
            const float warp = fbm(x / 70.0f, y / 70.0f, 31, 3) * 60 - 30;
            for (int w = 0; w < 8; ++w) {
                double nearest = 1e18; // squared distance to the world's nearest site
                for (const QPointF& s : sites[std::size_t(w)]) {
                    const double dx = x + warp - s.x(), dy = y - warp - s.y();
                    nearest = std::min(nearest, dx * dx + dy * dy);
                }
                // The weight falls off as a bell curve with a spread of 58 units; the squared
                // distance goes in directly, without a root. With no other world near, a site has
                // weight 4 and a share of 4 / 4.25, or 94 percent. At 58 units it is still about
                // 91 percent, at 174 about 15.
                const double weight = std::exp(-nearest / (2 * 58.0 * 58.0)) * 4;
                const QColor c = groundOf(w);
                r += c.red() * weight;
                g += c.green() * weight;
                b += c.blue() * weight;
                sum += weight;
            }
            // painted relief: light from the upper left over a rolling height field
            const float hx =
                fbm((x + 3) / 170.0f, y / 170.0f, 90, 3) - fbm((x - 3) / 170.0f, y / 170.0f, 90, 3);
            const float hy =
                fbm(x / 170.0f, (y + 3) / 170.0f, 90, 3) - fbm(x / 170.0f, (y - 3) / 170.0f, 90, 3);
            // The difference in height across 6 units is amplified, then limited so that relief
            // changes brightness by at most 15 percent: a sum of 0.02 gives 0.9, while 0.04 would
            // give 0.8 and is held at 0.85.
            const double relief = std::clamp(1.0 - (hx + hy) * 5.0, 0.85, 1.15);
            const double n = (0.82 + 0.3 * fbm(x / 40.0f, y / 40.0f, 77, 5) +
                              0.08 * (fbm(x / 5.0f, y / 5.0f, 78, 2) - 0.5)) *
                             relief;
            // Dividing by sum makes the weighted total an average again. The clamp is needed
            // because n can exceed 1: 240 * 1.1 = 264 becomes 255.
            line[px] =
                qRgb(std::clamp(int(r / sum * n), 0, 255), std::clamp(int(g / sum * n), 0, 255),
                     std::clamp(int(b / sum * n), 0, 255));
        }
    }
    // Opened only now, since the loop above writes straight into the image's memory.
    QPainter p(&img);
    setHints(p);
    // a river from the frozen peaks down to the sea in the south
    QPainterPath river(QPointF(700, -10));
    // The river starts above the picture and runs down to y 780, so its round ends stay out of
    // sight on a map 768 high.
    river.cubicTo(QPointF(690, 120), QPointF(560, 210), QPointF(520, 330));
    river.cubicTo(QPointF(480, 420), QPointF(560, 460), QPointF(520, 560));
    river.cubicTo(QPointF(500, 640), QPointF(560, 700), QPointF(540, 780));
    // One path stroked three times, each narrower than the last: a dark bank, the water, and a
    // thin highlight shifted up and to the left.
    p.setPen(QPen(QColor(40, 70, 100, 200), 16, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(river);
    p.setPen(QPen(QColor(90, 150, 190, 220), 9, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(river);
    p.setPen(QPen(QColor(200, 230, 250, 90), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(river.translated(-2, -1));

    // the trail through every level and boss, in playing order
    const std::vector<QPointF> pts = route();
    const QPainterPath trail = smoothPath(pts);
    std::vector<QPointF> dense;
    // 1601 samples including both ends, spread along the whole trail, for the distance test below.
    for (int i = 0; i <= 1600; ++i)
        dense.push_back(trail.pointAtPercent(i / 1600.0));

    // world scenery, scattered away from the trail, drawn back to front
    struct Item {
        // The foot of the piece, its world counted from 0, and its size.
        QPointF at;
        int w;
        double s;
    };
    std::vector<Item> items;
    Rng rng(2024);
    for (int w = 0; w < 8; ++w) {
        const auto& s = sites[std::size_t(w)];
        // These are 130 attempts per world; those that land too near the edge or the trail are
        // dropped, not repeated.
        for (int k = 0; k < 130; ++k) {
            const QPointF base = s[std::size_t(rng.below(int(s.size())))];
            // The random angle and distance are taken from one of the world's eleven sites; the
            // 0.8 below flattens the ring a little.
            const double a = rng.uniform() * 2 * M_PI, d = rng.range(18, 80);
            const QPointF at(base.x() + std::cos(a) * d, base.y() + std::sin(a) * d * 0.8);
            // More room is kept at the top, because the pieces rise from their foot.
            if (at.x() < 10 || at.x() > W - 10 || at.y() < 20 || at.y() > H - 6)
                continue;
            // Keeps the feet at least 16 units from the sampled trail, so scenery does not crowd
            // the track.
            if (distanceToRoute(at, dense) < 16)
                continue;
            items.push_back({at, w, rng.range(14, 26)});
        }
    }
    // A lower foot counts as nearer, so it is painted later and overlaps what stands behind.
    std::sort(items.begin(), items.end(),
              [](const Item& a, const Item& b) { return a.at.y() < b.at.y(); });
    for (const Item& it : items)
        motif(p, it.w, it.at, it.s, rng);

    // fog over the graveyard, glow over the forge and the volcano
    auto haze = [&](QPointF c, double r, QColor colour) {
        QRadialGradient g(c, r);
        g.setColorAt(0, colour);
        // Fades to the same colour at zero alpha, so the rim disappears without turning dark.
        g.setColorAt(1, withAlpha(colour, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(c, r, r);
    };
    haze(QPointF(170, 620), 150, QColor(220, 225, 240, 70));
    haze(QPointF(720, 580), 120, QColor(255, 140, 40, 50));
    haze(QPointF(900, 470), 130, QColor(255, 80, 20, 60));
    // These last two lie over the snowy world and the crystal world.
    haze(QPointF(500, 150), 160, QColor(255, 255, 255, 50));
    haze(QPointF(440, 560), 110, QColor(200, 120, 255, 50));

    // the trail itself: a dark bed, a sandy track and stepping stones at every level
    p.setBrush(Qt::NoBrush);
    // The brush was cleared first because haze leaves its gradient set, and drawPath would fill
    // the open trail with it.
    p.setPen(QPen(QColor(40, 24, 10, 150), 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(trail);
    p.setPen(QPen(QColor(226, 196, 134), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(trail);
    p.setPen(QPen(QColor(150, 100, 50), 1.6, Qt::DashLine, Qt::RoundCap));
    p.drawPath(trail);
    for (int w = 0; w < 8; ++w) {
        for (int i = 0; i < 10; ++i) {
            // The stones come after the trail, so the track seems to pass beneath them. They are
            // slightly flattened, and the offset gradient lights them from the upper left.
            const QPointF c = levelAt(w, i);
            QRadialGradient g(c - QPointF(3, 3), 14);
            g.setColorAt(0, QColor(250, 236, 200));
            g.setColorAt(1, QColor(140, 110, 70));
            p.setPen(QPen(QColor(60, 36, 14), 1.4));
            p.setBrush(g);
            p.drawEllipse(c, 10, 8.5);
        }
        // the boss's lair: a round stone dais with the world's emblem cut in it,
        // glowing in the world's colour; the boss badge stands on it when it appears
        const QPointF b = bossAt(w);
        // Reaches 80 units, well past the dais of 52, so a ring of light remains around the stone
        // painted over it.
        haze(b, 80, withAlpha(world(w + 1).accent, 110));
        QPainterPath dais;
        // The lower ellipse is larger and sits 6 units down. At the back both end 32 above the
        // centre; at the front 44 against 32, which leaves 12 units of visible side and makes the
        // dais look thick.
        dais.addEllipse(b + QPointF(0, 6), 52, 38);
        dropShadow(p, dais, QPointF(2, 5), 6, QColor(0, 0, 0, 160));
        // The seed changes with the world, and the top uses another range, so the stones do not
        // repeat.
        fillStone(p, dais, 7000u + unsigned(w), QColor(150, 136, 118));
        QPainterPath top;
        top.addEllipse(b, 46, 32);
        fillStone(p, top, 7100u + unsigned(w), QColor(180, 166, 146));
        p.setPen(QPen(QColor(60, 44, 30), 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawPath(dais);
        p.drawPath(top);
        p.save();
        // Squashes the emblem about its own centre so that it lies flat on the stone: b stays put,
        // and a point 20 below it moves to 14. save and restore keep the scaling and the opacity
        // from the next world.
        p.translate(b);
        p.scale(1.0, 0.7);
        p.translate(-b);
        p.setOpacity(0.75);
        drawEmblem(p, w + 1, b, 20);
        p.restore();
    }
    // compass rose in the free north-east corner
    const QPointF compass(940, 130);
    p.setPen(QPen(QColor(90, 50, 20, 200), 1.5));
    p.setBrush(QColor(240, 220, 170, 120));
    p.drawEllipse(compass, 46, 46);
    // The star's outer size of 44 fits just inside the circle of 46; the smaller red one is laid
    // over it.
    const QPainterPath rose = starPath(compass, 44, 10, 4);
    p.fillPath(rose, metalBrush(rose.boundingRect(), QColor(210, 160, 60)));
    p.fillPath(starPath(compass, 26, 7, 4, -45), QColor(150, 30, 20, 200));
    // frame
    p.setPen(QPen(metalBrush(QRectF(0, 0, W, H), QColor(170, 120, 50)), 10));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(5, 5, W - 10, H - 10));
    p.setPen(QPen(QColor(50, 26, 8), 2));
    // Inset by 11 with a width of 2, this covers 10 to 12 and closes up against the gold band.
    p.drawRect(QRectF(11, 11, W - 22, H - 22));
    p.end();
    // Applied after the frame, so the darkened edges and the grain affect the border as well.
    vignette(img, 0.45);
    addGrain(img, 4096, 0.05);
    return img;
}

} // namespace imagegen
