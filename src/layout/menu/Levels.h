#pragma once

#include "layout/gui/ComponentMover.h"
#include "layout/gui/MouseListener.h"
#include "layout/items/gPanel.h"

#include <vector>

namespace items {
class gLabel;
}

namespace menu {

// The level map: a marker for every level the player may enter and for every boss that
// is ready, on the picture of the whole campaign. In map design mode (MODE 2) the level
// markers can be dragged and "SAVE" stores where they lie.
class Levels : public items::gPanel, private gui::MouseListener {
    Q_OBJECT
public:
    explicit Levels(services::AppService& service);

    const std::vector<items::gLabel*>& levelMarkers() const { return levelMarkers_; }
    // The arrow over the marker the player goes on from; null when there is none.
    items::gLabel* nextArrow() const { return nextArrow_; }

    // Design mode: stores every level marker's centre as its level's map position.
    void savePositions();

private:
    void addOverlay(const QString& text);
    void addFirstTimeArrows();
    // number: the level's NBR.
    items::gLabel* addLevelMarker(int levelId, int number, int x, int y, const QString& medal);
    items::gLabel* addBossMarker(int bossId);
    void pointAt(const items::gLabel& marker);
    void addButtons();

    void entered(const gui::MouseEvent& e) override;
    void exited(const gui::MouseEvent& e) override;
    void pressed(const gui::MouseEvent& e) override;
    void released(const gui::MouseEvent& e) override;

    std::vector<items::gLabel*> levelMarkers_;
    items::gLabel* nextArrow_ = nullptr;
    // Drags the level markers in map design mode.
    gui::ComponentMover mover_;
};

} // namespace menu
