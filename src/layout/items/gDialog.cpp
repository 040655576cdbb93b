/*
 * Builds the dialog from its message, one or two buttons and a frame picture, at fixed places on a
 * 500 by 150 panel. Each button reports to the caller's listener under the action name YES, NO or
 * CLOSE, whatever the language of its words.
 */
#include "layout/items/gDialog.h"

#include "layout/items/gLabel.h"
#include "layout/items/gTextZone.h"
#include "services/AppService.h"

namespace items {

gDialog::gDialog(services::AppService& service, const QString& message, bool twoButtons,
                 gui::MouseListener* listener)
    : gPanel(service) {
    resize(500, 150);
    message_ =
        add(new gTextZone(1, 480, 30, message, service.font(16), service.red), 10, 30, 480, 30);
    if (twoButtons) {
        add(button(QStringLiteral("YES"), QStringLiteral("menu.yes"), listener), 60, 90, 190, 45);
        add(button(QStringLiteral("NO"), QStringLiteral("menu.no"), listener), 260, 90, 190, 45);
    } else {
        add(button(QStringLiteral("CLOSE"), QStringLiteral("menu.close"), listener), 160, 90, 190,
            45);
    }
    // The frame covers the whole dialog, so it goes in last: a panel puts each newcomer beneath
    // the ones before.
    add(new gLabel(service.images.getIcon(QStringLiteral("dialog"))), 0, 0, 500, 150);
}

gLabel* gDialog::button(const QString& action, const QString& textId,
                        gui::MouseListener* listener) {
    services::AppService& s = service();
    // The hover picture comes before the normal one, and -1 leaves the alignment to the label,
    // which centres it when both pictures exist.
    return new gLabel(false, -1, s.images.getIcon(QStringLiteral("btn_")),
                      s.images.getIcon(QStringLiteral("btn")), listener, action, s.getText(textId),
                      s.font(16), s.darkRed, s.red);
}

} // namespace items
