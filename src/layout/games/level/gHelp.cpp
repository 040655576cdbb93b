/*
 * Builds the help sheet shown over a game and puts it away again. The constructor lays out the
 * title, the text and two buttons, then leaves the sheet hidden and parked far off the board. The
 * "more" button reports to the service's action listener, while the close button reports to the
 * panel itself. Its mouse handlers therefore only swap that button's looks, until a release hides
 * the sheet and tells whoever registered through onClose.
 */
#include "layout/games/level/gHelp.h"

#include "layout/gui/MouseLooks.h"
#include "layout/items/gLabel.h"
#include "layout/items/gTextZone.h"
#include "services/AppService.h"

namespace level {

namespace {
constexpr QPoint away{2000, 2000};
}

gHelp::gHelp(int mode, services::AppService& service, QWidget* parent, const QString& texts)
    : items::gPanel(service, parent) {
    addBackground(service.images.getIcon(QStringLiteral("info")), QRect(0, 0, width, height));
    // With mode 2 and empty texts, page is "help2", so the paragraphs are "help2_1" and "help2_2".
    // Given texts replace the paragraphs only: the "more" button still sends "HELP2".
    const QString page = texts.isEmpty() ? QStringLiteral("help") + QString::number(mode) : texts;

    add(new items::gLabel(Qt::AlignHCenter, service.getText(QStringLiteral("menu.help")),
                          service.font(22), service.darkRed, service.darkRed),
        24, 9, 200, 50);
    // Inside the sheet's inner rule.
    add(new items::gTextZone(3, 228, 400,
                             service.getText(page + QStringLiteral("_1")) + QStringLiteral("\n\n") +
                                 service.getText(page + QStringLiteral("_2")),
                             service.font(14), service.darkRed),
        9, 52, 228, 400);
    auto button = [&](const QString& text, gui::MouseListener* listener, const QString& action) {
        return new items::gLabel(false, -1, service.images.getIcon(QStringLiteral("btn_")),
                                 service.images.getIcon(QStringLiteral("btn")), listener, action,
                                 service.getText(text), service.font(16), service.darkRed,
                                 service.red);
    };
    add(button(QStringLiteral("menu.more"), service.actionListener,
               QStringLiteral("HELP") + QString::number(mode)),
        28, 492, 190, 45);
    // Its action is empty because released() treats a release as closing without looking at the
    // action.
    add(button(QStringLiteral("menu.close"), this, QString()), 28, 544, 190, 45);

    setGeometry(away.x(), away.y(), width, height);
    setVisible(false);
}

void gHelp::entered(const gui::MouseEvent& e) {
    gui::setMouseState(service(), e, QStringLiteral("on"));
}

void gHelp::exited(const gui::MouseEvent& e) {
    gui::setMouseState(service(), e, QStringLiteral("off"));
}

void gHelp::pressed(const gui::MouseEvent& e) {
    gui::setMouseState(service(), e, QStringLiteral("down"));
}

void gHelp::released(const gui::MouseEvent& e) {
    gui::setMouseState(service(), e, QStringLiteral("off"));
    setVisible(false);
    move(away);
    // Called last, so the callback finds the panel already hidden and parked. The test is needed
    // because calling an empty std::function throws.
    if (closed_)
        closed_();
}

} // namespace level
