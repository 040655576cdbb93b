#pragma once

#include "layout/items/gPanel.h"

#include <QString>

namespace menu {

// Who made the game. The names are part of the program, not of the text files.
class Credits : public items::gPanel {
    Q_OBJECT
public:
    explicit Credits(services::AppService& service);

    // The two pages' lines: headings and countries in the player's language, the names
    // as they are.
    static QString developmentText(const services::AppService& s);
    static QString artText(const services::AppService& s);
};

} // namespace menu
