#include "layout/items/gTextFld.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>

namespace items {

gTextFld::gTextFld(int maximumLength, const QString& text, const QFont& font,
                   const QColor& colour)
    : document_(maximumLength) {
    setFont(font);
    setFrame(false);
    setTextMargins(6, 6, 6, 6);
    setAttribute(Qt::WA_TranslucentBackground);
    QPalette p = palette();
    p.setColor(QPalette::Base, Qt::transparent);
    p.setColor(QPalette::Text, colour);
    setPalette(p);
    setMaxLength(maximumLength);
    setText(document_.fitting(0, text));
}

void gTextFld::insertFromClipboard() {
    QString pasted = QGuiApplication::clipboard()->text();
    pasted.replace(QLatin1Char('\n'), QLatin1Char(' '));
    const int kept = static_cast<int>(text().size() - selectedText().size());
    insert(document_.fitting(kept, pasted));
}

void gTextFld::keyPressEvent(QKeyEvent* e) {
    if (e->matches(QKeySequence::Paste)) {
        insertFromClipboard();
        return;
    }
    QLineEdit::keyPressEvent(e);
}

void gTextFld::keyReleaseEvent(QKeyEvent* e) {
    QLineEdit::keyReleaseEvent(e);
    emit keyReleased();
}

void gTextFld::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    emit focusGained();
}

} // namespace items
