#pragma once

#include "layout/gui/MouseListener.h"
#include "layout/items/gPanel.h"

#include <memory>

namespace items {
class gLabel;
class gTextZone;
} // namespace items
namespace level {
class gLevel;
}

namespace menu {

// The level screen: three chests, one per game, the level's story, medal and the
// player's totals, the puzzle bag and the way back to the map. Chests of won games are
// open, and the games behind them start in review mode.
class Treasures : public items::gPanel, private gui::MouseListener {
    Q_OBJECT
public:
    Treasures(std::shared_ptr<level::gLevel> level, services::AppService& service);

    items::gTextZone* storyZone() const { return story_; }

private:
    void addFirstTimeArrows();
    void addChests();
    void addInfoColumn();
    void addStoryAndBag();

    void entered(const gui::MouseEvent& e) override;
    void exited(const gui::MouseEvent& e) override;
    void pressed(const gui::MouseEvent& e) override;
    void released(const gui::MouseEvent& e) override;
    void clicked(const gui::MouseEvent& e) override;

    bool isBag(const gui::MouseEvent& e) const;

    std::shared_ptr<level::gLevel> level_;
    QString storyText_;
    items::gTextZone* story_ = nullptr;
};

} // namespace menu
