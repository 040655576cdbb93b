#include "layout/menu/Story.h"

#include "app/PlayerStore.h"
#include "layout/ScreenFactory.h"
#include "layout/items/gLabel.h"
#include "layout/items/gTextZone.h"
#include "layout/menu/Controls.h"
#include "services/AppService.h"

namespace menu {
namespace {
layout::ScreenRegistration reg("Story",
                               [](const layout::ScreenArgs& a) { return new Story(*a.service); });
// Both texts start below the title; the right one clear of the corner's flourish,
// and it ends above the volcano.
constexpr int kTop = 146;
constexpr int kRightHeight = 212;

} // namespace

Story::Story(services::AppService& s) : gPanel(s) {
    Controls::paintMenuBackground(*this);
    Controls::addTitle(*this, QStringLiteral("menu.story"));
    // Our story texts flow as paragraphs, each on its own page of the book.
    add(new items::gTextZone(3, Controls::kPageWidth, 370, s.getText(QStringLiteral("info.story1")),
                             s.font(14), s.darkRed),
        Controls::kLeftPageX, s.y0 + kTop, Controls::kPageWidth, 370);
    add(new items::gTextZone(3, Controls::kPageWidth, kRightHeight,
                             s.getText(QStringLiteral("info.story2")), s.font(14), s.darkRed),
        Controls::kRightPageX, s.y0 + kTop, Controls::kPageWidth, kRightHeight);
    gui::MouseListener* nav = s.actionListener;
    const int y = s.y0 + 575;
    add(Controls::button(s, nav, QStringLiteral("HELP"), s.getText(QStringLiteral("menu.help"))),
        s.x0 + 226, y, 190, 45);
    add(Controls::button(s, nav, QStringLiteral("MAIN"), s.getText(QStringLiteral("menu.back"))),
        s.x0 + 440, y, 190, 45);
    add(Controls::button(s, nav, QStringLiteral("LEVELS"),
                         s.getText(Controls::playTextId(app::PlayerStore::current(s)))),
        s.x0 + 654, y, 190, 45);
    // over the page, under the texts and buttons
    addBackground(QStringLiteral("story"), QRect(0, 0, s.width, s.height));
}

} // namespace menu
