#pragma once

#include "layout/games/level/bTile.h"

#include <random>

namespace binary {

struct Node;

// A cell of the binary puzzle. Given cells keep their value; the others cycle through
// empty, 0 and 1.
class bButton : public level::bTile {
public:
    // mode: the MODE setting; anything but 0 (play) and 3 (test) is the design mode.
    bButton(Node* node, Node* solution, bool given, int mode, const level::TilePictures& pictures,
            int tickMillis, QWidget* parent = nullptr);

    // The one operation that changes a cell. settled: the value is known right (a hint
    // or the end display); final: the end display, which only frames the cell.
    void press(bool settled, bool final);
    // A disturbance of a hard level: a random value and an amber frame.
    void disturb(std::mt19937& random);
    // A hint: the solution value, framed green.
    void reveal();
    // Shows another node from now on (the end display binds the solution).
    void bind(Node* node);

    bool given() const { return given_; }
    int value() const;
    int solutionValue() const;

protected:
    QString pictureName() const override;

private:
    Node* node_;
    Node* solution_;
    bool given_;
    int mode_;
};

} // namespace binary
