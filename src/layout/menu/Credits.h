#pragma once

#include "layout/items/gPanel.h"

#include <QString>

namespace menu {

// Who made the game. The names are part of the program, not of the text files.
class Credits : public items::gPanel {
    Q_OBJECT
public:
    explicit Credits(services::AppService& service);

    static QString developmentText();
    static QString artText();
};

} // namespace menu
