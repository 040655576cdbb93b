/*
 * Lays out a card of fixed size with a title, an explanation, a place line and a close button, and
 * serves as that button's listener when no other is given. ofFile fills it with the texts for a
 * replaced file and a path prepared for wrapping.
 */
#include "layout/menu/DamagedNote.h"

#include "layout/gui/MouseLooks.h"
#include "layout/items/gLabel.h"
#include "layout/items/gTextZone.h"
#include "services/AppService.h"

#include <QDir>

namespace menu {

DamagedNote::DamagedNote(services::AppService& s, const QString& title, const QString& told,
                         const QString& place, gui::MouseListener* listener)
    : gPanel(s) {
    addBackground(s.images.getIcon(QStringLiteral("ach_bg")), QRect(0, 0, width, height));
    // The three zones stack without gaps: 22 + 64 = 86, 86 + 108 = 194 and 194 + 86 = 280, so the
    // button at 282 just clears the last one.
    add(new items::gTextZone(1, 250, 64, title, s.font(20), s.darkRed), 24, 22, 250, 64);
    add(new items::gTextZone(1, 250, 108, told, s.font(16), s.darkRed), 24, 86, 250, 108);
    place_ = add(new items::gTextZone(1, 250, 86, place, s.font(14), s.red), 24, 194, 250, 86);
    add(new items::gLabel(false, -1, s.images.getIcon(QStringLiteral("btn_")),
                          s.images.getIcon(QStringLiteral("btn")), listener ? listener : this,
                          QStringLiteral("CLOSENOTE"), s.getText(QStringLiteral("menu.close")),
                          s.font(16), s.darkRed, s.red),
        54, 282, 190, 45);
}

DamagedNote* DamagedNote::ofFile(services::AppService& s, const QString& keptAs,
                                 gui::MouseListener* listener) {
    return new DamagedNote(s, s.getText(QStringLiteral("damaged.title")),
                           s.getText(QStringLiteral("damaged.told")),
                           breakable(QDir::toNativeSeparators(keptAs)), listener);
}

void DamagedNote::entered(const gui::MouseEvent& e) {
    gui::setMouseState(service(), e, QStringLiteral("on"));
}

void DamagedNote::exited(const gui::MouseEvent& e) {
    gui::setMouseState(service(), e, QStringLiteral("off"));
}

void DamagedNote::pressed(const gui::MouseEvent& e) {
    // The look is reset before hiding; the card is only hidden, not deleted, and its owner keeps a
    // valid pointer.
    gui::setMouseState(service(), e, QStringLiteral("off"));
    hide();
}

// The result is for display only: "a/b.txt" gains a break after the slash and one after the dot,
// so 7 characters become 9 and no longer name the file.
QString DamagedNote::breakable(const QString& path) {
    QString text;
    for (const QChar c : path) {
        text += c;
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char('.') ||
            c == QLatin1Char('-'))
            text += QChar(0x200B); // zero-width space
    }
    return text;
}

} // namespace menu
