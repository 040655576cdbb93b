#include "layout/menu/TheEnd.h"

#include "layout/ScreenFactory.h"
#include "layout/items/gLabel.h"
#include "layout/menu/Controls.h"
#include "services/AppService.h"

namespace menu {
namespace {
layout::ScreenRegistration reg("TheEnd",
                               [](const layout::ScreenArgs& a) { return new TheEnd(*a.service); });
} // namespace

TheEnd::TheEnd(services::AppService& s) : gPanel(s) {
    const bool male = s.profile.value(QStringLiteral("doll_id")) == QLatin1String("1");
    addBackground(
        s.images.getIcon(male ? QStringLiteral("the_end_m") : QStringLiteral("the_end_f")),
        QRect(0, 0, s.width, s.height));
    add(Controls::button(s, s.actionListener, QStringLiteral("MAIN"),
                         s.getText(QStringLiteral("menu.back"))),
        s.fullScreen ? 830 : 820, s.fullScreen ? 720 : 690, 190, 45);
}

} // namespace menu
