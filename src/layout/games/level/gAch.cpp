/*
 * Makes one popup card per earned achievement id, in the order of the list. The object holds plain
 * pointers to the cards and never deletes them, so the cards do not end with it.
 */
#include "layout/games/level/gAch.h"

#include "layout/items/gLabel.h"
#include "layout/items/gTextZone.h"
#include "services/AppService.h"

namespace level {

// The id completes the picture and text keys: "9" gives "ach9_" and "achievement9".
gAch::Panel::Panel(items::gPanel& end, services::AppService& service, const QString& id)
    : gPopup(end, service), id_(id) {
    add(new items::gTextZone(1, 250, 50, service.getText(QStringLiteral("menu.achievement")),
                             service.font(16), service.darkRed),
        20, 20, 250, 50);
    add(new items::gLabel(
            service.images.getAchIcon(QStringLiteral("ach") + id + QStringLiteral("_"))),
        96, 70, 110, 110);
    add(new items::gTextZone(1, 250, 80, service.getText(QStringLiteral("achievement") + id),
                             service.font(16), service.red),
        30, 180, 250, 80);
    addCloseButton();
}

gAch::gAch(const QStringList& earned, items::gPanel& end, services::AppService& service)
    : earned_(earned) {
    for (const QString& ach : earned_)
        panels_.push_back(new Panel(end, service, ach));
}

} // namespace level
