/*
 * Lays out a fixed-size card that tells the player what is wrong with the progress folder and
 * offers two buttons. It acts on nothing itself: both buttons report to the listener passed in,
 * which can tell them apart by object name.
 */
#include "layout/menu/StoreNote.h"

#include "layout/items/gLabel.h"
#include "layout/items/gTextZone.h"
#include "layout/menu/Controls.h"
#include "layout/menu/DamagedNote.h"
#include "services/AppService.h"

#include <QDir>

namespace menu {

StoreNote::StoreNote(services::AppService& s, const QString& folder, bool unlocked,
                     gui::MouseListener* listener)
    : gPanel(s) {
    addBackground(s.images.getIcon(QStringLiteral("ach_bg")), QRect(0, 0, width, height));
    add(new items::gTextZone(1, 392, 40, s.getText(QStringLiteral("store.title")), s.font(20),
                             s.darkRed),
        24, 22, 392, 40);
    // Both texts need a %1, which arg() replaces with the folder, written with the platform's own
    // separators.
    const QString told =
        s.getText(unlocked ? QStringLiteral("store.unlocked") : QStringLiteral("store.told"))
            .arg(DamagedNote::breakable(QDir::toNativeSeparators(folder)));
    told_ = add(new items::gTextZone(1, 392, 120, told, s.font(16), s.darkRed), 24, 66, 392, 120);
    add(Controls::button(s, listener, QStringLiteral("UNSAVED"),
                         s.getText(QStringLiteral("store.unsaved"))),
        22, 192, 190, 45);
    add(Controls::button(s, listener, QStringLiteral("QUIT"),
                         s.getText(QStringLiteral("menu.exit"))),
        228, 192, 190, 45);
}

} // namespace menu
