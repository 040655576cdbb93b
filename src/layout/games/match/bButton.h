#pragma once

#include "layout/items/gLabel.h"

namespace match {

// One tile of the memory board: its face, and what it shows before it is turned up
// (the back, or the face when a finished game is looked at again).
class bButton : public items::gLabel {
    Q_OBJECT
public:
    bButton(int index, const QString& value, const Icon& face, const Icon& initial,
            QWidget* parent);

    int index() const { return index_; }
    const QString& value() const { return value_; }

    void showFace();
    void showBack();

private:
    int index_;
    QString value_;
    Icon face_;
    Icon initial_;
};

} // namespace match
