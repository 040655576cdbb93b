#include "layout/menu/Story.h"

#include "layout/ScreenFactory.h"
#include "layout/items/gLabel.h"
#include "layout/items/gTextZone.h"
#include "layout/menu/Controls.h"
#include "services/AppService.h"

namespace menu {
namespace {
layout::ScreenRegistration reg("Story", [](const layout::ScreenArgs& a) {
    return new Story(*a.service);
});
} // namespace

Story::Story(services::AppService& s) : gPanel(s) {
    Controls::paintMenuBackground(*this);
    Controls::addTitle(*this, QStringLiteral("menu.story"));
    // The left page ends where the right text begins; a wider box would run the two
    // texts into each other.
    const int leftWidth = (s.x0 + 545) - (s.x0 + 257);
    add(new items::gTextZone(3, leftWidth, 270, s.getText(QStringLiteral("info.story1")),
                             s.font(14), s.darkRed),
        s.x0 + 257, s.y0 + 146, leftWidth, 270);
    add(new items::gTextZone(3, 450, 270, s.getText(QStringLiteral("info.story2")), s.font(14),
                             s.darkRed),
        s.x0 + 545, s.y0 + 85, 450, 270);
    items::MouseListener* nav = s.actionListener;
    const int y = s.y0 + 575;
    add(Controls::button(s, nav, QStringLiteral("HELP"), s.getText(QStringLiteral("menu.help"))),
        s.x0 + 226, y, 190, 45);
    add(Controls::button(s, nav, QStringLiteral("MAIN"), s.getText(QStringLiteral("menu.back"))),
        s.x0 + 440, y, 190, 45);
    add(Controls::button(s, nav, QStringLiteral("LEVELS"),
                         s.getText(Controls::playTextId(s.profile))),
        s.x0 + 654, y, 190, 45);
    add(Controls::picture(s, QStringLiteral("story")), 0, 0, s.width, s.height);
}

} // namespace menu
