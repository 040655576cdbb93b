#pragma once

#include "layout/gui/MouseListener.h"

#include <functional>

namespace services {
class AppService;
}

namespace menu {

// Turns the tutorial's pages on press of an arrow.
class TutorialListener : public gui::MouseListener {
public:
    TutorialListener(services::AppService& service, std::function<void()> previous,
                     std::function<void()> next);

    void clicked(const gui::MouseEvent& e) override;
    void entered(const gui::MouseEvent& e) override;
    void exited(const gui::MouseEvent& e) override;
    void pressed(const gui::MouseEvent& e) override;

private:
    services::AppService& service_;
    std::function<void()> previous_;
    std::function<void()> next_;
};

} // namespace menu
