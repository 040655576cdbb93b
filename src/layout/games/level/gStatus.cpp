/*
 * Fills the popup with a heading, a picture and a line of text, and adds the close button last.
 * Picture and line stay reachable through their pointers, so setMedal() can change both in place.
 */
#include "layout/games/level/gStatus.h"

#include "layout/items/gLabel.h"
#include "layout/items/gTextZone.h"
#include "services/AppService.h"

namespace level {

gStatus::gStatus(items::gPanel& end, services::AppService& service) : gPopup(end, service) {
    add(new items::gTextZone(1, 250, 50, service.getText(QStringLiteral("menu.status")),
                             service.font(16), service.darkRed),
        20, 20, 250, 50);
    picture_ =
        add(new items::gLabel(service.images.getIcon(QStringLiteral("aw_none"))), 99, 89, 100, 100);
    medalText_ =
        add(new items::gTextZone(1, 250, 80, service.getText(QStringLiteral("menu.bronze")),
                                 service.font(16), service.red),
            26, 190, 250, 80);
    addCloseButton();
}

// One word selects both parts: "gold" gives the icon "aw_gold" and the text "menu.gold".
void gStatus::setMedal(const QString& medal) {
    picture_->setIcon(service().images.getIcon(QStringLiteral("aw_") + medal));
    medalText_->setText(service().getText(QStringLiteral("menu.") + medal));
}

} // namespace level
