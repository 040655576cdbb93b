#pragma once

#include "layout/gui/MouseListener.h"

#include <functional>

namespace services {
class AppService;
}

namespace menu {

// The title screen acts on press, not on release; what it does not handle itself it
// passes to the navigation as if the label had been released there.
class BookListener : public gui::MouseListener {
public:
    // What the title screen does on its own labels: show or hide the exit question,
    // close the note on a damaged progress file, play without saving.
    struct Steps {
        std::function<void(bool)> showExitDialog;
        std::function<void()> closeDamagedNote;
        std::function<void()> playWithoutSaving;
    };

    BookListener(services::AppService& service, Steps steps);

    void clicked(const gui::MouseEvent& e) override;
    void entered(const gui::MouseEvent& e) override;
    void exited(const gui::MouseEvent& e) override;
    void pressed(const gui::MouseEvent& e) override;

private:
    void act(const gui::MouseEvent& e);

    services::AppService& service_;
    Steps steps_;
};

} // namespace menu
