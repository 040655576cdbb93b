/*
 * Measures text by painting it. Both the painted zones and the width checks use one bold font,
 * whose family is read from the program's resources. A zone's text is drawn black on a white
 * sheet, and the resulting image is searched for its lowest dark row. The fit check combines that
 * height with a separate test for words wider than a line.
 */
#include "TextLayout.h"

#include "layout/items/gTextZone.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QRegularExpression>
#include <QWidget>

namespace words {
namespace {

constexpr int kMargin = 10;         // the text zone's margin on every side
constexpr int kMeasureHeight = 700; // taller than any zone of the game

// Registers the font on the first call and keeps the family name for later ones; a failed load is
// kept too, as an empty name.
QString fontFamily() {
    static const QString family = [] {
        QFile file(QStringLiteral(":/font.properties"));
        if (!file.open(QIODevice::ReadOnly))
            return QString();
        const int id = QFontDatabase::addApplicationFontFromData(file.readAll());
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        return families.isEmpty() ? QString() : families.first();
    }();
    return family;
}

} // namespace

QFont gameFont(int pixelSize) {
    QFont font(fontFamily());
    font.setBold(true);
    font.setPixelSize(pixelSize);
    return font;
}

int labelWidth(const QString& text, int pixelSize) {
    return QFontMetrics(gameFont(pixelSize)).horizontalAdvance(text);
}

ZoneLayout layoutZone(const QString& text, int pixelSize, int zoneWidth) {
    // A white sheet under a black text: every pixel that is not white is text.
    QWidget sheet;
    sheet.resize(zoneWidth, kMeasureHeight);
    sheet.setAutoFillBackground(true);
    QPalette palette = sheet.palette();
    palette.setColor(QPalette::Window, Qt::white);
    sheet.setPalette(palette);
    auto* zone =
        new items::gTextZone(3, zoneWidth, kMeasureHeight, text, gameFont(pixelSize), Qt::black);
    // The sheet now owns the zone: grab() paints it as a child, and it is deleted when the sheet
    // leaves scope.
    zone->setParent(&sheet);
    zone->setGeometry(0, 0, zoneWidth, kMeasureHeight);
    const QImage image = sheet.grab().toImage().convertToFormat(QImage::Format_RGB32);

    ZoneLayout layout;
    // Searches upward, so the first dark pixel found is the lowest. Row 27 gives a height of 28,
    // which also ends this outer loop; a blank sheet leaves 0.
    for (int y = image.height() - 1; y >= 0 && layout.paintedHeight == 0; --y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((row[x] & 0xffffff) != 0xffffff) {
                layout.paintedHeight = y + 1;
                break;
            }
    }
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    const QStringList words = zone->text().split(blanks, Qt::SkipEmptyParts);
    // A zone 120 wide leaves 100 for a word.
    for (const QString& word : words)
        if (labelWidth(word, pixelSize) > zoneWidth - 2 * kMargin)
            layout.wordTooLong = true;
    return layout;
}

bool fitsZone(const QString& text, int pixelSize, int zoneWidth, int zoneHeight) {
    const ZoneLayout layout = layoutZone(text, pixelSize, zoneWidth);
    return !layout.wordTooLong && layout.paintedHeight <= zoneHeight;
}

} // namespace words
