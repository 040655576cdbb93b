#include "layout/menu/Credits.h"

#include "layout/ScreenFactory.h"
#include "layout/items/gLabel.h"
#include "layout/items/gTextZone.h"
#include "layout/menu/Controls.h"
#include "services/AppService.h"

#include <QStringList>

namespace menu {
namespace {
layout::ScreenRegistration reg("Credits",
                               [](const layout::ScreenArgs& a) { return new Credits(*a.service); });
constexpr int kArtHeight = 400;

} // namespace

QString Credits::developmentText() {
    return QStringList{QString(),
                       QString(),
                       QStringLiteral("Development & Engineering"),
                       QString(),
                       QString(),
                       QStringLiteral("Quillhaven Softworks"),
                       QString(),
                       QString(),
                       QStringLiteral("Edda Marrowby"),
                       QStringLiteral("(Norway)"),
                       QString()}
        .join(QLatin1Char('\n'));
}

QString Credits::artText() {
    return QStringList{QString(),
                       QString(),
                       QString(),
                       QString(),
                       QStringLiteral("Artwork"),
                       QString(),
                       QStringLiteral("Tobiah Vanterpool"),
                       QStringLiteral("(Belgium)"),
                       QString(),
                       QString(),
                       QStringLiteral("Original Music by "),
                       QString(),
                       QStringLiteral(" Ilsa Brennecke"),
                       QStringLiteral("(Austria)"),
                       QString()}
        .join(QLatin1Char('\n'));
}

Credits::Credits(services::AppService& s) : gPanel(s) {
    Controls::paintMenuBackground(*this);
    Controls::addTitle(*this, QStringLiteral("menu.credits"));
    add(new items::gTextZone(1, 400, 270, developmentText(), s.font(18), s.darkRed), s.x0 + 257,
        s.y0 + 146, 400, 270);
    // Fifteen lines of 18 pixel text need more than 270 pixels: the box reaches down
    // far enough that the composer is not cut off.
    add(new items::gTextZone(1, 450, kArtHeight, artText(), s.font(18), s.darkRed), s.x0 + 545,
        s.y0 + 85, 450, kArtHeight);
    add(Controls::button(s, s.actionListener, QStringLiteral("MAIN"),
                         s.getText(QStringLiteral("menu.back"))),
        s.x0 + 440, s.y0 + 575, 190, 45);
}

} // namespace menu
