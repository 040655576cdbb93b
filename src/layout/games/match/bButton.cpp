#include "layout/games/match/bButton.h"

namespace match {
namespace {

const QColor border(61, 38, 20);

} // namespace

bButton::bButton(int index, const QString& value, const Icon& face, const Icon& initial,
                 QWidget* parent)
    : items::gLabel(parent), index_(index), value_(value), face_(face), initial_(initial) {
    // The board changes only the pointer over a tile, never its look.
    setProperty("cursorOnly", true);
    setBorder(border, 2);
    showBack();
}

void bButton::showFace() {
    setIcon(face_);
}

void bButton::showBack() {
    setIcon(initial_);
}

} // namespace match
