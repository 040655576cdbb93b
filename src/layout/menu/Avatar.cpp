/*
 * Draws a profile's doll as a stack of labels on a panel. addTo walks the gear rows once, adding
 * most items straight away and noting two things for later: whether the body is female and where a
 * large cloak goes. Since the panel puts an earlier child above a later one, the order of the add
 * calls is the order of the layers, from front to back.
 */
#include "layout/menu/Avatar.h"

#include "layout/items/gLabel.h"
#include "layout/items/gPanel.h"
#include "layout/menu/Controls.h"
#include "rules/profile/Progress.h"
#include "services/AppService.h"

#include <QRect>

#include <optional>

namespace menu {
namespace {

// Both ids end up as the same "cloak1" picture; only the rectangle comes from the gear row.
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

items::gLabel* Avatar::addTo(items::gPanel& panel, const services::ProfileMap& profile) {
    services::AppService& s = panel.service();
    const int doll = Controls::number(profile, QStringLiteral("doll_id"));
    const bool glowingSword = profile::Progress(profile).allBossesBeaten();

    bool femaleBody = false;
    // Stays empty without a large cloak. Should both 22 and 23 be among the rows, the later
    // rectangle replaces the earlier and one cloak is drawn.
    std::optional<QRect> cloak;
    const db::RowSet gear = s.dao->getProfileGear(Controls::number(profile, QStringLiteral("id")));
    for (int i = 0; i < gear.size(); ++i) {
        const auto row = gear.get(i);
        const QString gearId = row.get(QStringLiteral("GEAR_ID")).trimmed();
        const QRect place(s.x0 + row.get(QStringLiteral("X")).toInt(),
                          s.y0 + row.get(QStringLiteral("Y")).toInt(),
                          row.get(QStringLiteral("W")).toInt(),
                          row.get(QStringLiteral("H")).toInt());
        // Only sets the flag: gear 12 still goes on to get a label of its own. The doll's picture
        // has to wait for the end of the loop, as this row may come at any place in the set.
        if (gearId == QLatin1String("12"))
            femaleBody = true;
        if (isLargeCloak(gearId)) {
            // Drawn after the doll, so it hangs behind it.
            cloak = place;
            continue;
        }
        QString item = row.get(QStringLiteral("DOLL_ITEM"));
        // Only gear 10 and 19 take the "_" ending, and only once the profile has all bosses
        // beaten; other gear keeps its DOLL_ITEM name.
        if (glowingSword && isSword(gearId))
            item += QLatin1Char('_');
        panel.add(new items::gLabel(s.images.getAvatarIcon(doll, item)), place.x(), place.y(),
                  place.width(), place.height());
    }

    auto* dollLabel =
        panel.add(new items::gLabel(s.images.getAvatarIcon(doll, dollPicture(femaleBody))),
                  s.x0 + 192, s.y0 + 67, 400, 500);
    // Uses the same doll number as the gear, and comes last because anything added after it would
    // lie behind the cloak.
    if (cloak)
        panel.add(new items::gLabel(s.images.getAvatarIcon(doll, QStringLiteral("cloak1"))),
                  cloak->x(), cloak->y(), cloak->width(), cloak->height());
    return dollLabel;
}

} // namespace menu
