#pragma once

#include "layout/games/level/gPopup.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace services {
class AppService;
}

namespace level {

// The achievements a stored game earned, shown as one card each stacked on the
// level-end panel (the first on top).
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

    const QStringList& earned() const { return earned_; }
    const std::vector<Panel*>& panels() const { return panels_; }

private:
    QStringList earned_;
    std::vector<Panel*> panels_;
};

} // namespace level
