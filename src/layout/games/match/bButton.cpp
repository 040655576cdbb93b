#include "layout/games/match/bButton.h"

#include "rules/play/MatchSession.h"

namespace match {
namespace {

const QColor border(61, 38, 20);

} // namespace

bButton::bButton(const play::MatchSession& session, int index, const Icon& face, const Icon& back,
                 QWidget* parent)
    : items::gLabel(parent), session_(session), index_(index), face_(face), back_(back) {
    // The board changes only the pointer over a tile, never its look.
    setProperty("cursorOnly", true);
    setBorder(border, 2);
    redraw();
}

QString bButton::value() const {
    return session_.pairs().value(index_);
}

bool bButton::faceUp() const {
    return session_.faceUp(index_);
}

void bButton::redraw() {
    setIcon(faceUp() ? face_ : back_);
}

} // namespace match
