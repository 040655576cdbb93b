#pragma once

#include "layout/items/gPanel.h"

namespace menu {

// The closing picture once all eight bosses are beaten, with the player's own doll.
class TheEnd : public items::gPanel {
    Q_OBJECT
public:
    explicit TheEnd(services::AppService& service);
};

} // namespace menu
