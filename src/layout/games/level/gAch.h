#pragma once

#include "layout/games/level/gPopup.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace services {
class AppService;
}

namespace level {

// The achievements a game earned, shown as one card each stacked on the level-end
// panel (the first on top); store() records them and unlocks their rewards, inside the
// transaction of the result that earned them, before any card is shown.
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

    // earned: the ids in the order they were checked.
    gAch(const QStringList& earned, items::gPanel& end, services::AppService& service);

    // Records the achievements of the current player; database writes throw (db::DbError).
    static void store(services::AppService& service, const QStringList& earned);

    const QStringList& earned() const { return earned_; }
    const std::vector<Panel*>& panels() const { return panels_; }

private:
    static void unlock(services::AppService& service, const QString& id);

    QStringList earned_;
    std::vector<Panel*> panels_;
};

} // namespace level
