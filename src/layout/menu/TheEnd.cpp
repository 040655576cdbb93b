#include "layout/menu/TheEnd.h"

#include "app/PlayerStore.h"
#include "layout/ScreenFactory.h"
#include "layout/items/gLabel.h"
#include "layout/items/gTextZone.h"
#include "layout/menu/Controls.h"
#include "services/AppService.h"

namespace menu {
namespace {
layout::ScreenRegistration reg("TheEnd",
                               [](const layout::ScreenArgs& a) { return new TheEnd(*a.service); });
} // namespace

TheEnd::TheEnd(services::AppService& s) : gPanel(s) {
    const bool male = app::PlayerStore::current(s).doll == 1;
    addBackground(male ? QStringLiteral("the_end_m") : QStringLiteral("the_end_f"),
                  QRect(0, 0, s.width, s.height));
    add(Controls::button(s, s.actionListener, QStringLiteral("MAIN"),
                         s.getText(QStringLiteral("menu.back"))),
        s.fullScreen ? 830 : 820, s.fullScreen ? 720 : 690, 190, 45);
    addWords();
}

void TheEnd::addWords() {
    services::AppService& s = service();
    // The last boss leads here lost or won: the words say which, the picture cannot.
    const bool won = app::PlayerStore::current(s).progress.allBossesBeaten();
    const QString title = won ? QStringLiteral("end.title") : QStringLiteral("end.title.lost");
    const QString text = won ? QStringLiteral("end.text") : QStringLiteral("end.text.lost");
    // on the scroll the end picture hangs in the sky: three lines of text fit in every
    // language (two at most today)
    add(Controls::caption(s.getText(title), s.font(24), s.darkRed), 262, 50, 500, 40);
    add(new items::gTextZone(1, 476, 84, s.getText(text), s.font(16), s.darkRed), 274, 88, 476, 84);
    const QString score =
        services::AppService::formatNumber(app::PlayerStore::current(s).totalScore);
    add(Controls::caption(s.getText(QStringLiteral("end.score")).arg(score), s.font(20), s.red),
        262, 180, 500, 32);
}

} // namespace menu
