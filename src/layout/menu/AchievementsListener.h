#pragma once

#include "layout/gui/MouseListener.h"

namespace services {
class AppService;
}

namespace menu {

class Achievements;

// Pointing at an achievement describes it; clicking an earned boss achievement shows
// the boss it stands for, any other click puts the card away.
class AchievementsListener : public gui::MouseListener {
public:
    AchievementsListener(services::AppService& service, Achievements& screen);

    void clicked(const gui::MouseEvent& e) override;
    void entered(const gui::MouseEvent& e) override;
    void exited(const gui::MouseEvent& e) override;
    void pressed(const gui::MouseEvent& e) override;
    void released(const gui::MouseEvent& e) override;

private:
    services::AppService& service_;
    Achievements& screen_;
};

} // namespace menu
