/*
 * Lays out the list of profile slots, one entry per slot the store returns, with a title, a short
 * text and a way back. It handles no presses itself: the entries and the button go to the
 * service's actionListener, which can tell them apart by object name.
 */
#include "layout/menu/Profiles.h"

#include "app/PlayerStore.h"
#include "layout/ScreenFactory.h"
#include "layout/items/gLabel.h"
#include "layout/items/gTextZone.h"
#include "layout/menu/Controls.h"
#include "services/AppService.h"

namespace menu {
namespace {
layout::ScreenRegistration reg("Profiles", [](const layout::ScreenArgs& a) {
    return new Profiles(*a.service);
});
} // namespace

Profiles::Profiles(services::AppService& s) : gPanel(s), random_(s.seed()) {
    Controls::paintMenuBackground(*this);
    // The guide and its pointer to the list appear only while no player is current.
    if (!app::PlayerStore::current(s).current) {
        Controls::addGuide(*this, QStringLiteral("help2"), random_);
        add(Controls::picture(s, QStringLiteral("point_bottom")), s.x0 + 656, s.y0 + 105, 36, 35);
    }
    Controls::addTitle(*this, QStringLiteral("menu.players"));

    const std::vector<app::SlotName> players = app::PlayerStore::everySlot(s);
    for (int i = 0; i < static_cast<int>(players.size()); ++i) {
        const app::SlotName& slot = players[static_cast<size_t>(i)];
        // The name carries the slot's own id, not the row index, so it stays right whatever order
        // the slots come in. Rows are 40 apart and 35 high: with nine slots the last starts at 455
        // and ends at 490.
        add(Controls::entry(s, s.actionListener, QStringLiteral("PLAYER%1").arg(slot.id), slot.name,
                            18),
            s.x0 + 550, s.y0 + 135 + 40 * i, 250, 35);
    }

    add(Controls::picture(s, QStringLiteral("shield")), s.x0 + 253, s.y0 + 150, 262, 262);
    add(new items::gTextZone(1, 270, 105, s.getText(QStringLiteral("menu.profiles")), s.font(16),
                             s.darkRed),
        s.x0 + 250, s.y0 + 420, 270, 105);
    add(Controls::button(s, s.actionListener, QStringLiteral("MAIN"),
                         s.getText(QStringLiteral("menu.back"))),
        s.x0 + 440, s.y0 + 575, 190, 45);
    // over the page, under the texts and buttons
    addBackground(QStringLiteral("profiles"), QRect(0, 0, s.width, s.height));
}

} // namespace menu
