#pragma once

#include <QWidget>

#include <vector>

namespace level {

// The keyboard's place on a game board: a double gold frame around one cell, over the
// board's tiles. It shows once the player uses the keys and hides when the mouse takes
// over; it never takes a click itself.
class BoardCursor : public QWidget {
public:
    // cells: the board's tiles, row by row, already placed on the board.
    BoardCursor(std::vector<QWidget*> cells, QWidget* board);

    int cell() const { return cell_; }
    int columns() const { return columns_; }
    QWidget* cellWidget() const { return cells_[static_cast<size_t>(cell_)]; }
    // Moves by rows and columns, staying on the board, and shows where it is.
    void step(int rows, int columns);
    // Shows without moving.
    void reveal();
    // The mouse pressed a widget: the cursor goes to it when it is a cell, and hides.
    void follow(const QWidget* pressed);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<QWidget*> cells_;
    int columns_ = 1;
    int cell_ = 0;
};

} // namespace level
