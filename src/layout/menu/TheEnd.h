#pragma once

#include "layout/items/gPanel.h"

namespace menu {

// The closing picture after the last boss, with the player's own doll, a few words
// and the final score.
class TheEnd : public items::gPanel {
    Q_OBJECT
public:
    explicit TheEnd(services::AppService& service);

private:
    void addWords();
};

} // namespace menu
