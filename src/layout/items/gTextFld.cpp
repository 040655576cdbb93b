#include "layout/items/gTextFld.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleHints>
#include <QValidator>

#include <algorithm>

namespace items {
namespace {

// Every edit passes here, whatever made it (keys, the menu, the middle button, a drop):
// the document cuts what overflows, so no way in refuses a whole paste.
class DocumentLimit : public QValidator {
public:
    DocumentLimit(gTextFldDoc document, QObject* parent)
        : QValidator(parent), document_(document) {}
    State validate(QString& input, int& cursor) const override {
        document_.cut(input, cursor);
        return Acceptable;
    }

private:
    gTextFldDoc document_;
};

const char* const kParchment = "#f4e6c4";

// The menu in the colours of the game's parchment and ink.
QString menuStyle(const QColor& ink) {
    return QStringLiteral(
               "QMenu { background: %2; border: 2px solid %1; padding: 4px; }"
               "QMenu::item { color: %1; padding: 4px 22px; }"
               "QMenu::item:selected { background: #e6c98e; }"
               "QMenu::item:disabled { color: #a08a6a; }"
               "QMenu::separator { height: 1px; background: #c9a878; margin: 3px 10px; }")
        .arg(ink.name(), QLatin1String(kParchment));
}

// The toolkit draws its caret by inverting what lies below, which turns blue on the
// parchment: the field draws its own in ink instead.
class NoCaretStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        return metric == PM_TextCursorWidth ? 0 : QProxyStyle::pixelMetric(metric, option, widget);
    }
};

QStyle* noCaretStyle() {
    // One for all fields, gone with the application.
    static QPointer<NoCaretStyle> style;
    if (!style) {
        style = new NoCaretStyle;
        style->setParent(QCoreApplication::instance());
    }
    return style;
}

} // namespace

gTextFld::gTextFld(int maximumLength, const QString& text, const QFont& font, const QColor& colour)
    : document_(maximumLength), colour_(colour) {
    setFont(font);
    setFrame(false);
    setTextMargins(6, 6, 6, 6);
    setAttribute(Qt::WA_TranslucentBackground);
    QPalette p = palette();
    p.setColor(QPalette::Base, Qt::transparent);
    p.setColor(QPalette::Text, colour);
    // A chosen part in ink and parchment, not the desktop's blue.
    p.setColor(QPalette::Highlight, colour);
    p.setColor(QPalette::HighlightedText, QColor(kParchment));
    setPalette(p);
    setValidator(new DocumentLimit(document_, this));
    setContextMenuPolicy(Qt::NoContextMenu);
    setStyle(noCaretStyle());
    setText(text);
    blink_.setInterval(std::max(100, QGuiApplication::styleHints()->cursorFlashTime() / 2));
    connect(&blink_, &QTimer::timeout, this, [this] {
        caretShown_ = !caretShown_;
        update();
    });
    // Shown at once wherever the caret goes, and blinking from there.
    connect(this, &QLineEdit::cursorPositionChanged, this, &gTextFld::showCaret);
    connect(this, &QLineEdit::textChanged, this, &gTextFld::showCaret);
}

void gTextFld::showCaret() {
    caretShown_ = true;
    if (hasFocus())
        blink_.start();
    update();
}

void gTextFld::setMenuTexts(const MenuTexts& texts, const QFont& font) {
    menuTexts_ = texts;
    menuFont_ = font;
    setContextMenuPolicy(Qt::DefaultContextMenu);
}

QMenu* gTextFld::createMenu() {
    if (contextMenuPolicy() != Qt::DefaultContextMenu)
        return nullptr;
    auto* menu = new QMenu(this);
    menu->setFont(menuFont_);
    menu->setStyleSheet(menuStyle(colour_));
    const bool chosen = hasSelectedText() && !isReadOnly();
    menu->addAction(menuTexts_.cut, this, &QLineEdit::cut)->setEnabled(chosen);
    menu->addAction(menuTexts_.copy, this, &QLineEdit::copy)->setEnabled(hasSelectedText());
    const bool something = !QGuiApplication::clipboard()->text().isEmpty();
    menu->addAction(menuTexts_.paste, this, &QLineEdit::paste)->setEnabled(something);
    menu->addSeparator();
    menu->addAction(menuTexts_.selectAll, this, &QLineEdit::selectAll)
        ->setEnabled(!text().isEmpty());
    return menu;
}

void gTextFld::contextMenuEvent(QContextMenuEvent* e) {
    QMenu* menu = createMenu();
    if (!menu)
        return;
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(e->globalPos());
}

void gTextFld::paintEvent(QPaintEvent* e) {
    QLineEdit::paintEvent(e);
    // A faint frame, so the player sees where the name is written; a little stronger
    // while it takes the keys.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor frame = colour_;
    frame.setAlphaF(hasFocus() ? 0.55f : 0.3f);
    painter.setPen(QPen(frame, 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5), 4, 4);
    if (hasFocus() && caretShown_ && !hasSelectedText()) {
        const QFontMetrics metrics(font());
        const QRect at = cursorRect();
        const int top = at.center().y() - metrics.height() / 2;
        painter.fillRect(QRect(at.center().x(), top, 2, metrics.height()), colour_);
    }
}

void gTextFld::keyReleaseEvent(QKeyEvent* e) {
    QLineEdit::keyReleaseEvent(e);
    emit keyReleased();
}

void gTextFld::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    showCaret();
    emit focusGained();
}

void gTextFld::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    blink_.stop();
    update();
}

} // namespace items
