#pragma once

#include "layout/games/level/gPopup.h"

namespace items {
class gLabel;
class gTextZone;
} // namespace items

namespace level {

// The medal card of the level end.
class gStatus : public gPopup {
    Q_OBJECT
public:
    gStatus(items::gPanel& end, services::AppService& service);

    // "bronze", "silver", "gold" or "none".
    void setMedal(const QString& medal);

    items::gLabel* picture() const { return picture_; }
    items::gTextZone* medalText() const { return medalText_; }

private:
    items::gLabel* picture_ = nullptr;
    items::gTextZone* medalText_ = nullptr;
};

} // namespace level
