#pragma once

#include "app/Player.h"

namespace items {
class gLabel;
class gPanel;
} // namespace items

namespace menu {

// The player's doll dressed in every item the slot owns, as the main menu and the
// profile editor both show it.
class Avatar {
public:
    // Adds the gear, the doll and a large cloak behind it to the panel, in that order
    // (so the gear lies on top). Returns the doll's label.
    static items::gLabel* addTo(items::gPanel& panel, const app::Player& player);

    // The doll picture of a doll folder: the female body "doll_" when gear 12 is owned.
    static QString dollPicture(bool femaleBody);
};

} // namespace menu
