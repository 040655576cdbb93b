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

// The achievement check at the end of a game: finds what the game earned and stacks one
// card per new achievement on the level-end panel; store() records them and unlocks the
// rewards, inside the transaction of the result that earned them.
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

    // gameNumber: 1, 2, 3, or -1 with a boss. Reading what the player has may throw.
    gAch(int gameNumber, long long totalTime, long long totalScore, items::gPanel& end,
         const gBoss* boss, services::AppService& service);

    // Database writes throw (db::DbError).
    void store() const;

    const QStringList& earned() const { return earned_; }
    const std::vector<Panel*>& panels() const { return panels_; }

private:
    void unlock(const QString& id) const;

    services::AppService& service_;
    QStringList earned_;
    std::vector<Panel*> panels_;
};

} // namespace level
