#pragma once

#include "layout/items/gPanel.h"

#include <random>

namespace menu {

// The nine profile slots; a free slot reads "?".
class Profiles : public items::gPanel {
    Q_OBJECT
public:
    explicit Profiles(services::AppService& service);

private:
    std::mt19937 random_; // the guide's bird
};

} // namespace menu
