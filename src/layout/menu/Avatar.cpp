/*
 * Builds the dressed doll out of stacked labels on a panel. One pass over the worn items adds the
 * gear and gathers what the doll and cloak need, and those two follow once the pass is over. Since
 * earlier children lie on top, the order of the calls is the stacking order.
 */
#include "layout/menu/Avatar.h"

#include "app/PlayerStore.h"
#include "layout/items/gLabel.h"
#include "layout/items/gPanel.h"
#include "layout/menu/Controls.h"
#include "rules/profile/Progress.h"
#include "services/AppService.h"

#include <QRect>

#include <optional>

namespace menu {
namespace {

bool isLargeCloak(const QString& gearId) {
    return gearId == QLatin1String("22") || gearId == QLatin1String("23");
}

bool isSword(const QString& gearId) {
    return gearId == QLatin1String("10") || gearId == QLatin1String("19");
}

} // namespace

QString Avatar::dollPicture(bool femaleBody) {
    return femaleBody ? QStringLiteral("doll_") : QStringLiteral("doll");
}

items::gLabel* Avatar::addTo(items::gPanel& panel, const app::Player& player) {
    services::AppService& s = panel.service();
    const int doll = player.doll;
    const bool glowingSword = player.progress.allBossesBeaten();

    bool femaleBody = false;
    // Keeps a single place: if both large cloaks are worn, the later one in the list wins, and
    // both use the "cloak1" picture.
    std::optional<QRect> cloak;
    for (const app::WornItem& worn : app::PlayerStore::worn(s, player.id)) {
        const QString& gearId = worn.gearId;
        // Stored places are relative to the screen's origin, like the doll's own 192, 67 below.
        const QRect place = worn.place.translated(s.x0, s.y0);
        if (gearId == QLatin1String("12"))
            femaleBody = true;
        if (isLargeCloak(gearId)) {
            // Drawn after the doll, so it hangs behind it.
            cloak = place;
            continue;
        }
        QString item = worn.item;
        // The trailing underscore selects the sword's other picture, and only for gear 10 and 19.
        if (glowingSword && isSword(gearId))
            item += QLatin1Char('_');
        panel.add(new items::gLabel(s.images.getAvatarIcon(doll, item)), place.x(), place.y(),
                  place.width(), place.height());
    }

    // Has to wait for the loop's end, as gear 12 may come last and still change the body.
    auto* dollLabel =
        panel.add(new items::gLabel(s.images.getAvatarIcon(doll, dollPicture(femaleBody))),
                  s.x0 + 192, s.y0 + 67, 400, 500);
    if (cloak)
        panel.add(new items::gLabel(s.images.getAvatarIcon(doll, QStringLiteral("cloak1"))),
                  cloak->x(), cloak->y(), cloak->width(), cloak->height());
    return dollLabel;
}

} // namespace menu
