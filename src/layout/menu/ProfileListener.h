#pragma once

#include "layout/gui/MouseListener.h"

namespace items {
class gLabel;
}
namespace services {
class AppService;
}

namespace menu {

class Profile;

// The editor acts on press. A successful save and a confirmed delete go on to the
// navigation, which enters the game or shows the list again.
class ProfileListener : public gui::MouseListener {
public:
    ProfileListener(services::AppService& service, Profile& editor);

    void clicked(const gui::MouseEvent& e) override;
    void entered(const gui::MouseEvent& e) override;
    void exited(const gui::MouseEvent& e) override;
    void pressed(const gui::MouseEvent& e) override;

private:
    void act(const gui::MouseEvent& e);
    void showAgain(const gui::MouseEvent& e, items::gLabel* label);

    services::AppService& service_;
    Profile& editor_;
};

} // namespace menu
