/*
 * Holds a sliding board as a permutation of content numbers, each number telling its own home. A
 * board is either shuffled until it is solvable and unsolved, or filled from a checked list; after
 * that, moves swap a piece with the empty cell. The empty cell has no field of its own: it is
 * found by searching for its number.
 */
#include "rules/boss/Grid.h"

#include <cstdlib>
#include <stdexcept>

namespace boss {
namespace {

constexpr int kSwaps = 15;

// Runs in the initializer list, before numbers_ is sized from the same value.
int checkedSize(int size) {
    if (size < 2 || size > Grid::bossSize)
        throw std::invalid_argument("a sliding board of the wrong size");
    return size;
}

} // namespace

Grid::Grid(std::mt19937& random) : numbers_(bossSize * bossSize) {
    for (int a = 0; a < size_; ++a)
        for (int b = 0; b < size_; ++b)
            cell({a, b}) = homeNumber(a, b);
    shuffle(random);
}

Grid::Grid(int size, const std::vector<int>& rowByRow)
    : size_(checkedSize(size)), numbers_(static_cast<size_t>(size * size)) {
    if (rowByRow.size() != numbers_.size())
        throw std::invalid_argument("a sliding board of the wrong size");
    // With the count right, every home in range and none repeated, each home must occur exactly
    // once.
    std::vector<bool> seen(numbers_.size());
    for (size_t i = 0; i < rowByRow.size(); ++i) {
        const int home = rowByRow[i];
        if (home < 0 || home >= size * size || seen[static_cast<size_t>(home)])
            throw std::invalid_argument("a sliding board without each piece once");
        seen[static_cast<size_t>(home)] = true;
        // On a 3 x 3 board, entry 5 stands at row 1, column 2; if its home is also 5, the cell
        // [2][1] gets number 6 * 2 + 1 = 13.
        const int row = static_cast<int>(i) / size;
        const int column = static_cast<int>(i) % size;
        // Array cell [a][b] stands at screen column a, row b.
        cell({column, row}) = homeNumber(home % size, home / size);
    }
}

QString Grid::pieceName(int number) {
    return QStringLiteral("p_r%1_c%2").arg(homeRow(number) + 1).arg(homeColumn(number) + 1);
}

void Grid::shuffle(std::mt19937& random) {
    std::uniform_int_distribution<int> place(0, size_ - 1);
    const auto draw = [&] {
        // The empty corner stays where it is.
        for (;;) {
            // Drawing both coordinates again keeps the other cells equally likely.
            const int a = place(random);
            const int b = place(random);
            if (a != size_ - 1 || b != size_ - 1)
                return Cell{a, b};
        }
    };
    const auto exchange = [this](Cell p, Cell q) { std::swap(cell(p), cell(q)); };
    // The swaps may cancel out, so a solved result is shuffled again.
    do {
        for (int i = 0; i < kSwaps; ++i)
            exchange(draw(), draw());
        // An odd arrangement can never be slid home: one more exchange fixes that.
        if (!evenArrangement()) {
            // The two cells must differ, since swapping a cell with itself would leave the parity
            // odd.
            const Cell p = draw();
            Cell q = draw();
            while (q == p)
                q = draw();
            exchange(p, q);
        }
    } while (isSolved());
}

Grid::Cell Grid::voidCell() const {
    for (int a = 0; a < size_; ++a)
        for (int b = 0; b < size_; ++b)
            if (at(a, b) == voidNumber())
                return {a, b};
    // Reached only if no cell holds the empty cell's number.
    return {size_ - 1, size_ - 1};
}

bool Grid::inside(Cell c) const {
    return c.first >= 0 && c.second >= 0 && c.first < size_ && c.second < size_;
}

// Touching means one step along one axis; a diagonal is two steps, and a cell is not its own
// neighbour.
bool Grid::neighbours(Cell p, Cell q) {
    return std::abs(p.first - q.first) + std::abs(p.second - q.second) == 1;
}

bool Grid::evenArrangement() const {
    // Contents in array order, as indexes of their home cells.
    const size_t cells = numbers_.size();
    // Homes are renumbered without gaps, because content numbers use a stride of 6 on every board
    // size.
    std::vector<size_t> where(cells);
    for (int a = 0; a < size_; ++a)
        for (int b = 0; b < size_; ++b) {
            const int n = at(a, b);
            where[static_cast<size_t>(a * size_ + b)] =
                static_cast<size_t>(homeColumn(n) * size_ + homeRow(n));
        }
    // Follows each cycle of the permutation once; a cycle of n cells takes n - 1 exchanges to
    // undo.
    std::vector<bool> seen(cells);
    int transpositions = 0;
    for (size_t start = 0; start < cells; ++start) {
        int length = 0;
        for (size_t i = start; !seen[i]; i = where[i]) {
            seen[i] = true;
            ++length;
        }
        if (length > 0)
            transpositions += length - 1;
    }
    const Cell v = voidCell();
    // A slide is one exchange and moves the empty cell one step, so the sum's parity never
    // changes. Solved gives 0; two swapped pieces with the empty cell at home give 1, which no
    // slides can solve.
    const int distance = (size_ - 1 - v.first) + (size_ - 1 - v.second);
    return (transpositions + distance) % 2 == 0;
}

bool Grid::move(Cell c) {
    const Cell gap = voidCell();
    if (!inside(c) || isVoid(c) || !neighbours(c, gap))
        return false;
    std::swap(cell(c), cell(gap));
    // After a slide the gap is no longer drawn as the corner piece.
    emptyShowsPiece_ = false;
    return true;
}

bool Grid::isSolved() const {
    for (int a = 0; a < size_; ++a)
        for (int b = 0; b < size_; ++b)
            if (at(a, b) != homeNumber(a, b))
                return false;
    return true;
}

// The corner keeps the empty cell's number and only the flag changes its look, so move still finds
// the gap there.
void Grid::showPicture() {
    for (int a = 0; a < size_; ++a)
        for (int b = 0; b < size_; ++b)
            cell({a, b}) = homeNumber(a, b);
    emptyShowsPiece_ = true;
}

} // namespace boss
