/*
 * Builds the labels, titles, backgrounds and guide that menu screens share, out of the service's
 * images, fonts and colours. Functions that take a panel add to it directly, at places counted
 * from the service's x0 and y0 where an offset is needed. The others return a new label which the
 * caller has to add to a panel, since nothing here keeps it.
 */
#include "layout/menu/Controls.h"

#include "layout/items/GuideScroll.h"
#include "layout/items/gLabel.h"
#include "layout/items/gPanel.h"
#include "services/AppService.h"

namespace menu {

items::gLabel* Controls::button(services::AppService& s, gui::MouseListener* listener,
                                const QString& action, const QString& text, int fontSize,
                                int alignment) {
    // Of the two colours the one under the pointer comes first and the resting one last; entry
    // passes them the other way round.
    return new items::gLabel(false, alignment, s.images.getIcon(QStringLiteral("btn_")),
                             s.images.getIcon(QStringLiteral("btn")), listener, action, text,
                             s.font(fontSize), s.darkRed, s.red);
}

items::gLabel* Controls::entry(services::AppService& s, gui::MouseListener* listener,
                               const QString& action, const QString& text, int fontSize) {
    return new items::gLabel(false, -1, s.images.getIcon(QStringLiteral("paragraph_")),
                             s.images.getIcon(QStringLiteral("paragraph")), listener, action, text,
                             s.font(fontSize), s.red, s.darkRed);
}

items::gLabel* Controls::caption(const QString& text, const QFont& font, const QColor& colour,
                                 int alignment) {
    // Both colour places get the same value, so the caption looks the same with and without the
    // pointer.
    return new items::gLabel(alignment, text, font, colour, colour);
}

items::gLabel* Controls::picture(services::AppService& s, const QString& name) {
    return new items::gLabel(s.images.getIcon(name));
}

QString Controls::playTextId(const app::Player& player) {
    return player.exists() && player.started ? QStringLiteral("menu.continiue")
                                             : QStringLiteral("menu.start");
}

void Controls::paintMenuBackground(items::gPanel& panel) {
    services::AppService& s = panel.service();
    // The map has to go in first, because the page is laid over it.
    panel.addLevelsBackground();
    panel.addBackground(QStringLiteral("bg"), QRect(0, 0, s.width, s.height));
}

void Controls::addTitle(items::gPanel& panel, const QString& textId) {
    services::AppService& s = panel.service();
    panel.add(caption(s.getText(textId), s.font(22), s.red), s.x0 + 260, s.y0 + 100, 250, 50);
}

void Controls::addGuide(items::gPanel& panel, const QString& textId, std::mt19937& random) {
    services::AppService& s = panel.service();
    // Both ends of the range count, so the name begins with bird0_ or bird1_.
    const int bird = std::uniform_int_distribution<int>(0, 1)(random);
    items::GuideScroll::add(panel, {s.x0 + 240, s.y0 - 30}, QStringLiteral("bird%1_").arg(bird),
                            s.getText(textId), 3, s.font(14), s.red);
}

} // namespace menu
