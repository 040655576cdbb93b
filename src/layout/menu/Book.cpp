#include "layout/menu/Book.h"

#include "layout/ScreenFactory.h"
#include "layout/items/gDialog.h"
#include "layout/items/gLabel.h"
#include "layout/menu/Controls.h"
#include "layout/menu/DamagedNote.h"
#include "services/AppService.h"
#include "services/DaoService.h"

namespace menu {
namespace {
layout::ScreenRegistration reg("Book",
                               [](const layout::ScreenArgs& a) { return new Book(*a.service); });
} // namespace

Book::Book(services::AppService& s)
    : gPanel(s),
      listener_(s, {[this](bool show) { showExitDialog(show); }, [this] { closeDamagedNote(); }}),
      exitDialog_(
          new items::gDialog(s, s.getText(QStringLiteral("confirm.exit")), true, &listener_)) {
    addBackground(QStringLiteral("book"), QRect(0, 0, s.width, s.height));

    exitDialog_->hide();
    add(exitDialog_, 270, 290, 500, 150);
    // Told once: the next title screen of this run, and the next start, say nothing.
    const QString damaged = s.dao ? s.dao->database().takeDamagedCopy() : QString();
    if (!damaged.isEmpty()) {
        damagedNote_ = new DamagedNote(s, damaged, &listener_);
        add(damagedNote_, (s.width - DamagedNote::width) / 2, y(s.y0 + 210, s.y0 + 190),
            DamagedNote::width, DamagedNote::height);
    }
    add(Controls::button(s, &listener_, QStringLiteral("MAIN"),
                         s.getText(QStringLiteral("menu.open")), 24),
        430, y(s.y0 + 578, s.y0 + 553), 190, 45);
    add(new items::gLabel(s.images.loadFileIcon(QStringLiteral("res/img/title.png"))), 120,
        y(30, 20), 800, 200);
    add(Controls::button(s, &listener_, QStringLiteral("EXIT"),
                         s.getText(QStringLiteral("menu.exit"))),
        s.fullScreen ? 830 : 820, y(720, 690), 190, 45);
    addSetting(QStringLiteral("FULLSCREEN"), s.fullScreen, y(s.y0 + 654, s.y0 + 629),
               y(s.y0 + 647, s.y0 + 622), QStringLiteral("fullscreen"));
    addSetting(QStringLiteral("MOUSE"), s.customMouse, y(s.y0 + 678, s.y0 + 653),
               y(s.y0 + 672, s.y0 + 644), QStringLiteral("mouse"));
}

void Book::closeDamagedNote() {
    if (damagedNote_)
        damagedNote_->hide();
}

int Book::y(int fullScreenY, int windowY) const {
    return service().fullScreen ? fullScreenY : windowY;
}

void Book::addSetting(const QString& action, bool on, int boxY, int captionY,
                      const QString& textId) {
    services::AppService& s = service();
    const int x0 = s.x0;
    auto* box =
        new items::gLabel(action, &listener_,
                          s.images.getIcon(on ? QStringLiteral("tick_") : QStringLiteral("none_")));
    box->setSpokenName(textId);
    add(box, x0 + 41, boxY, 20, 20);
    add(new items::gLabel(Qt::AlignLeft, &listener_, action, s.getText(textId), s.font(16),
                          s.lightGold, s.lightGold),
        x0 + 69, captionY, 300, 36);
}

void Book::showExitDialog(bool visible) {
    exitDialog_->setVisible(visible);
}

} // namespace menu
