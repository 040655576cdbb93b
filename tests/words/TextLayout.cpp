#include "TextLayout.h"

#include <QAbstractTextDocumentLayout>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>

namespace words {
namespace {
constexpr int kMargin = 10;

QString fontFamily() {
    static const QString family = [] {
        const int id = QFontDatabase::addApplicationFont(QStringLiteral(CM_FONT_FILE));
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

QString stripIndentation(const QString& text) {
    return QString(text).remove(QString(12, QLatin1Char(' ')));
}

ZoneLayout layoutZone(const QString& text, int pixelSize, int zoneWidth) {
    QTextDocument document;
    document.setDefaultFont(gameFont(pixelSize));
    document.setDocumentMargin(0);
    document.setPlainText(stripIndentation(text));
    QTextOption option = document.defaultTextOption();
    option.setAlignment(Qt::AlignJustify);
    option.setWrapMode(QTextOption::WordWrap);
    document.setDefaultTextOption(option);
    const int width = zoneWidth - 2 * kMargin;
    document.setTextWidth(width);

    ZoneLayout layout;
    layout.height = qCeil(document.documentLayout()->documentSize().height());
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* lines = block.layout();
        layout.lines += lines->lineCount();
        for (int i = 0; i < lines->lineCount(); ++i)
            if (lines->lineAt(i).naturalTextWidth() > width + 0.5)
                layout.wordTooLong = true;
    }
    return layout;
}

bool fitsZone(const QString& text, int pixelSize, int zoneWidth, int zoneHeight) {
    const ZoneLayout layout = layoutZone(text, pixelSize, zoneWidth);
    return !layout.wordTooLong && kMargin + layout.height <= zoneHeight;
}

} // namespace words
