#pragma once

#include "layout/items/gPanel.h"

#include <random>

namespace items {
class gLabel;
}

namespace menu {

// The hub: the seven menu entries, the player's totals and either the welcome panel
// (nobody logged in) or the player's dressed doll.
class Main : public items::gPanel {
    Q_OBJECT
public:
    explicit Main(services::AppService& service);

    // The doll's label, or null when nobody is logged in.
    items::gLabel* doll() const { return doll_; }

private:
    void addMenu();
    void addTotals();
    void addWelcome();

    std::mt19937 random_; // the guide's bird
    items::gLabel* doll_ = nullptr;
};

} // namespace menu
