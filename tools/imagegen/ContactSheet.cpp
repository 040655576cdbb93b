/*
 * Puts pictures side by side on captioned sheets so that a person can look them over together. For
 * one scale, writeSheetsAt loads the files of the manifest entries made at that scale, groups them
 * by path and hands each group to layout, which returns one image to save. It then composes more
 * pictures from the same folder, the two dolls with their gear and the eight assembled puzzles,
 * and sends those through layout too. That second half needs the folder worked out in the first,
 * so the order matters.
 */
#include "ContactSheet.h"

#include "Paint.h"

#include <QDir>
#include <QMap>
#include <QPainter>

#include <algorithm>
#include <cstdio>

namespace imagegen {

namespace {

// The key decides which pictures share a sheet and becomes part of its file name. A beside entry
// is sorted out first, whatever its path; "elem/elem3/x.png" gives "elem-elem3".
QString groupOf(const ManifestEntry& e) {
    const QStringList parts = e.path.split(QLatin1Char('/'));
    if (e.beside)
        return QStringLiteral("beside");
    if (parts[0] == QLatin1String("icons"))
        return e.size.width() >= 1024 ? QStringLiteral("icons-screens") : QStringLiteral("icons");
    // Paths under these three folders must have a second segment, because parts[1] is read here.
    if (parts[0] == QLatin1String("skins") || parts[0] == QLatin1String("elem") ||
        parts[0] == QLatin1String("avat"))
        return parts[0] + QLatin1Char('-') + parts[1];
    return parts[0];
}

// Works in two passes, because the canvas height is known only once the last row is placed: first
// the positions, then the painting in the same item order. With 300-wide cells on a 1600 sheet, x
// runs 8, 316, 624, 932, 1240; a sixth cell would need 1548 + 300 + 8 = 1856, so it wraps.
QImage layout(const QList<QPair<QString, QImage>>& items, int maxCell, int sheetWidth) {
    const int pad = 8, label = 16;
    struct Placed {
        QPoint at;
        QSize size;
    };
    QList<Placed> placed;
    int x = pad, y = pad, rowHeight = 0;
    for (const auto& [name, image] : items) {
        // Measured in device-independent units, so an image with a pixel ratio of 2 takes the same
        // cell as its plain counterpart.
        QSize s = image.deviceIndependentSize().toSize();
        // Larger pictures shrink with their proportions kept; smaller ones are never enlarged.
        if (std::max(s.width(), s.height()) > maxCell)
            s.scale(maxCell, maxCell, Qt::KeepAspectRatio);
        const int cellW = std::max(s.width(), 70);
        if (x + cellW + pad > sheetWidth) {
            x = pad;
            y += rowHeight + label + pad;
            rowHeight = 0;
        }
        placed.append({QPoint(x, y), s});
        x += cellW + pad;
        rowHeight = std::max(rowHeight, s.height());
    }
    QImage sheet = newCanvas(QSize(sheetWidth, y + rowHeight + label + pad), QColor(96, 84, 70));
    QPainter p(&sheet);
    setHints(p);
    p.setFont(gameFont(11, false));
    for (int i = 0; i < items.size(); ++i) {
        const QRect r(placed[i].at, placed[i].size);
        // checker under the picture shows its transparency
        for (int cy = r.top(); cy < r.bottom(); cy += 8)
            for (int cx = r.left(); cx < r.right(); cx += 8)
                p.fillRect(QRect(cx, cy, 8, 8).intersected(r),
                           ((cx + cy) / 8) % 2 ? QColor(150, 140, 128) : QColor(120, 110, 100));
        p.drawImage(r, items[i].second);
        p.setPen(QColor(250, 240, 220));
        // QRect::bottom() is the last row inside the picture, so the caption starts one below it,
        // in the strip the first pass left free.
        p.drawText(QRect(r.left(), r.bottom() + 1, std::max(r.width(), 70), label),
                   Qt::AlignLeft | Qt::AlignVCenter, items[i].first);
    }
    return sheet;
}

// Gear rectangles over the doll, as the screens place them (doll at 192, 67).
struct Gear {
    int doll;
    const char* item;
    // The rectangle is in screen coordinates; order sets the depth, the highest number being
    // painted first.
    int x, y, w, h, order;
};
const Gear kGear[] = {
    {1, "helmet", 367, 133, 52, 89, 0},     {1, "body", 329, 180, 128, 135, 2},
    {1, "pants", 345, 288, 95, 152, 3},     {1, "handleft", 319, 246, 38, 89, 4},
    {1, "handright", 431, 246, 38, 89, 4},  {1, "feetleft", 354, 413, 37, 82, 4},
    {1, "feetright", 396, 413, 36, 82, 4},  {1, "shield", 411, 214, 87, 192, 0},
    {1, "sword", 255, 309, 98, 188, 0},     {1, "cloak1", 318, 190, 148, 284, 15},
    {1, "cloak2", 317, 189, 98, 30, 0},     {1, "necklace", 336, 200, 114, 224, 4},
    {2, "helmet", 360, 151, 67, 70, 15},    {2, "body", 359, 225, 68, 96, 2},
    {2, "pants", 345, 295, 96, 114, 3},     {2, "handleft", 322, 227, 38, 101, 4},
    {2, "handright", 426, 227, 38, 102, 4}, {2, "feetleft", 357, 382, 36, 111, 4},
    {2, "feetright", 393, 382, 36, 111, 4}, {2, "shield", 399, 221, 95, 181, 0},
    {2, "sword", 269, 302, 88, 179, 0},     {2, "cloak2", 340, 185, 107, 45, 0},
    {2, "necklace", 380, 203, 27, 33, 1},   {2, "cloak1", 310, 207, 167, 255, 15},
};

// The doll with the items \a wear picks. The band where the main
// menu writes the player's name (251, 160, 250, 50) is outlined, so a tall helmet that
// would cover the name shows at once.
QImage dressedDoll(int doll, const QString& dir, const std::function<bool(const Gear&)>& wear,
                   int scale) {
    QImage out = newCanvas(QSize(420, 520), QColor(200, 180, 140));
    QPainter p(&out);
    setHints(p);
    QList<Gear> gear;
    // wear is given the table's own element, before it is copied into the list. writeSheetsAt
    // relies on this when it picks a single item by comparing addresses.
    for (const Gear& g : kGear)
        if (g.doll == doll && wear(g))
            gear.append(g);
    // Stable, so items with an equal order keep their sequence from the table.
    std::stable_sort(gear.begin(), gear.end(),
                     [](const Gear& a, const Gear& b) { return a.order > b.order; });
    // Moves screen coordinates onto this canvas, where the doll stands at (10, 10): the first
    // helmet goes from (367, 133) to (185, 76).
    const QPoint origin(10 - 192, 10 - 67);
    auto pic = [&](const QString& name) {
        // the set keeps its ".png" pictures as WebP
        return QImage(
            dir +
            pathStoredAs(pathAtScale(QStringLiteral("/avat/%1/%2.png").arg(doll).arg(name), scale),
                         QStringLiteral("webp")));
    };
    // Doll 2 has a second base picture, used when a body item is worn.
    const bool bodice = doll == 2 && std::any_of(gear.begin(), gear.end(), [](const Gear& g) {
                            return QLatin1String(g.item) == QLatin1String("body");
                        });
    // painted back to front: cloak1 behind the doll, then the items by falling order
    for (const Gear& g : gear)
        if (QLatin1String(g.item) == QLatin1String("cloak1"))
            p.drawImage(QRect(origin + QPoint(g.x, g.y), QSize(g.w, g.h)),
                        pic(QStringLiteral("cloak1")));
    p.drawImage(QPoint(10, 10), pic(bodice ? QStringLiteral("doll_") : QStringLiteral("doll")));
    for (const Gear& g : gear)
        if (QLatin1String(g.item) != QLatin1String("cloak1"))
            p.drawImage(QRect(origin + QPoint(g.x, g.y), QSize(g.w, g.h)),
                        pic(QLatin1String(g.item)));
    p.setPen(QPen(QColor(40, 90, 200, 150), 1, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    // A similar shift, by (177, 127) this time, puts the band at (84, 43) here.
    p.drawRect(QRect(QPoint(10 + 251 - 177, 10 + 160 - 127), QSize(250, 50)));
    return out;
}

// Pieces sit 100 units apart inside a margin of 5, so row 2, column 3 lands at (205, 105). A piece
// that does not load leaves its square black.
QImage assembledPuzzle(int world, const QString& dir, int scale) {
    QImage out = newCanvas(QSize(510, 510), Qt::black);
    QPainter p(&out);
    for (int r = 1; r <= 5; ++r)
        for (int c = 1; c <= 5; ++c)
            p.drawImage(
                QPoint(5 + (c - 1) * 100, 5 + (r - 1) * 100),
                QImage(dir +
                       pathAtScale(
                           QStringLiteral("/elem/elem%1/p_r%2_c%3.jpg").arg(world).arg(r).arg(c),
                           scale)));
    return out;
}

int writeSheetsAt(const Manifest& manifest,
                  const std::function<QString(const ManifestEntry&, int)>& fileOf,
                  const QString& sheetDir, int scale) {
    // Held by name until the function returns, although no line below reads it; newCanvas is given
    // sizes only, not the scale.
    const RenderScale units(scale);
    const QString suffix =
        scale == 1 ? QStringLiteral(".png") : QStringLiteral("@%1x.png").arg(scale);
    QMap<QString, QList<QPair<QString, QImage>>> groups;
    QString imagesDir;
    for (const ManifestEntry& e : manifest.entries()) {
        if (!e.madeAt(scale))
            continue;
        const QImage image(fileOf(e, scale));
        if (image.isNull()) {
            std::fprintf(stderr, "imagegen: missing %s\n", qPrintable(fileOf(e, scale)));
            continue;
        }
        // The root folder is the plain file name without the stored path and its slash:
        // "out/icons/a.png" less "icons/a.png" gives "out". It is taken at scale 1 because
        // dressedDoll and assembledPuzzle add the scale to the names themselves.
        if (!e.beside && imagesDir.isEmpty())
            imagesDir = fileOf(e, 1).chopped(e.storedPathAt(1).size() + 1);
        groups[groupOf(e)].append({e.path.section(QLatin1Char('/'), -1), image});
    }
    int written = 0;
    for (auto it = groups.cbegin(); it != groups.cend(); ++it) {
        const bool big =
            it.key() == QLatin1String("icons-screens") || it.key() == QLatin1String("beside");
        const QImage sheet = layout(it.value(), big ? 600 : 300, big ? 1900 : 1600);
        if (sheet.save(sheetDir + QStringLiteral("/sheet-") + it.key() + suffix))
            ++written;
    }
    // Stays empty when no entry outside the beside group could be loaded; the doll, gear and
    // puzzle sheets are then left out.
    if (!imagesDir.isEmpty()) {
        QList<QPair<QString, QImage>> dolls, items;
        for (int doll = 1; doll <= 2; ++doll) {
            dolls.append({QStringLiteral("doll %1").arg(doll),
                          dressedDoll(
                              doll, imagesDir, [](const Gear&) { return false; }, scale)});
            dolls.append({QStringLiteral("dressed %1").arg(doll),
                          dressedDoll(
                              doll, imagesDir, [](const Gear&) { return true; }, scale)});
            // each item alone on the bare doll, so one that sits wrong cannot hide
            for (const Gear& g : kGear)
                if (g.doll == doll)
                    items.append(
                        {QStringLiteral("%1 %2").arg(doll).arg(QLatin1String(g.item)),
                         dressedDoll(
                             doll, imagesDir, [&](const Gear& h) { return &h == &g; }, scale)});
        }
        // Four dolls of 420 units take 8 + 4 * 428 = 1720, so they share one row.
        if (layout(dolls, 520, 1800).save(sheetDir + QStringLiteral("/sheet-dressed") + suffix))
            ++written;
        if (layout(items, 300, 1900).save(sheetDir + QStringLiteral("/sheet-gear") + suffix))
            ++written;
        QList<QPair<QString, QImage>> puzzles;
        for (int w = 1; w <= 8; ++w)
            puzzles.append(
                {QStringLiteral("world %1").arg(w), assembledPuzzle(w, imagesDir, scale)});
        if (layout(puzzles, 510, 2100).save(sheetDir + QStringLiteral("/sheet-puzzles") + suffix))
            ++written;
    }
    return written;
}

} // namespace

// A sheet that cannot be saved lowers the returned count but does not stop the others.
int writeContactSheets(const Manifest& manifest,
                       const std::function<QString(const ManifestEntry&, int)>& fileOf,
                       const QString& sheetDir, const std::vector<int>& scales) {
    QDir().mkpath(sheetDir);
    int written = 0;
    for (const int scale : scales)
        written += writeSheetsAt(manifest, fileOf, sheetDir, scale);
    return written;
}

} // namespace imagegen
