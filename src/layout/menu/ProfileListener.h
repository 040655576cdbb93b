#pragma once

#include "layout/items/MouseListener.h"

namespace services {
class AppService;
}

namespace menu {

class Profile;

// The editor acts on press. A successful save and a confirmed delete go on to the
// navigation, which enters the game or shows the list again.
class ProfileListener : public items::MouseListener {
public:
    ProfileListener(services::AppService& service, Profile& editor);

    void clicked(const items::MouseEvent& e) override;
    void entered(const items::MouseEvent& e) override;
    void exited(const items::MouseEvent& e) override;
    void pressed(const items::MouseEvent& e) override;

private:
    void act(const items::MouseEvent& e);

    services::AppService& service_;
    Profile& editor_;
};

} // namespace menu
