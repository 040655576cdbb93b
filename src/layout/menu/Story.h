#pragma once

#include "layout/items/gPanel.h"

namespace menu {

// The introduction to the game's story, from the main menu and on a first entry.
class Story : public items::gPanel {
    Q_OBJECT
public:
    explicit Story(services::AppService& service);
};

} // namespace menu
