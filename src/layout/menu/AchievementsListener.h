#pragma once

#include "layout/items/MouseListener.h"

namespace services {
class AppService;
}

namespace menu {

class Achievements;

// Pointing at an achievement describes it; clicking an earned boss achievement shows
// the boss it stands for, any other click puts the card away.
class AchievementsListener : public items::MouseListener {
public:
    AchievementsListener(services::AppService& service, Achievements& screen);

    void clicked(const items::MouseEvent& e) override;
    void entered(const items::MouseEvent& e) override;
    void exited(const items::MouseEvent& e) override;
    void pressed(const items::MouseEvent& e) override;
    void released(const items::MouseEvent& e) override;

private:
    services::AppService& service_;
    Achievements& screen_;
};

} // namespace menu
