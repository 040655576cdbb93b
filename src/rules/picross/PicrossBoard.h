#pragma once

#include "rules/picross/Picture.h"
#include "rules/play/TileBoard.h"

namespace picross {

// The picture cross board as its session plays it. The main button fills a cell or
// opens it again; the other button crosses a cell out as surely empty, or opens it
// again. The board is solved when its filled cells are the picture's, whatever is
// crossed out. A hint puts a wrong cell right, or else settles an open one.
class PicrossBoard : public play::TileBoard {
public:
    enum Value { Open = 0, Filled = 1, Crossed = 2 };

    explicit PicrossBoard(Picture picture);

    int cellCount() const override { return size() * size(); }
    int columnCount() const override { return size(); }
    bool takes(Qt::MouseButton button) const override;
    void move(int cell, Qt::MouseButton button) override;
    int value(int cell) const override { return cells_[static_cast<std::size_t>(cell)]; }
    void setValue(int cell, int v) override { cells_[static_cast<std::size_t>(cell)] = v; }
    bool solved() const override;
    std::vector<int> hintCandidates() const override;
    void reveal(int cell) override { setValue(cell, solutionValue(cell)); }
    // Nothing disturbs a picture: a cell the game changed would be a trap no clue shows.
    std::vector<int> disturbCandidates() const override { return {}; }
    void disturb(int, std::mt19937&) override {}
    bool right(int cell) const override;
    void showSolution() override { showingSolution_ = true; }
    QString toCsv() const override;

    int size() const { return picture_.size; }
    const Picture& picture() const { return picture_; }
    const Clues& clues() const { return clues_; }
    // What the cell shows: the player's value, or the solution's once it is shown.
    int shown(int cell) const { return showingSolution_ ? solutionValue(cell) : value(cell); }
    bool showingSolution() const { return showingSolution_; }
    int solutionValue(int cell) const { return picture_.filled(cell) ? Filled : Crossed; }

    // Lines 0 .. size-1 are the rows, size .. 2*size-1 the columns.
    // The player's filled and crossed cells fit no arrangement of the line's clue.
    bool broken(int line) const;
    // The runs of the player's filled cells are the line's clue.
    bool done(int line) const;

private:
    LineCells lineCells(int line) const;

    Picture picture_;
    Clues clues_;
    std::vector<int> cells_;
    bool showingSolution_ = false;
};

} // namespace picross
