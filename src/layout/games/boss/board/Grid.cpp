/*
 * Runs a sliding picture over nodes kept in a two-dimensional array, with void_ pointing at the
 * node that is the empty cell. Building the grid creates the nodes at home and then shuffles them,
 * which moves the nodes themselves between cells. A slide later leaves both nodes in place: they
 * trade contents and void_ passes to the pressed one. The grid is solved when each cell's number
 * equals its home number, which is also what the parity check measures against.
 */
#include "layout/games/boss/board/Grid.h"

#include "services/AppService.h"

#include <cstdlib>

namespace boss {
namespace {

constexpr int kCell = 99; // 495 / 5
constexpr int kSwaps = 15;

} // namespace

Grid::Grid(services::AppService& service, const QString& type, items::MouseListener* listener,
           QWidget* parent, std::mt19937& random)
    : service_(service), type_(type) {
    for (int a = 0; a < size; ++a) {
        for (int b = 0; b < size; ++b) {
            const int number = homeNumber(a, b);
            const bool empty = a == size - 1 && b == size - 1;
            auto* node =
                new Node(a, b, number, empty ? QStringLiteral("VOID") : QStringLiteral("PUZZ"),
                         empty ? service.images.getIcon(QStringLiteral("void")) : pieceIcon(number),
                         listener);
            node->setParent(parent);
            nodes_[a][b] = node;
            if (empty)
                void_ = node;
        }
    }
    // Shuffling comes last because its parity check reads every node's number and looks up void_.
    shuffle(random);
}

// Splits a content number back into its cell and swaps the order for the name: 13 is a = 2, b = 1,
// so "p_r2_c3".
QString Grid::pieceName(int number) const {
    const int a = number / 6;
    const int b = number % 6;
    return QStringLiteral("p_r%1_c%2").arg(b + 1).arg(a + 1);
}

Node::Icon Grid::pieceIcon(int number) const {
    return service_.images.getPieceIcon(type_, pieceName(number));
}

void Grid::shuffle(std::mt19937& random) {
    std::uniform_int_distribution<int> cell(0, size - 1);
    const auto draw = [&] {
        // The empty corner stays where it is.
        for (;;) {
            const int a = cell(random);
            const int b = cell(random);
            if (a != size - 1 || b != size - 1)
                return std::pair{a, b};
        }
    };
    const auto exchange = [this](std::pair<int, int> p, std::pair<int, int> q) {
        std::swap(nodes_[p.first][p.second], nodes_[q.first][q.second]);
    };
    // The two draws may name the same cell, which exchanges nothing, so the fixed number of swaps
    // does not settle the parity; it is tested afterwards. The loop repeats if the swaps happen to
    // restore the solved picture.
    do {
        for (int i = 0; i < kSwaps; ++i)
            exchange(draw(), draw());
        // An odd arrangement can never be slid home: one more exchange fixes that.
        if (!evenArrangement()) {
            const auto p = draw();
            auto q = draw();
            // Two different cells are needed here: exchanging a cell with itself would leave the
            // arrangement odd.
            while (q == p)
                q = draw();
            exchange(p, q);
        }
    } while (isSolved());
    for (int a = 0; a < size; ++a)
        for (int b = 0; b < size; ++b)
            nodes_[a][b]->setGeometry(a * kCell, b * kCell, kCell, kCell);
}

bool Grid::evenArrangement() const {
    // Contents in array order, as indexes 0..24 of their home cells.
    std::array<int, size * size> where{};
    for (int a = 0; a < size; ++a)
        for (int b = 0; b < size; ++b) {
            // Numbers count in sixes and the index in fives: content 13 has its home at index 2 *
            // 5 + 1 = 11.
            const int n = nodes_[a][b]->number();
            where[a * size + b] = (n / 6) * size + n % 6;
        }
    std::array<bool, size * size> seen{};
    int transpositions = 0;
    for (int start = 0; start < size * size; ++start) {
        int length = 0;
        // Follows one cycle of the permutation until it closes. A cycle of n cells takes n - 1
        // exchanges to undo, so a swapped pair adds 1 and a piece at home adds 0.
        for (int i = start; !seen[i]; i = where[i]) {
            seen[i] = true;
            ++length;
        }
        if (length > 0)
            transpositions += length - 1;
    }
    // With the empty cell at home, solvable means an even permutation; elsewhere the
    // empty cell's distance from home decides too.
    const auto v = find(void_);
    // Each slide is one exchange and moves the empty cell by one step, so the sum keeps its parity
    // throughout play.
    const int distance = (size - 1 - v->first) + (size - 1 - v->second);
    return (transpositions + distance) % 2 == 0;
}

std::optional<std::pair<int, int>> Grid::find(const Node* node) const {
    for (int a = 0; a < size; ++a)
        for (int b = 0; b < size; ++b)
            if (nodes_[a][b] == node)
                return std::pair{a, b};
    return std::nullopt;
}

bool Grid::neighbours(std::pair<int, int> p, std::pair<int, int> q) {
    return std::abs(p.first - q.first) + std::abs(p.second - q.second) == 1;
}

bool Grid::move(Node* pressed) {
    const auto from = find(pressed);
    const auto to = find(void_);
    // A null node or one from elsewhere is not found, and that is tested before pressed is
    // dereferenced.
    if (!from || !to || pressed->isVoid() || !neighbours(*from, *to))
        return false;
    const int number = pressed->number();
    const int emptyNumber = void_->number();
    void_->show(number, QStringLiteral("PUZZ"), pieceIcon(number));
    pressed->show(emptyNumber, QStringLiteral("VOID"),
                  service_.images.getIcon(QStringLiteral("void")));
    void_ = pressed;
    return true;
}

bool Grid::isSolved() const {
    for (int a = 0; a < size; ++a)
        for (int b = 0; b < size; ++b)
            if (nodes_[a][b]->number() != homeNumber(a, b))
                return false;
    return true;
}

void Grid::showFinished() {
    for (int a = 0; a < size; ++a)
        for (int b = 0; b < size; ++b) {
            const int number = homeNumber(a, b);
            nodes_[a][b]->show(number, QStringLiteral("PUZZ"), pieceIcon(number));
        }
}

void Grid::showPicture() {
    for (int a = 0; a < size; ++a)
        for (int b = 0; b < size; ++b) {
            const int number = homeNumber(a, b);
            // The node is compared rather than the position, so the one named VOID stays the one
            // move() slides into.
            const bool corner = nodes_[a][b] == void_;
            nodes_[a][b]->show(number, corner ? QStringLiteral("VOID") : QStringLiteral("PUZZ"),
                               pieceIcon(number));
        }
}

void Grid::setBorders(const QColor& color) {
    for (const auto& column : nodes_)
        for (Node* node : column)
            node->setBorder(color, 1);
}

} // namespace boss
