#pragma once

#include "layout/gui/MouseListener.h"
#include "layout/items/gDialog.h"

#include <functional>

namespace level {

// The question Escape asks in play: "Leave" does what the game's back button does, "Play
// on" (or Escape again) goes on with the game where it stood.
class gLeave : public items::gDialog, private gui::MouseListener {
    Q_OBJECT
public:
    static constexpr int width = 500;
    static constexpr int height = 150;

    gLeave(services::AppService& service, const QString& backAction, std::function<void()> playOn);

private:
    void entered(const gui::MouseEvent& e) override;
    void exited(const gui::MouseEvent& e) override;
    void pressed(const gui::MouseEvent& e) override;
    void released(const gui::MouseEvent& e) override;

    std::function<void()> playOn_;
};

} // namespace level
