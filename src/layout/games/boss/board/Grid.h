#pragma once

#include "layout/games/boss/board/Node.h"

#include <array>
#include <optional>
#include <random>

namespace services {
class AppService;
}

namespace boss {

// The 5 x 5 sliding picture of a boss. Array cell [a][b] holds content number 6a + b
// when solved; it is shown at screen row b, column a, so piece p_rR_cC sits at row R,
// column C of the picture. The empty cell starts in the bottom-right corner.
class Grid {
public:
    static constexpr int size = 5;

    // Builds the 25 nodes (owned by `parent`) and shuffles them so the puzzle can be
    // solved by slides.
    Grid(services::AppService& service, const QString& type, items::MouseListener* listener,
         QWidget* parent, std::mt19937& random);

    Node* at(int a, int b) const { return nodes_[a][b]; }
    Node* voidNode() const { return void_; }
    // Array position of a node of this grid.
    std::optional<std::pair<int, int>> find(const Node* node) const;
    static bool neighbours(std::pair<int, int> p, std::pair<int, int> q);

    // Slides the pressed piece into the empty cell when they touch; true when it moved.
    bool move(Node* pressed);
    bool isSolved() const;
    // Shows every cell's home piece, the corner piece included (the finished picture).
    void showFinished();
    // The finished picture of a beaten boss: every piece at home and the corner piece
    // shown, but the corner stays the empty cell, so its neighbours still slide.
    void showPicture();
    void setBorders(const QColor& color);

    static int homeNumber(int a, int b) { return 6 * a + b; }
    QString pieceName(int number) const; // "p_r" + row + "_c" + col of that content
    // The parity of the arrangement: even arrangements with the empty cell at home are
    // the ones slides can solve.
    bool evenArrangement() const;

private:
    void shuffle(std::mt19937& random);
    Node::Icon pieceIcon(int number) const;

    services::AppService& service_;
    QString type_;
    std::array<std::array<Node*, size>, size> nodes_{};
    Node* void_ = nullptr;
};

} // namespace boss
