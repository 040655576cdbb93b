/*
 * Keeps the two halves of an achievement apart: store() writes the ids and their rewards, and
 * constructing a gAch builds the cards that show them. Nothing is caught here, so a failed write
 * reaches the caller.
 */
#include "layout/games/level/gAch.h"

#include "layout/items/gLabel.h"
#include "layout/items/gTextZone.h"
#include "rules/level/AchievementRules.h"
#include "services/AppService.h"

namespace level {

gAch::Panel::Panel(items::gPanel& end, services::AppService& service, const QString& id)
    : gPopup(end, service), id_(id) {
    add(new items::gTextZone(1, 250, 50, service.getText(QStringLiteral("menu.achievement")),
                             service.font(16), service.darkRed),
        20, 20, 250, 50);
    // The id selects both the icon and the text: 14 loads "ach14_" and "achievement14".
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
    // The panels are kept as plain pointers; this class does not delete them.
    for (const QString& ach : earned_)
        panels_.push_back(new Panel(end, service, ach));
}

void gAch::store(services::AppService& service, const QStringList& earned) {
    const int id = service.playerId();
    for (const QString& ach : earned) {
        // A throw here or in unlock() ends the loop with earlier ids already written, so undoing
        // them is up to the caller's transaction.
        service.dao->addAchievement(id, ach);
        unlock(service, ach);
    }
}

void gAch::unlock(services::AppService& service, const QString& ach) {
    // An id without a reward gives an empty key and matches no branch below; 15 gives "clocks" and
    // ends in setClocks().
    const QString key = AchievementRules::unlockFor(ach);
    const int id = service.playerId();
    if (key == QLatin1String("hints"))
        service.dao->setHints(id);
    else if (key == QLatin1String("multi"))
        service.dao->setMulti(id);
    else if (key == QLatin1String("clocks"))
        service.dao->setClocks(id);
}

} // namespace level
