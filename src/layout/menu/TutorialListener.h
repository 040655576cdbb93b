#pragma once

#include "layout/items/MouseListener.h"

namespace services {
class AppService;
}

namespace menu {

class Tutorial;

// Turns the tutorial's pages on press of an arrow.
class TutorialListener : public items::MouseListener {
public:
    TutorialListener(services::AppService& service, Tutorial& tutorial);

    void clicked(const items::MouseEvent& e) override;
    void entered(const items::MouseEvent& e) override;
    void exited(const items::MouseEvent& e) override;
    void pressed(const items::MouseEvent& e) override;

private:
    services::AppService& service_;
    Tutorial& tutorial_;
};

} // namespace menu
