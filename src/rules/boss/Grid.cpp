#include "rules/boss/Grid.h"

#include <cstdlib>

namespace boss {
namespace {

constexpr int kSwaps = 15;

} // namespace

Grid::Grid(std::mt19937& random) {
    for (int a = 0; a < size; ++a)
        for (int b = 0; b < size; ++b)
            numbers_[a][b] = homeNumber(a, b);
    shuffle(random);
}

QString Grid::pieceName(int number) {
    return QStringLiteral("p_r%1_c%2").arg(number % 6 + 1).arg(number / 6 + 1);
}

void Grid::shuffle(std::mt19937& random) {
    std::uniform_int_distribution<int> cell(0, size - 1);
    const auto draw = [&] {
        // The empty corner stays where it is.
        for (;;) {
            const int a = cell(random);
            const int b = cell(random);
            if (a != size - 1 || b != size - 1)
                return Cell{a, b};
        }
    };
    const auto exchange = [this](Cell p, Cell q) {
        std::swap(numbers_[p.first][p.second], numbers_[q.first][q.second]);
    };
    do {
        for (int i = 0; i < kSwaps; ++i)
            exchange(draw(), draw());
        // An odd arrangement can never be slid home: one more exchange fixes that.
        if (!evenArrangement()) {
            const Cell p = draw();
            Cell q = draw();
            while (q == p)
                q = draw();
            exchange(p, q);
        }
    } while (isSolved());
}

Grid::Cell Grid::voidCell() const {
    for (int a = 0; a < size; ++a)
        for (int b = 0; b < size; ++b)
            if (numbers_[a][b] == voidNumber)
                return {a, b};
    return {size - 1, size - 1};
}

bool Grid::inside(Cell c) {
    return c.first >= 0 && c.second >= 0 && c.first < size && c.second < size;
}

bool Grid::neighbours(Cell p, Cell q) {
    return std::abs(p.first - q.first) + std::abs(p.second - q.second) == 1;
}

bool Grid::evenArrangement() const {
    // Contents in array order, as indexes 0..24 of their home cells.
    std::array<int, size * size> where{};
    for (int a = 0; a < size; ++a)
        for (int b = 0; b < size; ++b) {
            const int n = numbers_[a][b];
            where[a * size + b] = (n / 6) * size + n % 6;
        }
    std::array<bool, size * size> seen{};
    int transpositions = 0;
    for (int start = 0; start < size * size; ++start) {
        int length = 0;
        for (int i = start; !seen[i]; i = where[i]) {
            seen[i] = true;
            ++length;
        }
        if (length > 0)
            transpositions += length - 1;
    }
    const Cell v = voidCell();
    const int distance = (size - 1 - v.first) + (size - 1 - v.second);
    return (transpositions + distance) % 2 == 0;
}

bool Grid::move(Cell c) {
    const Cell gap = voidCell();
    if (!inside(c) || isVoid(c) || !neighbours(c, gap))
        return false;
    std::swap(numbers_[c.first][c.second], numbers_[gap.first][gap.second]);
    emptyShowsPiece_ = false;
    return true;
}

bool Grid::isSolved() const {
    for (int a = 0; a < size; ++a)
        for (int b = 0; b < size; ++b)
            if (numbers_[a][b] != homeNumber(a, b))
                return false;
    return true;
}

void Grid::showPicture() {
    for (int a = 0; a < size; ++a)
        for (int b = 0; b < size; ++b)
            numbers_[a][b] = homeNumber(a, b);
    emptyShowsPiece_ = true;
}

} // namespace boss
