#include "layout/menu/Tutorial.h"

#include "app/GameCatalog.h"
#include "app/PlayerStore.h"
#include "layout/ScreenFactory.h"
#include "layout/items/gLabel.h"
#include "layout/items/gTextZone.h"
#include "layout/menu/Controls.h"
#include "services/AppService.h"

#include <algorithm>

namespace menu {
namespace {
layout::ScreenRegistration reg("Tutorial", [](const layout::ScreenArgs& a) {
    return new Tutorial(a.page, *a.service);
});

constexpr int kRightTextWidth = 254;

// Each picture below its page's right text, and right of the spine.
QRect picturePlace(int p) {
    // p counts from 0, so these are the tall pictures of help2 and help3.
    if (p == 1 || p == 2)
        return {543, 131, 270, 400};
    if (p == 3)
        return {543, 193, 270, 340};
    return {543, 336, 290, 220};
}

} // namespace

int Tutorial::pages() {
    int last = 6;
    for (const app::GameDescriptor& game : app::GameCatalog::all())
        last = std::max(last, game.helpPage);
    return last;
}

Tutorial::Tutorial(int page, services::AppService& s)
    : gPanel(s), listener_(
                     s, [this] { previous(); }, [this] { next(); }),
      current_(page > 0 && page <= pages() ? page - 1 : 0), entryPage_(page > 0 ? page : -1) {
    Controls::paintMenuBackground(*this);
    Controls::addTitle(*this, QStringLiteral("menu.help"));
    addArrow(QStringLiteral("PREVIOUS"), QStringLiteral("btnl"), QStringLiteral("lbl.previous"),
             235);
    addArrow(QStringLiteral("NEXT"), QStringLiteral("btnr"), QStringLiteral("lbl.next"), 794);
    addReturnButton();
    add(Controls::button(s, s.actionListener, QStringLiteral("MAIN"),
                         s.getText(QStringLiteral("menu.back"))),
        s.x0 + 560, s.y0 + 575, 190, 45);
    for (int p = 0; p < pages(); ++p)
        pages_.push_back(add(buildPage(p), 0, 0, s.width, s.height));
    showCurrent();
}

void Tutorial::addArrow(const QString& action, const QString& picture, const QString& nameId,
                        int x) {
    services::AppService& s = service();
    auto* arrow = new items::gLabel(false, -1, s.images.getIcon(picture + QLatin1Char('_')),
                                    s.images.getIcon(picture), &listener_, action, QString(),
                                    s.font(16), s.darkRed, s.red);
    arrow->setSpokenName(nameId);
    add(arrow, s.x0 + x, s.y0 + 580, 36, 35);
}

void Tutorial::addReturnButton() {
    services::AppService& s = service();
    QString action = QStringLiteral("LEVELS");
    QString textId = Controls::playTextId(app::PlayerStore::current(s));
    if (entryPage_ > 0) {
        // No suffix: the navigation starts the game of the last chest or boss afresh.
        action = entryPage_ == app::GameCatalog::boss().helpPage ? QStringLiteral("BOSS_")
                                                                 : QStringLiteral("CHEST_");
        textId = QStringLiteral("menu.back3");
    }
    add(Controls::button(s, s.actionListener, action, s.getText(textId)), s.x0 + 320, s.y0 + 575,
        190, 45);
}

QWidget* Tutorial::buildPage(int p) {
    services::AppService& s = service();
    auto* page = new items::gPanel(s);
    // Index 0 reads the texts help1_1 and help1_2 and the picture help1.
    const QString id = QStringLiteral("help%1").arg(p + 1);
    page->add(new items::gTextZone(3, 270, 370, s.getText(id + QStringLiteral("_1")), s.font(16),
                                   s.darkRed),
              s.x0 + 256, s.y0 + 140, 270, 370);
    const QRect place = picturePlace(p);
    page->add(Controls::picture(s, id), s.x0 + place.x(), s.y0 + place.y(), place.width(),
              place.height());
    // The right text starts high on its page, so it keeps left of the corner's flourish.
    page->add(new items::gTextZone(3, kRightTextWidth, 265, s.getText(id + QStringLiteral("_2")),
                                   s.font(16), s.darkRed),
              Controls::kRightPageX, s.y0 + 94, kRightTextWidth, 265);
    return page;
}

void Tutorial::previous() {
    current_ = current_ - 1 < 0 ? pages() - 1 : current_ - 1;
    showCurrent();
}

void Tutorial::next() {
    current_ = current_ + 1 >= pages() ? 0 : current_ + 1;
    showCurrent();
}

void Tutorial::showCurrent() {
    for (int p = 0; p < pages(); ++p)
        pages_[p]->setVisible(p == current_);
}

} // namespace menu
