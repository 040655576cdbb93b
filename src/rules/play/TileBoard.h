#pragma once

#include <QString>
#include <Qt>

#include <random>
#include <vector>

namespace play {

// How a tile of the binary and pipes games is framed.
enum class Mark {
    Plain,     // black
    Disturbed, // amber, until the tile's next press
    Right,     // green: a hint, or right at the end
    Wrong,     // light red: wrong at the end
};

// The board of a tile game (the binary puzzle, pipes) as its session plays it: the
// player's cells, the stored solution and the game's own moves. Cells are numbered
// row by row from 0.
class TileBoard {
public:
    virtual ~TileBoard() = default;

    virtual int cellCount() const = 0;
    virtual int columnCount() const = 0;
    // The board as the player first sees it, in normal play.
    virtual void deal(std::mt19937&) {}
    // Whether a release of this mouse button is a move on this board.
    virtual bool takes(Qt::MouseButton button) const = 0;
    // The player's move on a cell.
    virtual void move(int cell, Qt::MouseButton button) = 0;
    // The player's value of a cell, and putting one back (undo and redo).
    virtual int value(int cell) const = 0;
    virtual void setValue(int cell, int value) = 0;
    // The player's board is the stored solution, to the letter.
    virtual bool solved() const = 0;
    virtual std::vector<int> hintCandidates() const = 0;
    // A hint: the cell takes the solution's value.
    virtual void reveal(int cell) = 0;
    virtual std::vector<int> disturbCandidates() const = 0;
    virtual void disturb(int cell, std::mt19937& random) = 0;
    // The player's cell holds the solution's value.
    virtual bool right(int cell) const = 0;
    // From now on every cell shows the solution; the player's board stays as it was.
    virtual void showSolution() = 0;
    // The player's board in the level's list form.
    virtual QString toCsv() const = 0;
};

// What the binary and pipes boards share: a player's grid and a solution grid of the
// same size, compared cell by cell and as the stored list. GridT is a board::BoardGrid.
template <class GridT> class GridTileBoard : public TileBoard {
public:
    int cellCount() const override { return player_.rows * player_.cols; }
    int columnCount() const override { return player_.cols; }
    bool solved() const override { return player_.toCsv() == solutionText_; }
    bool right(int cell) const override { return value(cell) == solutionValue(cell); }
    void reveal(int cell) override { at(player_, cell) = solutionValue(cell); }
    void showSolution() override { showingSolution_ = true; }
    QString toCsv() const override { return player_.toCsv(); }

    // What the cell shows: the player's value, or the solution's once it is shown.
    int shown(int cell) const { return showingSolution_ ? solutionValue(cell) : value(cell); }
    int value(int cell) const override { return at(player_, cell); }
    void setValue(int cell, int v) override { at(player_, cell) = v; }
    int solutionValue(int cell) const { return at(solution_, cell); }
    const GridT& player() const { return player_; }

protected:
    // solutionText: the solution exactly as the level stores it.
    GridTileBoard(GridT player, GridT solution, QString solutionText)
        : player_(std::move(player)), solution_(std::move(solution)),
          solutionText_(std::move(solutionText)) {}

    static int& at(GridT& grid, int cell) {
        return grid
            .nodes[static_cast<size_t>(cell / grid.cols)][static_cast<size_t>(cell % grid.cols)]
            .value;
    }
    static int at(const GridT& grid, int cell) {
        return grid
            .nodes[static_cast<size_t>(cell / grid.cols)][static_cast<size_t>(cell % grid.cols)]
            .value;
    }

    GridT player_;
    GridT solution_;
    QString solutionText_;
    bool showingSolution_ = false;
};

} // namespace play
