#pragma once

#include "layout/items/gTextFldDoc.h"

#include <QColor>
#include <QFont>
#include <QLineEdit>
#include <QString>
#include <QTimer>

class QMenu;

namespace items {

// The one editable text of the game (the player's name): transparent with a faint frame,
// 6 pixel margins, limited to its document's maximum length however text comes in.
class gTextFld : public QLineEdit {
    Q_OBJECT
public:
    gTextFld(int maximumLength, const QString& text, const QFont& font, const QColor& colour);

    const gTextFldDoc& document() const { return document_; }

    // The right-click menu's words in the player's language; without them the field
    // offers no menu rather than one in a language the game does not speak.
    struct MenuTexts {
        QString cut;
        QString copy;
        QString paste;
        QString selectAll;
    };
    void setMenuTexts(const MenuTexts& texts, const QFont& font);
    // The menu a right click opens, built anew each time (null without texts).
    QMenu* createMenu();

signals:
    void focusGained();
    void keyReleased();

protected:
    void keyReleaseEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    void showCaret();

    gTextFldDoc document_;
    QTimer blink_;
    bool caretShown_ = true;
    QColor colour_;
    MenuTexts menuTexts_;
    QFont menuFont_;
};

} // namespace items
