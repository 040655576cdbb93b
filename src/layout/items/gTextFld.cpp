#include "layout/items/gTextFld.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QValidator>

namespace items {
namespace {

// Refuses any edit that would make the text longer than its maximum in characters
// (QLineEdit's own limit counts UTF-16 units and would halve a name of emoji).
class CharacterLimit : public QValidator {
public:
    CharacterLimit(int maximum, QObject* parent) : QValidator(parent), maximum_(maximum) {}
    State validate(QString& input, int&) const override {
        return gTextFldDoc::characters(input) <= maximum_ ? Acceptable : Invalid;
    }

private:
    int maximum_;
};

} // namespace

gTextFld::gTextFld(int maximumLength, const QString& text, const QFont& font, const QColor& colour)
    : document_(maximumLength) {
    setFont(font);
    setFrame(false);
    setTextMargins(6, 6, 6, 6);
    setAttribute(Qt::WA_TranslucentBackground);
    QPalette p = palette();
    p.setColor(QPalette::Base, Qt::transparent);
    p.setColor(QPalette::Text, colour);
    setPalette(p);
    setValidator(new CharacterLimit(maximumLength, this));
    setText(document_.fitting(0, text));
}

void gTextFld::insertFromClipboard() {
    QString pasted = QGuiApplication::clipboard()->text();
    pasted.replace(QLatin1Char('\n'), QLatin1Char(' '));
    const int kept = gTextFldDoc::characters(text()) - gTextFldDoc::characters(selectedText());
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
