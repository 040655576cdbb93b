/*
 * Builds the card from a caption, a hint line and a framed picture, and turns a mouse release on
 * the caption or the frame into one call of the callback given at construction. The card keeps no
 * pause state of its own, so resuming is entirely up to that callback.
 */
#include "layout/games/level/gPaused.h"

#include "layout/items/gLabel.h"
#include "layout/items/gTextZone.h"
#include "services/AppService.h"

namespace level {

gPaused::gPaused(services::AppService& service, std::function<void()> playOn)
    : items::gPanel(service), playOn_(std::move(playOn)) {
    setObjectName(QStringLiteral("paused"));
    auto& s = service;
    auto* title = add(new items::gLabel(s.images.getIcon(QStringLiteral("bonus2")),
                                        s.getText(QStringLiteral("info.paused")), s.font(24),
                                        s.darkRed, s.darkRed),
                      (width - 250) / 2, 0, 250, 100);
    auto* hint = add(new items::gTextZone(1, 500, 60, s.getText(QStringLiteral("info.resume")),
                                          s.font(16), s.darkRed),
                     50, 126, 500, 60);
    // Added after the hint, because a panel puts later parts beneath earlier ones; the picture
    // would otherwise cover the text.
    auto* frame =
        add(new items::gLabel(s.images.getIcon(QStringLiteral("info2"))), 0, 110, 600, 86);
    for (items::gLabel* part : {title, frame})
        part->attachListener(this);
    // The hint's text lies over the frame and takes its clicks the same way.
    hint->setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(width, height);
}

void gPaused::released(const gui::MouseEvent&) {
    // Calling an empty std::function throws, so a card built without a callback ignores the click.
    if (playOn_)
        playOn_();
}

} // namespace level
