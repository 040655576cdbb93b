/*
 * Lays out and paints a block of read-only text. setText cleans the string and hands it to a
 * QTextDocument, layoutText sets that document's line width from the widget's, and paintEvent
 * draws the result. A new text or size has to pass through layoutText before the next paint, or
 * lines would break at the old width.
 */
#include "layout/items/gTextZone.h"

#include "services/AppService.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextOption>

namespace items {
namespace {
constexpr int kMargin = 10;
}

gTextZone::gTextZone(int alignment, int width, int height, const QString& text, const QFont& font,
                     const QColor& colour)
    : alignment_(alignment), colour_(colour) {
    setAttribute(Qt::WA_TranslucentBackground);
    if (width > 0)
        preferred_.setWidth(width);
    if (height > 0)
        preferred_.setHeight(height);
    // Comes before setText, whose layoutText reads width(). A width or height of zero or less has
    // left the preferred 450 or 120 in place.
    resize(preferred_);
    setFont(font);
    document_.setDefaultFont(font);
    // The margin comes from paintEvent's translate; one in the document as well would indent the
    // text twice.
    document_.setDocumentMargin(0);
    setText(text);
}

QString gTextZone::stripIndentation(const QString& text) {
    static const QString twelve(12, QLatin1Char(' '));
    // Thirty blanks in a row lose two runs of twelve and keep six.
    return QString(text).remove(twelve);
}

void gTextZone::setText(const QString& text) {
    text_ = stripIndentation(text);
    document_.setPlainText(text_);
    QTextOption option = document_.defaultTextOption();
    option.setAlignment(alignment_ == 1 ? Qt::AlignHCenter : Qt::AlignJustify);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document_.setDefaultTextOption(option);
    layoutText();
    update();
}

void gTextZone::layoutText() {
    // A widget 270 wide breaks its lines at 250. Below 20 the difference is negative, and to a
    // QTextDocument -1 means no wrapping at all, hence the floor of 0.
    document_.setTextWidth(std::max(0, width() - 2 * kMargin));
}

void gTextZone::resizeEvent(QResizeEvent*) {
    layoutText();
}

void gTextZone::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    services::AppService::setQualityHints(painter);
    painter.translate(kMargin, kMargin);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, colour_);
    document_.documentLayout()->draw(&painter, context);
}

} // namespace items
