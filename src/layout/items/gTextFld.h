#pragma once

#include "layout/items/gTextFldDoc.h"

#include <QColor>
#include <QFont>
#include <QLineEdit>

namespace items {

// The one editable text of the game (the player's name): transparent, 6 pixel margins,
// limited to its document's maximum length.
class gTextFld : public QLineEdit {
    Q_OBJECT
public:
    gTextFld(int maximumLength, const QString& text, const QFont& font, const QColor& colour);

    const gTextFldDoc& document() const { return document_; }

signals:
    void focusGained();
    void keyReleased();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;

private:
    void insertFromClipboard();

    gTextFldDoc document_;
};

} // namespace items
