#include "layout/games/pipes/bButton.h"

#include "layout/games/pipes/Turning.h"
#include "layout/games/pipes/board/Node.h"

namespace pipes {

bButton::bButton(Node* node, Node* solution, const level::TilePictures& pictures,
                 int tickMillis, QWidget* parent)
    : level::bTile(pictures, tickMillis, 1, parent), node_(node), solution_(solution) {
    redraw();
}

int bButton::code() const { return node_->value; }
int bButton::solutionCode() const { return solution_->value; }

void bButton::press(const QString& direction, bool settled, bool final) {
    if (borderColour() == level::tileColours::amber)
        setBorderColour(level::tileColours::black);
    if (collectBonus()) {
        redraw();
        return;
    }
    if (final) {
        setBorderColour(settled ? level::tileColours::green : level::tileColours::lightRed);
        node_->value = solution_->value;
    } else if (!settled) {
        turn(direction);
    }
    redraw();
}

void bButton::turn(const QString& direction) { node_->value = Turning::turn(node_->value, direction); }

void bButton::nextShape() {
    node_->value = Turning::nextShape(node_->value);
    redraw();
}

void bButton::disturb(std::mt19937& random) {
    const int turns = std::uniform_int_distribution<int>(1, 3)(random);
    for (int i = 0; i < turns; ++i)
        node_->value = Turning::clockwise(node_->value);
    setBorderColour(level::tileColours::amber);
    redraw();
}

void bButton::reveal() {
    node_->value = solution_->value;
    setBorderColour(level::tileColours::green);
    press(QString(), true, false);
}

void bButton::bind(Node* node) { node_ = node; }

QString bButton::pictureName() const { return QString::number(node_->value); }

} // namespace pipes
