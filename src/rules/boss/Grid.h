#pragma once

#include <QString>

#include <optional>
#include <random>
#include <utility>
#include <vector>

namespace boss {

// A sliding picture, as contents: array cell [a][b] holds content number 6a + b when
// solved, shown at screen row b, column a, so the boss's piece p_rR_cC sits at row R,
// column C of the picture. The empty cell is the content of the bottom-right corner
// (number 28 on the boss's 5 x 5); it starts there. Free play's boards are 3 x 3 to
// 5 x 5 and numbered the same way.
class Grid {
public:
    static constexpr int bossSize = 5;
    using Cell = std::pair<int, int>; // array row a, column b

    // The boss's 5 x 5, shuffled so that slides can solve it, and never already solved.
    explicit Grid(std::mt19937& random);
    // A free board of size x size: rowByRow[screen row * size + column] is the home of
    // the content there, counted the same way; the last home is the empty cell's.
    // Throws std::invalid_argument unless that is each home once.
    Grid(int size, const std::vector<int>& rowByRow);

    int size() const { return size_; }

    int at(Cell c) const { return at(c.first, c.second); }
    int at(int a, int b) const { return numbers_[static_cast<size_t>(a * size_ + b)]; }
    // The empty cell, until the picture is complete.
    bool isVoid(Cell c) const { return !completed_ && at(c) == voidNumber(); }
    // Where the empty cell's content stands (also once the picture is complete).
    Cell voidCell() const;
    bool inside(Cell c) const;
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

    static int homeNumber(int a, int b) { return stride * a + b; }
    // The home's screen row and column (from 0).
    static int homeRow(int number) { return number % stride; }
    static int homeColumn(int number) { return number / stride; }
    // "p_r" + row + "_c" + column of the content number's home on the boss's picture.
    static QString pieceName(int number);
    int voidNumber() const { return homeNumber(size_ - 1, size_ - 1); }

private:
    // Content numbers leave room for the largest board.
    static constexpr int stride = bossSize + 1;

    void shuffle(std::mt19937& random);
    int& cell(Cell c) { return numbers_[static_cast<size_t>(c.first * size_ + c.second)]; }

    int size_ = bossSize;
    std::vector<int> numbers_; // [a * size + b]
    bool emptyShowsPiece_ = false;
    bool completed_ = false;
};

} // namespace boss
