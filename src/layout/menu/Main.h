#pragma once

#include "layout/items/gPanel.h"

#include <random>

namespace items {
class gLabel;
}

namespace menu {

class DamagedNote;

// The hub: the seven menu entries, the player's totals and either the welcome panel
// (nobody logged in) or the player's dressed doll.
class Main : public items::gPanel {
    Q_OBJECT
public:
    explicit Main(services::AppService& service);

    // The doll's label, or null when nobody is logged in.
    items::gLabel* doll() const { return doll_; }
    // The card telling which part of the player could not be read, null when none.
    DamagedNote* damagedNote() const { return damagedNote_; }

private:
    void addMenu();
    void addTotals();
    void addWelcome();
    void addDamagedNote(const QStringList& fields);

    std::mt19937 random_; // the guide's bird
    items::gLabel* doll_ = nullptr;
    DamagedNote* damagedNote_ = nullptr;
};

} // namespace menu
