/*
 * Shows the credits as two blocks of text, one on each page of the menu book, with a button back
 * to the main menu. Each block is built as a list of lines joined by newlines, so the vertical
 * layout lives in the empty strings of the list. The constructor places both blocks at fixed
 * heights, which have to fit the number of lines.
 */
#include "layout/menu/Credits.h"

#include "layout/ScreenFactory.h"
#include "layout/items/gLabel.h"
#include "layout/items/gTextZone.h"
#include "layout/menu/Controls.h"
#include "services/AppService.h"

#include <QStringList>

namespace menu {
namespace {
// Constructed at program start, which enters the screen under the name "Credits" with the function
// that creates it.
layout::ScreenRegistration reg("Credits",
                               [](const layout::ScreenArgs& a) { return new Credits(*a.service); });
// Fifteen lines in 400 pixels leave about 26 pixels for a line of the 18 pixel font.
constexpr int kArtHeight = 400;

// A maker's country, in brackets, in the player's language.
QString country(const services::AppService& s, const char* id) {
    return QLatin1Char('(') + s.getText(QLatin1String(id)) + QLatin1Char(')');
}

} // namespace

QString Credits::developmentText(const services::AppService& s) {
    // Eleven lines, counting the empty ones. A line added here also needs room in the 270 pixel
    // box the constructor gives this text.
    return QStringList{QString(),
                       QString(),
                       s.getText(QStringLiteral("credits.development")),
                       QString(),
                       QString(),
                       QStringLiteral("Quillhaven Softworks"),
                       QString(),
                       QString(),
                       QStringLiteral("Edda Marrowby"),
                       country(s, "credits.norway"),
                       QString()}
        .join(QLatin1Char('\n'));
}

QString Credits::artText(const services::AppService& s) {
    // The four empty strings at the start push the first heading down, as this box starts 61
    // pixels higher than the left one (85 against 146).
    return QStringList{QString(),
                       QString(),
                       QString(),
                       QString(),
                       s.getText(QStringLiteral("credits.artwork")),
                       QString(),
                       QStringLiteral("Tobiah Vanterpool"),
                       country(s, "credits.belgium"),
                       QString(),
                       QString(),
                       s.getText(QStringLiteral("credits.music")),
                       QString(),
                       QStringLiteral(" Ilsa Brennecke"),
                       country(s, "credits.austria"),
                       QString()}
        .join(QLatin1Char('\n'));
}

Credits::Credits(services::AppService& s) : gPanel(s) {
    Controls::paintMenuBackground(*this);
    Controls::addTitle(*this, QStringLiteral("menu.credits"));
    add(new items::gTextZone(1, Controls::kPageWidth, 270, developmentText(s), s.font(18),
                             s.darkRed),
        Controls::kLeftPageX, s.y0 + 146, Controls::kPageWidth, 270);
    // Fifteen lines of 18 pixel text need more than 270 pixels: the box reaches down
    // far enough that the composer is not cut off.
    add(new items::gTextZone(1, Controls::kPageWidth, kArtHeight, artText(s), s.font(18),
                             s.darkRed),
        Controls::kRightPageX, s.y0 + 85, Controls::kPageWidth, kArtHeight);
    // The button starts at 575, clear of the right box, which ends at 85 + 400 = 485.
    add(Controls::button(s, s.actionListener, QStringLiteral("MAIN"),
                         s.getText(QStringLiteral("menu.back"))),
        s.x0 + 440, s.y0 + 575, 190, 45);
}

} // namespace menu
