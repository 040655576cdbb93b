#include "layout/games/binary/bButton.h"

#include "layout/games/binary/BinaryRules.h"
#include "layout/games/binary/board/Node.h"

namespace binary {

bButton::bButton(Node* node, Node* solution, bool given, int mode,
                 const level::TilePictures& pictures, int tickMillis, QWidget* parent)
    : level::bTile(pictures, tickMillis, 2, parent), node_(node), solution_(solution),
      given_(given), mode_(mode) {
    redraw();
}

int bButton::value() const { return node_->value; }
int bButton::solutionValue() const { return solution_->value; }

void bButton::press(bool settled, bool final) {
    if (borderColour() == level::tileColours::amber)
        setBorderColour(level::tileColours::black);
    if (collectBonus()) {
        redraw();
        return;
    }
    if (mode_ != 0 && mode_ != 3) {
        node_->value = BinaryRules::designToggle(node_->value, solution_->value);
    } else if (final) {
        setBorderColour(settled ? level::tileColours::green : level::tileColours::lightRed);
    } else if (!given_ && !settled) {
        node_->value = BinaryRules::next(node_->value);
    }
    redraw();
}

void bButton::disturb(std::mt19937& random) {
    node_->value = std::uniform_int_distribution<int>(0, 1)(random);
    setBorderColour(level::tileColours::amber);
    redraw();
}

void bButton::reveal() {
    node_->value = solution_->value;
    setBorderColour(level::tileColours::green);
    press(true, false);
}

void bButton::bind(Node* node) { node_ = node; }

QString bButton::pictureName() const {
    const QString value = QString::number(node_->value);
    return given_ ? value + QStringLiteral("_") : value;
}

} // namespace binary
