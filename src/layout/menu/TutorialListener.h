#pragma once

#include "layout/gui/MouseListener.h"

namespace services {
class AppService;
}

namespace menu {

class Tutorial;

// Turns the tutorial's pages on press of an arrow.
class TutorialListener : public gui::MouseListener {
public:
    TutorialListener(services::AppService& service, Tutorial& tutorial);

    void clicked(const gui::MouseEvent& e) override;
    void entered(const gui::MouseEvent& e) override;
    void exited(const gui::MouseEvent& e) override;
    void pressed(const gui::MouseEvent& e) override;

private:
    services::AppService& service_;
    Tutorial& tutorial_;
};

} // namespace menu
