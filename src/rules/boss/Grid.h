#pragma once

#include <QString>

#include <array>
#include <optional>
#include <random>
#include <utility>

namespace boss {

// The 5 x 5 sliding picture of a boss, as contents: array cell [a][b] holds content
// number 6a + b when solved, shown at screen row b, column a, so piece p_rR_cC sits at
// row R, column C of the picture. The empty cell is the content of the bottom-right
// corner (number 28); it starts there.
class Grid {
public:
    static constexpr int size = 5;
    using Cell = std::pair<int, int>; // array row a, column b

    // Shuffled so that slides can solve it, and never already solved.
    explicit Grid(std::mt19937& random);

    int at(Cell c) const { return numbers_[c.first][c.second]; }
    int at(int a, int b) const { return numbers_[a][b]; }
    // The empty cell, until the picture is complete.
    bool isVoid(Cell c) const { return !completed_ && at(c) == voidNumber; }
    // Where the empty cell's content stands (also once the picture is complete).
    Cell voidCell() const;
    static bool inside(Cell c);
    static bool neighbours(Cell p, Cell q);

    // Slides the piece at c into the empty cell when they touch; true when it moved.
    bool move(Cell c);
    bool isSolved() const;
    // The parity of the arrangement: slides can solve exactly the even ones (the empty
    // cell's distance from home counts too).
    bool evenArrangement() const;

    // A beaten boss's picture: every piece at home and the corner piece shown in the
    // empty cell, which still takes slides (after which it shows as empty again).
    void showPicture();
    // The solved picture with its last piece: no cell is empty any more.
    void complete() { completed_ = true; }
    // Whether the empty cell shows the corner piece rather than the empty picture.
    bool emptyShowsPiece() const { return emptyShowsPiece_ || completed_; }

    static int homeNumber(int a, int b) { return 6 * a + b; }
    // "p_r" + row + "_c" + column of the content number's home.
    static QString pieceName(int number);
    static constexpr int voidNumber = 6 * (size - 1) + (size - 1);

private:
    void shuffle(std::mt19937& random);

    std::array<std::array<int, size>, size> numbers_{};
    bool emptyShowsPiece_ = false;
    bool completed_ = false;
};

} // namespace boss
