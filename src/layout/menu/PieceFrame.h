#pragma once

#include <QWidget>

namespace menu {

// The frame of a world's picture on the bag's table: a gilt border round 5 x 5 empty
// slots, so the player sees the picture the pieces make and where each one belongs.
class PieceFrame : public QWidget {
    Q_OBJECT
public:
    static constexpr int kCells = 5;

    PieceFrame(int cell, int border);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int cell_;
    int border_;
};

} // namespace menu
