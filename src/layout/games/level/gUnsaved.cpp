/*
 * Shows that a save failed, with the reason and a button to try again. The constructor leaves the
 * reason blank; setRefusal() turns a database refusal into a text id and shows its text, and can
 * be called again when a later try fails differently. Releasing the button runs the retry
 * callback, and the card does not close itself.
 */
#include "layout/games/level/gUnsaved.h"

#include "layout/games/level/gPopup.h"
#include "layout/gui/MouseLooks.h"
#include "layout/items/gLabel.h"
#include "layout/items/gTextZone.h"
#include "services/AppService.h"

namespace level {

// The retry callback must not be empty, since released() calls it without a test.
gUnsaved::gUnsaved(items::gPanel& end, services::AppService& service, std::function<void()> retry)
    : items::gPanel(service), onRetry_(std::move(retry)) {
    addBackground(service.images.getIcon(QStringLiteral("ach_bg")),
                  QRect(0, 0, 298, gPopup::height));
    add(new items::gTextZone(1, 250, 50, service.getText(QStringLiteral("save.title")),
                             service.font(20), service.darkRed),
        20, 24, 250, 50);
    add(new items::gTextZone(1, 250, 80, service.getText(QStringLiteral("save.failed")),
                             service.font(16), service.darkRed),
        24, 84, 250, 80);
    // Starts right under the failure text (84 + 80 = 164) and ends at 264, just above the button
    // at 270, so a longer reason has no spare room below.
    reason_ = add(new items::gTextZone(1, 250, 100, QString(), service.font(16), service.red), 24,
                  164, 250, 100);
    retry_ = add(new items::gLabel(false, -1, service.images.getIcon(QStringLiteral("btn_")),
                                   service.images.getIcon(QStringLiteral("btn")), this,
                                   QStringLiteral("RETRYSAVE"),
                                   service.getText(QStringLiteral("save.retry")), service.font(16),
                                   service.darkRed, service.red),
                 53, 270, 190, 45);
    end.add(this, gPopup::x, gPopup::y, gPopup::width, gPopup::height);
}

// Maps a refusal to the id of its text, not to the text itself: DiskFull gives "save.full", which
// setRefusal() then looks up.
QString gUnsaved::reasonId(db::DbError::Refusal why) {
    switch (why) {
    case db::DbError::Refusal::DiskFull:
        return QStringLiteral("save.full");
    case db::DbError::Refusal::NoPermission:
        return QStringLiteral("save.denied");
    case db::DbError::Refusal::InUse:
        return QStringLiteral("save.busy");
    case db::DbError::Refusal::NoFolder:
        return QStringLiteral("save.nofolder");
    // Leaves the switch for the general text below, which also serves a value that matches no
    // case. With no default label, compilers can warn when a new refusal is not handled here.
    case db::DbError::Refusal::Other:
        break;
    }
    return QStringLiteral("save.other");
}

void gUnsaved::setRefusal(db::DbError::Refusal why) {
    reason_->setText(service().getText(reasonId(why)));
}

void gUnsaved::entered(const gui::MouseEvent& e) {
    gui::setMouseState(service(), e, QStringLiteral("on"));
}

void gUnsaved::exited(const gui::MouseEvent& e) {
    gui::setMouseState(service(), e, QStringLiteral("off"));
}

void gUnsaved::pressed(const gui::MouseEvent& e) {
    gui::setMouseState(service(), e, QStringLiteral("down"));
}

void gUnsaved::released(const gui::MouseEvent& e) {
    // The look is reset before the callback runs, so the button is no longer drawn as pressed if
    // the retry fails and the card stays up.
    gui::setMouseState(service(), e, QStringLiteral("off"));
    // A retry that stores takes this card away, but frees it only later.
    onRetry_();
}

} // namespace level
