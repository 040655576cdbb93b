#pragma once

#include "layout/gui/ComponentMover.h"
#include "layout/items/gPanel.h"

#include <memory>
#include <random>
#include <vector>

namespace level {
class gLevel;
}
namespace items {
class gLabel;
}

namespace menu {

// The pieces of the current world's picture the player has won, each laid in its own
// place in the picture's frame; they can still be pushed around and lie back in place
// on the next visit.
class PuzzleBag : public items::gPanel {
    Q_OBJECT
public:
    // The frame on the table: its top-left corner, the side of a piece's place (the
    // pieces are drawn a little smaller than their 100-pixel pictures, so the whole
    // picture fits below the advice note) and the gilt border.
    static constexpr int kFrameX = 380;
    static constexpr int kFrameY = 296;
    static constexpr int kCell = 88;
    static constexpr int kBorder = 11;
    // A piece stored more than once lies this far off its place per extra copy.
    static constexpr int kRepeatOffset = 6;

    // Where the piece "p_r<row>_c<column>" belongs; a null rectangle for any other name.
    static QRect placeOf(const QString& piece);

    PuzzleBag(const QString& backAction, std::shared_ptr<level::gLevel> level,
              services::AppService& service, unsigned seed);

    const std::vector<items::gLabel*>& pieces() const { return pieces_; }

private:
    void addPieces(const QString& skin);
    void addLevelCard(int number);
    void addPlayerCard();
    void addHint(int number);

    std::mt19937 random_;
    gui::ComponentMover mover_;
    std::vector<items::gLabel*> pieces_;
};

} // namespace menu
