#pragma once

#include "layout/gui/MouseListener.h"
#include "layout/items/gPanel.h"

namespace items {
class gLabel;
}

namespace level {

// A small framed card on the level-end panel (medal, gift, achievement): 297 x 350 at
// (122, 94), painted with "ach_bg", with a close button that takes the card away so the
// one beneath shows.
class gPopup : public items::gPanel, private gui::MouseListener {
    Q_OBJECT
public:
    static constexpr int x = 122;
    static constexpr int y = 94;
    static constexpr int width = 297;
    static constexpr int height = 350;

    // Adds itself to `end`, under the cards added before it.
    gPopup(items::gPanel& end, services::AppService& service);

    items::gLabel* closeButton() const { return close_; }

protected:
    // Subclasses call this last, once their own parts are in place.
    void addCloseButton();

private:
    void entered(const gui::MouseEvent& e) override;
    void exited(const gui::MouseEvent& e) override;
    void pressed(const gui::MouseEvent& e) override;
    void released(const gui::MouseEvent& e) override;

    items::gPanel& end_;
    items::gLabel* close_ = nullptr;
};

} // namespace level
