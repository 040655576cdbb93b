/*
 * Supplies the drawing tools the picture painters share: repeatable noise, canvases, blur, shadow
 * and glow, material fills, lettering and simple outlines. Painters work in units; newCanvas
 * multiplies them by the thread's render scale and stores that scale in the image as its device
 * pixel ratio, which blur, glow and grain later read back. Materials are noise textures clipped
 * into a path. Noise depends only on seed and position, so equal input gives equal texture. The
 * render scale belongs to each thread, while the font family is shared by all.
 */
#include "Paint.h"

#include <QFontDatabase>
#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <thread>
#include <vector>

namespace imagegen {

// FNV-1a taken over 16-bit units, which for ASCII text equals the hash of its bytes. Unlike a hash
// with a per-process seed it gives the same value in every run; changing it would change each
// texture seeded from it.
std::uint32_t stableHash(const QString& text) {
    std::uint32_t h = 2166136261u;
    for (QChar c : text) {
        h ^= c.unicode();
        h *= 16777619u;
    }
    return h;
}

// Zero is the one state the shifts cannot leave, so it is replaced by a fixed start value.
std::uint32_t Rng::next() {
    // xorshift32
    std::uint32_t x = state_ ? state_ : 0x1234567u;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    state_ = x;
    return x;
}

double Rng::uniform() {
    // Keeps the top 24 bits and divides by 2^24, so the result can be 0 but stays below 1.
    return (next() >> 8) / double(1u << 24);
}

namespace {

// A fixed pseudo-random value from 0 to 1, both included, for a grid point. The arithmetic is
// unsigned because it is meant to wrap, which also makes negative coordinates well defined.
float lattice(int x, int y, std::uint32_t seed) {
    std::uint32_t h =
        std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xffffff) / float(0xffffff);
}

float smooth(float t) {
    // The slope is zero at 0 and 1, so neighbouring noise cells meet without a crease; 0.25
    // becomes 0.156 and 0.5 stays.
    return t * t * (3 - 2 * t);
}

} // namespace

// Blends the values of the four surrounding grid points, first along x on both rows, then between
// the rows along y.
float valueNoise(float x, float y, std::uint32_t seed) {
    // floor, not a bare cast: -0.5 must land in cell -1 with a fraction of 0.5, while a cast would
    // give cell 0 and a negative fraction.
    const int xi = int(std::floor(x)), yi = int(std::floor(y));
    const float tx = smooth(x - xi), ty = smooth(y - yi);
    const float a = lattice(xi, yi, seed), b = lattice(xi + 1, yi, seed);
    const float c = lattice(xi, yi + 1, seed), d = lattice(xi + 1, yi + 1, seed);
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

// Sums layers of noise, each about twice as fine and half as strong. Dividing by the total weight,
// 0.875 for three octaves, keeps the result within 0 to 1. At least one octave is needed, or the
// division is 0 by 0.
float fbm(float x, float y, std::uint32_t seed, int octaves) {
    float sum = 0, amp = 0.5f, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        // Each octave has its own seed, so the layers are not shrunken copies of one another.
        sum += amp * valueNoise(x, y, seed + std::uint32_t(i) * 101u);
        norm += amp;
        x *= 2.03f;
        y *= 2.03f;
        amp *= 0.5f;
    }
    return sum / norm;
}

namespace {
// Per thread, so workers can paint at different scales at once; a new thread starts at 1.
thread_local int renderScale = 1;

QImage pixelCanvas(QSize pixels, qreal scale, QColor fill = Qt::transparent) {
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory, so the fill is needed even for a transparent
    // canvas.
    image.fill(fill);
    image.setDevicePixelRatio(scale);
    return image;
}
} // namespace

// Remembers the scale in force and puts it back on destruction, so scopes can nest. An object must
// end on the thread that made it, since the value is per thread.
RenderScale::RenderScale(int scale) : previous_(renderScale) {
    renderScale = std::max(1, scale);
}
RenderScale::~RenderScale() {
    renderScale = previous_;
}
int RenderScale::current() {
    return renderScale;
}

// 100 x 140 units at scale 2 give 200 x 280 pixels, while a painter on the image still works in
// 100 x 140.
QImage newCanvas(QSize size, QColor fill) {
    return pixelCanvas(size * renderScale, renderScale, fill);
}

// In units, not pixels, so it fits the coordinates of a painter on the image.
QRect bounds(const QImage& image) {
    return QRect(QPoint(0, 0), image.deviceIndependentSize().toSize());
}

void setHints(QPainter& p) {
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                     QPainter::TextAntialiasing);
}

namespace {

// A box of full weight over [-r, r] and weight `edge` (0..1) at -r-1 and r+1: a
// box whose width need not be a whole number of pixels.
struct Box {
    int r;
    float edge;
};

// The box whose spread (variance) is `scale`^2 times that of a plain box of radius
// `r`: the same blur, measured in units, on a finer picture.
Box scaledBox(int r, double scale) {
    // A box of 2r+1 equal weights has variance r(r+1)/3. For r = 3 and scale 2 the target is 16;
    // the loop stops at k = 6, whose variance is 14, and the edge weight of 26/66, about 0.39,
    // supplies the rest.
    const double target = scale * scale * r * (r + 1) / 3.0;
    int k = r;
    while ((k + 1) * (k + 2) / 3.0 <= target)
        ++k;
    const double plain = k * (k + 1) / 3.0;
    // Solves for the rim weight that brings the variance to the target. The loop ended with the
    // target below (k+1)(k+2)/3, so the divisor is positive. At scale 1 the result is 0, a plain
    // box.
    const double edge = (2 * k + 1) * (target - plain) / (2 * ((k + 1) * (k + 1) - target));
    return {k, float(std::clamp(edge, 0.0, 1.0))};
}

// One horizontal box pass over premultiplied channels, written transposed so two
// calls blur both axes.
void boxPassTransposed(const std::vector<float>& src, std::vector<float>& dst, int w, int h,
                       Box box) {
    const int r = box.r;
    const float norm = 1.0f / (float(2 * r + 1) + 2 * box.edge);
    for (int y = 0; y < h; ++y) {
        for (int ch = 0; ch < 4; ++ch) {
            // A running sum over the window, so the cost for each pixel does not grow with the
            // radius.
            float acc = 0;
            auto at = [&](int x) {
                // Positions past either end repeat the border pixel, so the picture does not fade
                // towards its edges.
                return src[(std::size_t(y) * w + std::clamp(x, 0, w - 1)) * 4 + ch];
            };
            for (int x = -r; x <= r; ++x)
                acc += at(x);
            for (int x = 0; x < w; ++x) {
                const float rim = box.edge > 0 ? box.edge * (at(x - r - 1) + at(x + r + 1)) : 0.0f;
                dst[(std::size_t(x) * h + y) * 4 + ch] = (acc + rim) * norm;
                // Moves the window one pixel on for the next x; it must follow the write, which
                // needs the sum centred on the present x.
                acc += at(x + r + 1) - at(x - r);
            }
        }
    }
}

} // namespace

// Three box passes on each axis come close to a Gaussian blur. Working on premultiplied channels
// keeps the colour of clear pixels from bleeding into the result. The radius is in units and the
// device pixel ratio widens the box; a radius of 0 or less only converts the format.
QImage blurred(const QImage& image, int radius) {
    QImage src = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (radius <= 0)
        return src;
    const int w = src.width(), h = src.height();
    std::vector<float> a(std::size_t(w) * h * 4), b(a.size());
    for (int y = 0; y < h; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            float* px = &a[(std::size_t(y) * w + x) * 4];
            px[0] = qRed(line[x]);
            px[1] = qGreen(line[x]);
            px[2] = qBlue(line[x]);
            px[3] = qAlpha(line[x]);
        }
    }
    // Half the radius, but at least 1, so radii 1 to 3 all blur alike at a given scale.
    const Box box = scaledBox(std::max(1, radius / 2), src.devicePixelRatio());
    for (int pass = 0; pass < 3; ++pass) {
        boxPassTransposed(a, b, w, h, box); // b is h x w
        boxPassTransposed(b, a, h, w, box); // back to w x h
    }
    QImage out = pixelCanvas(src.size(), src.devicePixelRatio());
    for (int y = 0; y < h; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const float* px = &a[(std::size_t(y) * w + x) * 4];
            // Premultiplied colour must not exceed its alpha, and float rounding could push it
            // over, hence the limits on each channel.
            const int al = std::clamp(int(px[3] + 0.5f), 0, 255);
            line[x] = qRgba(std::min(al, int(px[0] + 0.5f)), std::min(al, int(px[1] + 0.5f)),
                            std::min(al, int(px[2] + 0.5f)), al);
        }
    }
    return out;
}

void dropShadow(QPainter& p, const QPainterPath& path, QPointF offset, int blur, QColor colour) {
    // the mask is cut in the device's own pixels, so it lines up with the shape
    const qreal scale = p.device()->devicePixelRatio();
    // Qt applies the leftmost matrix first: the painter's transform, then the offset, then the
    // scaling to pixels. So the shadow falls the same way even when the painter is rotated or
    // scaled.
    const QTransform toPixels = p.transform() * QTransform::fromTranslate(offset.x(), offset.y()) *
                                QTransform::fromScale(scale, scale);
    // Room for the blur to spread: at scale 1 a blur of 4 uses box radius 2, three passes reach 6,
    // and 8 are kept.
    const int margin = int(std::ceil(blur * 2 * scale));
    const QRect device(0, 0, p.device()->width(), p.device()->height());
    const QRect area = toPixels.map(path)
                           .boundingRect()
                           .toAlignedRect()
                           .adjusted(-margin, -margin, margin, margin)
                           .intersected(device);
    if (area.isEmpty())
        return;
    // The ratio is 1 while the mask is drawn because toPixels already contains the scale. The true
    // ratio is set afterwards, so that blurred() widens its box and drawImage shows the mask at
    // the right size.
    QImage mask = pixelCanvas(area.size(), 1);
    {
        QPainter m(&mask);
        setHints(m);
        m.setTransform(toPixels * QTransform::fromTranslate(-area.left(), -area.top()));
        m.fillPath(path, colour);
    }
    mask.setDevicePixelRatio(scale);
    p.save();
    p.resetTransform();
    // With the transform reset the painter counts in units, so the pixel position is divided by
    // the scale.
    p.drawImage(QPointF(area.topLeft()) / scale, blurred(mask, blur));
    p.restore();
}

void outerGlow(QImage& image, QColor colour, int radius, double strength) {
    QImage mask = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    {
        QPainter m(&mask);
        // Replaces the colour and keeps the coverage, which turns the picture into a flat
        // silhouette.
        m.setCompositionMode(QPainter::CompositionMode_SourceIn);
        m.fillRect(bounds(mask), colour);
    }
    QImage soft = blurred(mask, radius);
    QImage out = pixelCanvas(image.size(), image.devicePixelRatio());
    QPainter p(&out);
    // Opacity ends at 1, so a strength of 1.5 is drawn once in full and once more at 0.5.
    p.setOpacity(std::min(1.0, strength));
    p.drawImage(0, 0, soft);
    if (strength > 1.0) {
        p.setOpacity(strength - 1.0);
        p.drawImage(0, 0, soft);
    }
    p.setOpacity(1.0);
    // The picture goes on top, so the glow shows only around it and through its translucent parts.
    p.drawImage(0, 0, image);
    p.end();
    image = out;
}

// Shifts the brightness of painted pixels by long-wave fibre noise and fine specks. Clear pixels
// are skipped and alpha is left as it was.
void addGrain(QImage& image, std::uint32_t seed, double amount, double scale) {
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const float fs = float(0.08 / scale);
    const int dpr = int(image.devicePixelRatio());
    for (int py = 0; py < image.height(); ++py) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(py));
        const float y = unitAt(py, dpr);
        for (int px = 0; px < image.width(); ++px) {
            const int a = qAlpha(line[px]);
            if (a == 0)
                continue;
            const double fibre = fbm(unitAt(px, dpr) * fs, y * fs, seed, 3) - 0.5;
            // one speck per unit, so a sharper picture has the same grain, not a finer one
            const double speck = lattice(px / dpr, py / dpr, seed ^ 0x5bd1e995u) - 0.5;
            // Scaled by alpha because the channels are premultiplied. With amount 0.04 on an
            // opaque pixel the shift stays within about 5 levels of 255, and using one shift for
            // all three channels nearly keeps the hue.
            const double d = (fibre * 0.6 + speck * 0.4) * amount * a;
            auto ch = [&](int v) { return std::clamp(int(v + d), 0, a); };
            line[px] = qRgba(ch(qRed(line[px])), ch(qGreen(line[px])), ch(qBlue(line[px])), a);
        }
    }
}

void vignette(QImage& image, double strength) {
    QPainter p(&image);
    setHints(p);
    // Darkens only what is already painted and leaves the alpha alone, so clear corners stay
    // clear.
    p.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    const QRectF r = bounds(image);
    // The radius is half the diagonal, so full strength is reached exactly in the corners.
    QRadialGradient g(r.center(), std::hypot(r.width(), r.height()) / 2);
    g.setColorAt(0.55, QColor(0, 0, 0, 0));
    g.setColorAt(1.0, QColor(20, 8, 0, int(255 * strength)));
    p.fillRect(r, g);
}

namespace {

// An opaque texture over `r`, each pixel coloured by `shade` from its unit position.
template <class Shade> QImage texture(const QRectF& r, Shade shade) {
    // The extra unit covers a box whose size was rounded down. Positions count from the texture's
    // own corner, so moving a shape does not change its pattern.
    QImage tex = newCanvas(r.size().toSize() + QSize(1, 1));
    const double dpr = tex.devicePixelRatio();
    for (int py = 0; py < tex.height(); ++py) {
        QRgb* line = reinterpret_cast<QRgb*>(tex.scanLine(py));
        const float y = unitAt(py, dpr);
        for (int px = 0; px < tex.width(); ++px)
            line[px] = shade(unitAt(px, dpr), y);
    }
    return tex;
}

// Scales a colour by a brightness factor; blueShift takes a little more from blue, which warms it.
// Blue 186 at shade 1 and shift 0.04 becomes 178.
QRgb shaded(QColor c, double shade, double blueShift = 0) {
    return qRgb(std::clamp(int(c.red() * shade), 0, 255),
                std::clamp(int(c.green() * shade), 0, 255),
                std::clamp(int(c.blue() * (shade - blueShift)), 0, 255));
}

void fillWithTexture(QPainter& p, const QPainterPath& path, const QImage& tex) {
    p.save();
    // Intersects with a clip the caller may have set rather than replacing it; restore() then
    // brings the caller's clip back.
    p.setClipPath(path, Qt::IntersectClip);
    p.drawImage(path.boundingRect().topLeft(), tex);
    p.restore();
}

} // namespace

void fillParchment(QPainter& p, const QPainterPath& path, std::uint32_t seed, QColor tint) {
    QImage tex = texture(path.boundingRect(), [&](float x, float y) {
        // Broad clouds about 90 units across carry most of the change; the narrower, upright noise
        // below adds faint fibres. Together they keep the shade between 0.79 and 1.15.
        const float n = fbm(x / 90.0f, y / 90.0f, seed, 5);
        const float f = fbm(x / 6.0f, y / 22.0f, seed + 7, 2);
        return shaded(tint, 0.82 + 0.3 * n + 0.06 * (f - 0.5), 0.04);
    });
    // burnt rim
    {
        QPainter t(&tex);
        setHints(t);
        const QRect area = bounds(tex);
        // The radius follows the longer side: for 100 x 140 it is about 101 units, and the
        // darkening starts about 60 units from the centre.
        QRadialGradient g(QPointF(area.width() / 2.0, area.height() / 2.0),
                          std::max(area.width(), area.height()) * 0.72);
        g.setColorAt(0.6, QColor(0, 0, 0, 0));
        g.setColorAt(1.0, QColor(110, 60, 20, 120));
        t.fillRect(area, g);
    }
    fillWithTexture(p, path, tex);
}

void fillWood(QPainter& p, const QPainterPath& path, std::uint32_t seed, QColor base) {
    fillWithTexture(
        p, path, texture(path.boundingRect(), [&](float x, float y) {
            const float warp = fbm(x / 60.0f, y / 18.0f, seed, 3);
            // Bands across y, about 18 units apart (2 pi / 0.35), bent by the two noise terms so
            // the grain lines wander along x.
            const float ring = 0.5f + 0.5f * std::sin((y + warp * 40.0f) * 0.35f +
                                                      fbm(x / 140.0f, y / 40.0f, seed + 3, 2) * 8);
            return shaded(base, 0.75 + 0.25 * ring +
                                    0.15 * (fbm(x / 4.0f, y / 30.0f, seed + 9, 2) - 0.5));
        }));
}

void fillStone(QPainter& p, const QPainterPath& path, std::uint32_t seed, QColor base) {
    fillWithTexture(p, path, texture(path.boundingRect(), [&](float x, float y) {
                        const float n = fbm(x / 40.0f, y / 40.0f, seed, 5);
                        const float s = fbm(x / 7.0f, y / 7.0f, seed + 5, 2);
                        return shaded(base, 0.7 + 0.45 * n + 0.12 * (s - 0.5));
                    }));
}

// The gradient is fixed to r in painter coordinates. A path reaching beyond r gets the end colours
// there, so pass the box of the shape to be filled.
QBrush metalBrush(QRectF r, QColor base, bool vertical) {
    QLinearGradient g(r.topLeft(), vertical ? r.bottomLeft() : r.topRight());
    g.setColorAt(0.0, lighter(base, 0.55));
    g.setColorAt(0.35, base);
    g.setColorAt(0.5, lighter(base, 0.25));
    g.setColorAt(0.75, darker(base, 0.35));
    g.setColorAt(1.0, darker(base, 0.55));
    return QBrush(g);
}

void bevelPlate(QPainter& p, const QPainterPath& path, QColor top, QColor bottom, QColor outline,
                double rim) {
    const QRectF r = path.boundingRect();
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillPath(path, g);
    // rim light along the upper half, shade along the lower
    p.save();
    // The rim pen is centred on the edge; the clip keeps its inner half, so a plate 60 high shows
    // 2 units of a 4-unit line.
    p.setClipPath(path, Qt::IntersectClip);
    QLinearGradient rimLight(r.topLeft(), r.bottomLeft());
    rimLight.setColorAt(0, QColor(255, 250, 225, int(150 * rim)));
    rimLight.setColorAt(0.45, QColor(255, 250, 225, 0));
    rimLight.setColorAt(0.7, QColor(0, 0, 0, 0));
    rimLight.setColorAt(1, QColor(0, 0, 0, int(90 * rim)));
    p.setPen(QPen(QBrush(rimLight), 2.0 * std::max(1.0, r.height() / 30.0)));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.restore();
    // Set after restore(), so the caller's painter is left with this pen and no brush.
    p.setPen(QPen(outline, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

// Goes from a at t = 0 to b at t = 1, alpha included. Adding 0.5 rounds to the nearest level, and
// the clamp keeps a t outside that range from producing an invalid colour.
QColor mix(QColor a, QColor b, double t) {
    auto m = [t](int x, int y) { return std::clamp(int(x + (y - x) * t + 0.5), 0, 255); };
    return QColor(m(a.red(), b.red()), m(a.green(), b.green()), m(a.blue(), b.blue()),
                  m(a.alpha(), b.alpha()));
}

QColor lighter(QColor c, double amount) {
    return mix(c, QColor(255, 255, 255, c.alpha()), amount);
}
QColor darker(QColor c, double amount) {
    return mix(c, QColor(0, 0, 0, c.alpha()), amount);
}
QColor withAlpha(QColor c, int alpha) {
    c.setAlpha(alpha);
    return c;
}

namespace {
// One family for all threads with no lock around it, so register the font before other threads
// start to letter.
QString& fontFamily() {
    static QString family = QStringLiteral("serif");
    return family;
}
} // namespace

void registerGameFont(const QString& ttfPath) {
    // A failed load gives a negative id and an empty list, and the family then stays as it was.
    const int id = QFontDatabase::addApplicationFont(ttfPath);
    const QStringList families =
        id >= 0 ? QFontDatabase::applicationFontFamilies(id) : QStringList();
    if (!families.isEmpty())
        fontFamily() = families.first();
}

QFont gameFont(double pixelSize, bool bold) {
    QFont f(fontFamily());
    // Whole pixels only, so 17.9 becomes 17; Qt does not accept a size of 0.
    f.setPixelSize(std::max(1, int(pixelSize)));
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

namespace {

// Runs `work` on a thread of its own, one call at a time. Qt's font engines belong
// to the thread that uses them, and the outlines they give depend on what that
// thread lettered before: fresh engines give every picture the same lettering in
// every run, whichever worker paints it.
template <class Work> auto withFreshFonts(Work work) {
    // The lock is held until the inner thread has finished, so `work` must not call another
    // function that uses withFreshFonts: it would wait for this lock for ever.
    static std::mutex lock;
    const std::lock_guard<std::mutex> guard(lock);
    decltype(work()) result{};
    // join() comes before the return, so the references to `work` and `result` stay valid while
    // the thread runs.
    std::thread([&] { result = work(); }).join();
    return result;
}

} // namespace

double fontAscent(const QFont& font) {
    return withFreshFonts([&] { return QFontMetricsF(font).ascent(); });
}

double fontDescent(const QFont& font) {
    return withFreshFonts([&] { return QFontMetricsF(font).descent(); });
}

QPainterPath centredText(const QFont& font, const QString& text, double centreX, double baselineY) {
    return withFreshFonts([&] {
        QPainterPath path;
        // Starts half the advance width left of centreX. The metrics are taken directly, since
        // this code already runs under the lock.
        path.addText(QPointF(centreX - QFontMetricsF(font).horizontalAdvance(text) / 2, baselineY),
                     font, text);
        return path;
    });
}

void storyText(QPainter& p, const QRectF& box, const QString& text, const QFont& font, QColor fill,
               QColor outline, double outlineWidth) {
    // Puts the middle of ascent and descent on the box's centre: with 20 and 6 the baseline lies 7
    // below it, and the line reaches 13 either way. The font calls run one after another before
    // centredText starts, so their locks do not nest.
    const QPainterPath path =
        centredText(font, text, box.center().x(),
                    box.center().y() + (fontAscent(font) - fontDescent(font)) / 2);
    dropShadow(p, path, QPointF(2, 3), int(outlineWidth * 3 + 2), QColor(0, 0, 0, 160));
    p.save();
    // Twice the asked width, because the fill drawn last covers the inner half of the stroke.
    p.setPen(QPen(outline, outlineWidth * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.restore();
    const QRectF b = path.boundingRect();
    QLinearGradient g(b.topLeft(), b.bottomLeft());
    g.setColorAt(0, lighter(fill, 0.5));
    g.setColorAt(0.5, fill);
    g.setColorAt(1, darker(fill, 0.35));
    p.fillPath(path, g);
}

// The winding rule counts an area covered by several overlapping parts drawn the same way as
// filled, where odd-even would leave holes. simplified() then drops the edges inside.
QPainterPath joined(QPainterPath path) {
    path.setFillRule(Qt::WindingFill);
    return path.simplified();
}

// Walks 2 x points corners, outer and inner by turns, 180 / points degrees apart: 36 for five
// points. With y downwards, -90 puts the first tip at the top and growing angles turn clockwise.
QPainterPath starPath(QPointF c, double outer, double inner, int points, double rotation) {
    QPainterPath path;
    for (int i = 0; i < points * 2; ++i) {
        const double a = (rotation + i * 180.0 / points) * M_PI / 180.0;
        const double r = i % 2 ? inner : outer;
        const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        i ? path.lineTo(pt) : path.moveTo(pt);
    }
    path.closeSubpath();
    return path;
}

// The first corner lies at `rotation`: four sides at -90 give corners at -90, 0, 90 and 180
// degrees, a square standing on its tip.
QPainterPath polygonPath(QPointF c, double radius, int sides, double rotation) {
    QPainterPath path;
    for (int i = 0; i < sides; ++i) {
        const double a = (rotation + i * 360.0 / sides) * M_PI / 180.0;
        const QPointF pt(c.x() + radius * std::cos(a), c.y() + radius * std::sin(a));
        i ? path.lineTo(pt) : path.moveTo(pt);
    }
    path.closeSubpath();
    return path;
}

} // namespace imagegen
