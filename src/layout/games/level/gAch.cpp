#include "layout/games/level/gAch.h"

#include "layout/games/level/AchievementRules.h"
#include "layout/games/level/gBoss.h"
#include "layout/items/gLabel.h"
#include "layout/items/gTextZone.h"
#include "services/AppService.h"

namespace level {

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

gAch::gAch(int gameNumber, long long totalTime, long long totalScore, items::gPanel& end,
           const gBoss* boss, services::AppService& service)
    : service_(service) {
    const int id = service.getProfileInt(QStringLiteral("id"));

    AchievementRules::Input in;
    in.has = service.dao->getAchievements(id);
    in.gameNumber = gameNumber;
    in.totalTime = totalTime;
    in.totalScore = totalScore;
    in.cmp = service.profile.value(QStringLiteral("cmp"));
    if (boss)
        in.bossType = boss->LVL_TYPE;
    earned_ = AchievementRules::earned(in);
    for (const QString& ach : earned_)
        panels_.push_back(new Panel(end, service, ach));
}

void gAch::store() const {
    const int id = service_.getProfileInt(QStringLiteral("id"));
    for (const QString& ach : earned_) {
        service_.dao->addAchievement(id, ach);
        unlock(ach);
    }
}

void gAch::unlock(const QString& ach) const {
    const QString key = AchievementRules::unlockFor(ach);
    if (key.isEmpty())
        return;
    const int id = service_.getProfileInt(QStringLiteral("id"));
    if (key == QLatin1String("hints"))
        service_.dao->setHints(id);
    else if (key == QLatin1String("multi"))
        service_.dao->setMulti(id);
    else
        service_.dao->setClocks(id);
    service_.profile.insert(key, QStringLiteral("1"));
}

} // namespace level
