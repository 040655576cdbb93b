/*
 * Turns a message and one or two button descriptions into a 500 x 150 panel. Both public
 * constructors only build a button list and delegate to the private one, which lays everything
 * out. A press goes to the listener its button carries.
 */
#include "layout/items/gDialog.h"

#include "layout/items/gLabel.h"
#include "layout/items/gTextZone.h"
#include "services/AppService.h"

namespace items {

gDialog::gDialog(services::AppService& service, const QString& message, bool twoButtons,
                 gui::MouseListener* listener)
    : gDialog(
          service, message,
          twoButtons
              ? std::vector<Button>{{QStringLiteral("YES"), QStringLiteral("menu.yes"), listener},
                                    {QStringLiteral("NO"), QStringLiteral("menu.no"), listener}}
              : std::vector<Button>{
                    {QStringLiteral("CLOSE"), QStringLiteral("menu.close"), listener}}) {}

gDialog::gDialog(services::AppService& service, const QString& message, const Button& first,
                 const Button& second)
    : gDialog(service, message, std::vector<Button>{first, second}) {}

gDialog::gDialog(services::AppService& service, const QString& message,
                 const std::vector<Button>& buttons)
    : gPanel(service) {
    resize(500, 150);
    message_ =
        add(new gTextZone(1, 480, 30, message, service.font(16), service.red), 10, 30, 480, 30);
    // Two buttons span x 60 to 250 and 260 to 450, a lone one 160 to 350; a list of another size
    // adds none.
    if (buttons.size() == 2) {
        add(button(buttons[0]), 60, 90, 190, 45);
        add(button(buttons[1]), 260, 90, 190, 45);
    } else if (buttons.size() == 1) {
        add(button(buttons[0]), 160, 90, 190, 45);
    }
    // Added last so that it lies beneath the message and the buttons; added first, it would cover
    // them.
    add(new gLabel(service.images.getIcon(QStringLiteral("dialog"))), 0, 0, 500, 150);
}

// The action becomes the label's objectName, which listeners read to tell buttons apart.
gLabel* gDialog::button(const Button& b) {
    services::AppService& s = service();
    return new gLabel(false, -1, s.images.getIcon(QStringLiteral("btn_")),
                      s.images.getIcon(QStringLiteral("btn")), b.listener, b.action,
                      s.getText(b.textId), s.font(16), s.darkRed, s.red);
}

} // namespace items
