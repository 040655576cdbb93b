#pragma once

#include "layout/games/level/bTile.h"

#include <random>

namespace pipes {

struct Node;

// A pipe tile: every tile can be turned, either way.
class bButton : public level::bTile {
public:
    bButton(Node* node, Node* solution, const level::TilePictures& pictures, int tickMillis,
            QWidget* parent = nullptr);

    // direction: "LEFT", "RIGHT" or empty. settled: the code is known right (a hint or
    // the end display); final: the end display, which frames the tile.
    void press(const QString& direction, bool settled, bool final);
    void turn(const QString& direction);
    // Design mode: the next family of shapes.
    void nextShape();
    // A disturbance of a hard level: one to three clockwise turns, framed amber.
    void disturb(std::mt19937& random);
    // A hint: the solution's code, framed green.
    void reveal();
    void bind(Node* node);

    int code() const;
    int solutionCode() const;

protected:
    QString pictureName() const override;

private:
    Node* node_;
    Node* solution_;
};

} // namespace pipes
