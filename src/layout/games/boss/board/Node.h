#pragma once

#include "layout/items/gLabel.h"
#include "rules/boss/Grid.h"

namespace boss {

// One cell of the sliding picture, at its array cell for good: it shows the piece the
// cell holds ("PUZZ") or the empty cell ("VOID"), as the grid says.
class Node : public items::gLabel {
    Q_OBJECT
public:
    // piece: the picture of a content number.
    using PieceLoader = std::function<Icon(int number)>;
    Node(Grid::Cell cell, const Grid& grid, PieceLoader piece, Icon empty,
         gui::MouseListener* listener);

    Grid::Cell cell() const { return cell_; }
    int row() const { return cell_.first; }
    int col() const { return cell_.second; }
    int number() const { return grid_.at(cell_); }
    QString name() const { return objectName(); }
    bool isVoid() const { return grid_.isVoid(cell_); }

    // Shows what the grid holds in the cell now.
    void redraw();

    static const QColor playBorder;

private:
    Grid::Cell cell_;
    const Grid& grid_;
    PieceLoader piece_;
    Icon empty_;
};

} // namespace boss
