/*
 * Gives the level-end cards their common background, place and close button. The constructor puts
 * the card on the end panel at once, and a subclass then fills it and calls addCloseButton().
 * Releasing that button hides the card, queues its deletion and repaints the panel.
 */
#include "layout/games/level/gPopup.h"

#include "layout/gui/MouseLooks.h"
#include "layout/items/gLabel.h"
#include "services/AppService.h"

namespace level {

gPopup::gPopup(items::gPanel& end, services::AppService& service)
    : items::gPanel(service), end_(end) {
    addBackground(service.images.getIcon(QStringLiteral("ach_bg")), QRect(0, 0, 298, height));
    end.add(this, x, y, width, height);
}

// closeButton() returns null until this has run.
void gPopup::addCloseButton() {
    auto& s = service();
    close_ = add(new items::gLabel(false, -1, s.images.getIcon(QStringLiteral("btn_")),
                                   s.images.getIcon(QStringLiteral("btn")), this,
                                   QStringLiteral("CLOSE"), s.getText(QStringLiteral("menu.close")),
                                   s.font(16), s.darkRed, s.red),
                 53, 270, 190, 45);
    close_->setDefaultButton(true);
}

void gPopup::entered(const gui::MouseEvent& e) {
    gui::setMouseState(service(), e, QStringLiteral("on"));
}

void gPopup::exited(const gui::MouseEvent& e) {
    gui::setMouseState(service(), e, QStringLiteral("off"));
}

void gPopup::pressed(const gui::MouseEvent& e) {
    gui::setMouseState(service(), e, QStringLiteral("down"));
}

void gPopup::released(const gui::MouseEvent&) {
    // We are inside the close button's own handler: take the card away now, free it later.
    hide();
    // This only queues the deletion for the event loop, so end_ can still be used on the next
    // line.
    deleteLater();
    end_.update();
}

} // namespace level
