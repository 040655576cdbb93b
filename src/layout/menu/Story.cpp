#include "layout/menu/Story.h"

#include "layout/ScreenFactory.h"
#include "layout/items/gLabel.h"
#include "layout/items/gTextZone.h"
#include "layout/menu/Controls.h"
#include "services/AppService.h"

namespace menu {
namespace {
layout::ScreenRegistration reg("Story",
                               [](const layout::ScreenArgs& a) { return new Story(*a.service); });
constexpr int kRightPageWidth = 300;

} // namespace

Story::Story(services::AppService& s) : gPanel(s) {
    Controls::paintMenuBackground(*this);
    Controls::addTitle(*this, QStringLiteral("menu.story"));
    // Our story texts flow as paragraphs, so each box keeps to its own page of the
    // book: the left one ends where the right one begins, the right one at the page's
    // outer edge.
    const int left = s.x0 + 257;
    const int right = s.x0 + 545;
    add(new items::gTextZone(3, right - left, 270, s.getText(QStringLiteral("info.story1")),
                             s.font(14), s.darkRed),
        left, s.y0 + 146, right - left, 270);
    add(new items::gTextZone(3, kRightPageWidth, 270, s.getText(QStringLiteral("info.story2")),
                             s.font(14), s.darkRed),
        right, s.y0 + 85, kRightPageWidth, 270);
    gui::MouseListener* nav = s.actionListener;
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
