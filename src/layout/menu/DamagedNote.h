#pragma once

#include "layout/items/gPanel.h"

namespace gui {
class MouseListener;
}
namespace items {
class gTextZone;
}

namespace menu {

// The card the title screen shows once after a damaged progress file was replaced:
// that it was damaged, that a fresh one was made, and where the damaged one was kept.
// Its button is named CLOSENOTE; the listener hides the card.
class DamagedNote : public items::gPanel {
    Q_OBJECT
public:
    static constexpr int width = 298;
    static constexpr int height = 350;

    DamagedNote(services::AppService& service, const QString& keptAs, gui::MouseListener* listener);

    items::gTextZone* place() const { return place_; }

    // The path with places to break after its separators, so a long one wraps.
    static QString breakable(const QString& path);

private:
    items::gTextZone* place_;
};

} // namespace menu
