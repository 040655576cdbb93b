#pragma once

#include "layout/items/gPanel.h"
#include "layout/menu/AchievementsListener.h"

#include <QStringList>

namespace items {
class gLabel;
class gTextZone;
} // namespace items

namespace menu {

// The sixteen achievements of the current player; earned ones in their "_" picture.
class Achievements : public items::gPanel {
    Q_OBJECT
public:
    explicit Achievements(services::AppService& service);

    // Shows the text of a text id in the description zone.
    void describe(const QString& textId);
    // The boss card for achievement k when it is an earned boss achievement; otherwise
    // the card is put away.
    void showCard(const QString& k);
    void hideCard();

    items::gTextZone* description() const { return description_; }
    items::gLabel* bossName() const { return bossName_; }
    items::gLabel* bossPicture() const { return bossPicture_; }

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void addAchievement(int k);

    AchievementsListener listener_;
    QStringList earned_;
    items::gLabel* bossName_;
    items::gLabel* bossPicture_;
    items::gTextZone* description_ = nullptr;
};

} // namespace menu
