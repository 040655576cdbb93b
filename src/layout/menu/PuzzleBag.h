#pragma once

#include "layout/items/gPanel.h"
#include "util/gui/ComponentMover.h"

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

// The pieces of the current world's picture the player has won, scattered loose on
// the table; they can be pushed around and lie elsewhere on every visit.
class PuzzleBag : public items::gPanel {
    Q_OBJECT
public:
    // The table area that holds the pieces' top-left corners.
    static constexpr int kTableX = 380;
    static constexpr int kTableY = 300;
    static constexpr int kTableSpanX = 374;
    static constexpr int kTableSpanY = 229;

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
