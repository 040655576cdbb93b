#pragma once

#include "layout/items/gPanel.h"

namespace gui {
class MouseListener;
}
namespace items {
class gTextZone;
}

namespace menu {

// The card the title screen shows when the progress file could not be opened at start,
// or its folder not locked against a second copy: what is wrong, where, and what to do.
// Its buttons are named UNSAVED (play without saving) and QUIT.
class StoreNote : public items::gPanel {
    Q_OBJECT
public:
    static constexpr int width = 440;
    static constexpr int height = 256;

    // unlocked: the folder could be opened but not locked.
    StoreNote(services::AppService& service, const QString& folder, bool unlocked,
              gui::MouseListener* listener);

    items::gTextZone* told() const { return told_; }

private:
    items::gTextZone* told_;
};

} // namespace menu
