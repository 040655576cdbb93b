#pragma once

#include "layout/gui/MouseListener.h"
#include "layout/items/gPanel.h"

#include <functional>

namespace level {

// The card that covers the board while a game is paused, so a pause gives no time to
// think over the board. A click on it plays on.
class gPaused : public items::gPanel, private gui::MouseListener {
    Q_OBJECT
public:
    gPaused(services::AppService& service, std::function<void()> playOn);

    static constexpr int width = 600;
    static constexpr int height = 196;

private:
    void released(const gui::MouseEvent& e) override;

    std::function<void()> playOn_;
};

} // namespace level
