#include "layout/menu/Book.h"

#include "layout/ScreenFactory.h"
#include "layout/items/gDialog.h"
#include "layout/items/gLabel.h"
#include "layout/menu/Controls.h"
#include "layout/menu/DamagedNote.h"
#include "layout/menu/StoreNote.h"
#include "services/AppService.h"
#include "services/DaoService.h"

#include <QFileInfo>
#include <QFontMetrics>

namespace menu {
namespace {
// A switch's caption starts this far right of its box's left edge.
constexpr int kCaptionGap = 28;
// The language row starts clear of the display settings' captions in every language.
constexpr int kLanguagesX = 230;
constexpr int kLanguageGap = 14;
constexpr int kCaptionSlack = 8;
// A display setting's caption ends before the language row, so a press beside a
// language never reaches the setting.
constexpr int kSettingCaptionWidth = 160;
layout::ScreenRegistration reg("Book",
                               [](const layout::ScreenArgs& a) { return new Book(*a.service); });
} // namespace

Book::Book(services::AppService& s)
    : gPanel(s), listener_(s, {[this](bool show) { showExitDialog(show); },
                               [this] { closeDamagedNote(); }, [this] { playWithoutSaving(); }}),
      exitDialog_(
          new items::gDialog(s, s.getText(QStringLiteral("confirm.exit")), true, &listener_)) {
    addBackground(QStringLiteral("book"), QRect(0, 0, s.width, s.height));

    exitDialog_->hide();
    add(exitDialog_, 270, 290, 500, 150);
    // Told once: the next title screen of this run, and the next start, say nothing.
    const QString damaged = s.dao ? s.dao->database().takeDamagedCopy() : QString();
    if (!damaged.isEmpty()) {
        damagedNote_ = DamagedNote::ofFile(s, damaged, &listener_);
        add(damagedNote_, (s.width - DamagedNote::width) / 2, y(s.y0 + 210, s.y0 + 190),
            DamagedNote::width, DamagedNote::height);
    }
    // Until the player chooses, there is no store to enter with.
    const QString refused = s.storeRefused();
    if (!refused.isEmpty()) {
        // Kept off a folder that is there: its lock failed.
        const QString folder = s.dao->database().databaseFolder();
        storeNote_ = new StoreNote(
            s, folder, db::Database::keptOffTheDisk() && QFileInfo(folder).isDir(), &listener_);
        add(storeNote_, (s.width - StoreNote::width) / 2, y(s.y0 + 230, s.y0 + 210),
            StoreNote::width, StoreNote::height);
    }
    enter_ = add(Controls::button(s, &listener_, QStringLiteral("MAIN"),
                                  s.getText(QStringLiteral("menu.open")), 24),
                 430, y(s.y0 + 578, s.y0 + 553), 190, 45);
    enter_->setVisible(!storeNote_);
    add(new items::gLabel(s.images.loadFileIcon(QStringLiteral("res/img/title.png"))), 120,
        y(30, 20), 800, 200);
    add(Controls::button(s, &listener_, QStringLiteral("EXIT"),
                         s.getText(QStringLiteral("menu.exit"))),
        s.fullScreen ? 830 : 820, y(720, 690), 190, 45);
    addSetting(QStringLiteral("FULLSCREEN"), s.fullScreen, y(s.y0 + 654, s.y0 + 629),
               y(s.y0 + 647, s.y0 + 622), QStringLiteral("fullscreen"));
    addSetting(QStringLiteral("MOUSE"), s.customMouse, y(s.y0 + 678, s.y0 + 653),
               y(s.y0 + 672, s.y0 + 644), QStringLiteral("mouse"));
    addLanguages();
}

void Book::addLanguages() {
    services::AppService& s = service();
    // One switch for each language, named in itself, in a row beside the game cursor's,
    // below the book in both layouts.
    const QFontMetrics metrics(s.font(16));
    int x = kLanguagesX;
    for (const services::Language& l : s.offeredLanguages()) {
        const int width = metrics.horizontalAdvance(l.ownName) + kCaptionSlack;
        addSwitch(QStringLiteral("LANGUAGE_") + l.code, l.code == s.language, x,
                  y(s.y0 + 678, s.y0 + 653), y(s.y0 + 672, s.y0 + 644), l.ownName, width)
            ->setAccessibleName(l.ownName);
        x += kCaptionGap + width + kLanguageGap;
    }
}

void Book::playWithoutSaving() {
    service().playWithoutSaving();
    if (storeNote_)
        storeNote_->hide();
    enter_->show();
}

void Book::closeDamagedNote() {
    // There may have been no note. A closed one is hidden and not deleted, so damagedNote() still
    // returns it.
    if (damagedNote_)
        damagedNote_->hide();
}

int Book::y(int fullScreenY, int windowY) const {
    // With y(30, 20) the title stands at 30 in full screen and at 20 in a window.
    return service().fullScreen ? fullScreenY : windowY;
}

void Book::addSetting(const QString& action, bool on, int boxY, int captionY,
                      const QString& textId) {
    addSwitch(action, on, service().x0 + 41, boxY, captionY, service().getText(textId),
              kSettingCaptionWidth)
        ->setSpokenName(textId);
}

items::gLabel* Book::addSwitch(const QString& action, bool on, int boxX, int boxY, int captionY,
                               const QString& caption, int captionWidth) {
    services::AppService& s = service();
    auto* box =
        new items::gLabel(action, &listener_,
                          s.images.getIcon(on ? QStringLiteral("tick_") : QStringLiteral("none_")));
    add(box, boxX, boxY, 20, 20);
    add(new items::gLabel(Qt::AlignLeft, &listener_, action, caption, s.font(16), s.lightGold,
                          s.lightGold),
        boxX + kCaptionGap, captionY, captionWidth, 36);
    return box;
}

void Book::showExitDialog(bool visible) {
    exitDialog_->setVisible(visible);
}

} // namespace menu
