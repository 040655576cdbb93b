#pragma once

#include "layout/games/level/gPopup.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace services {
class AppService;
}

namespace level {

struct gBoss;

// The achievement check at the end of a game: records what the game earned, unlocks the
// rewards, and stacks one card per new achievement on the level-end panel.
class gAch {
public:
    // One achievement card.
    class Panel : public gPopup {
    public:
        Panel(items::gPanel& end, services::AppService& service, const QString& id);
        const QString& id() const { return id_; }

    private:
        QString id_;
    };

    // gameNumber: 1, 2, 3, or -1 with a boss. Database writes throw (db::DbError).
    gAch(int gameNumber, long long totalTime, long long totalScore, items::gPanel& end,
         const gBoss* boss, services::AppService& service);

    const QStringList& earned() const { return earned_; }
    const std::vector<Panel*>& panels() const { return panels_; }

private:
    void unlock(const QString& id);

    services::AppService& service_;
    QStringList earned_;
    std::vector<Panel*> panels_;
};

} // namespace level
