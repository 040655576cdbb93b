#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <cstdint>

// Small painting kit shared by every family: a seeded random source, value noise,
// blur-based shadows and glows, and the storybook materials (parchment, wood, metal).
namespace imagegen {

// FNV-1a: stable across runs and machines, unlike qHash.
std::uint32_t stableHash(const QString& text);

class Rng {
public:
    explicit Rng(std::uint32_t seed) : state_(seed * 2654435761u + 0x9e3779b9u) {}
    std::uint32_t next();
    double uniform(); // [0, 1)
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }
    int below(int n) { return int(next() % std::uint32_t(n)); }

private:
    std::uint32_t state_;
};

// Smooth value noise in [0, 1]; fbm sums `octaves` of it.
float valueNoise(float x, float y, std::uint32_t seed);
float fbm(float x, float y, std::uint32_t seed, int octaves = 4);

// Painters work in the manifest's coordinates, one unit per pixel of the plain
// picture; the render scale says how many pixels a unit gets in the picture being
// made (2 for the "@2x" set). It belongs to the painting thread: a RenderScale
// sets it for its lifetime.
class RenderScale {
public:
    explicit RenderScale(int scale);
    ~RenderScale();
    RenderScale(const RenderScale&) = delete;
    RenderScale& operator=(const RenderScale&) = delete;
    static int current();

private:
    int previous_;
};

// A blank picture of `size` units at the current render scale.
QImage newCanvas(QSize size, QColor fill = Qt::transparent);
// The picture's area in units (QImage::rect() counts pixels).
QRect bounds(const QImage& image);
// The unit position of pixel `pixel`'s centre, sampled the way a plain picture
// samples its pixels, so textures keep their grain at every scale.
inline float unitAt(int pixel, double scale) {
    return float((pixel + 0.5) / scale - 0.5);
}
void setHints(QPainter& p);

// Gaussian-like blur (three box passes) of a premultiplied ARGB image; `radius` is
// in units, so the blur covers the same part of the picture at every scale.
QImage blurred(const QImage& image, int radius);

// Shadow of `path` (blurred, offset) painted before the shape itself.
void dropShadow(QPainter& p, const QPainterPath& path, QPointF offset, int blur, QColor colour);
// Soft light around everything already painted on `image`.
void outerGlow(QImage& image, QColor colour, int radius, double strength = 1.0);
// Film-grain and fibre noise over the opaque parts of `image`.
void addGrain(QImage& image, std::uint32_t seed, double amount, double scale = 1.0);
// Darkens the corners.
void vignette(QImage& image, double strength);

// Materials: fill the whole of `path` in their look.
void fillParchment(QPainter& p, const QPainterPath& path, std::uint32_t seed,
                   QColor tint = QColor(236, 214, 168));
void fillWood(QPainter& p, const QPainterPath& path, std::uint32_t seed,
              QColor base = QColor(118, 72, 38));
void fillStone(QPainter& p, const QPainterPath& path, std::uint32_t seed, QColor base);
// Two-tone metal: linear gradient with a bright band, for rims and bands.
QBrush metalBrush(QRectF r, QColor base, bool vertical = true);
// Rounded plate with rim light on top, shade below and a dark outline.
void bevelPlate(QPainter& p, const QPainterPath& path, QColor top, QColor bottom, QColor outline,
                double rim = 1.0);

QColor mix(QColor a, QColor b, double t);
QColor lighter(QColor c, double amount); // towards white, amount 0..1
QColor darker(QColor c, double amount);  // towards black, amount 0..1
QColor withAlpha(QColor c, int alpha);

// The game's own font (registered once by the program).
QFont gameFont(double pixelSize, bool bold = true);
void registerGameFont(const QString& ttfPath);

// Every use of a font goes through these, so lettering comes out the same in every
// run however the pictures are shared among the painting threads.
double fontAscent(const QFont& font);
double fontDescent(const QFont& font);
// The outline of `text` centred on `centreX`, its baseline at `baselineY`.
QPainterPath centredText(const QFont& font, const QString& text, double centreX, double baselineY);

// Lettering with a dark outline and a soft shadow, centred in `box`.
void storyText(QPainter& p, const QRectF& box, const QString& text, const QFont& font, QColor fill,
               QColor outline, double outlineWidth);

// Regular star / polygon paths centred on c.
// The union of all sub-paths (overlaps join rather than cancel out).
QPainterPath joined(QPainterPath path);

QPainterPath starPath(QPointF c, double outer, double inner, int points, double rotation = -90);
QPainterPath polygonPath(QPointF c, double radius, int sides, double rotation = -90);

} // namespace imagegen
