#pragma once

#include "rules/play/TileBonus.h"

#include <QString>

namespace level {

// How a tile's bonus shows and sounds: the picture the tile wears while it carries
// the bonus and the effect played when the player takes it.
struct BonusLooks {
    // Empty for no bonus.
    static QString picture(play::Bonus b);
    // An effect file beside the program; empty for a bonus that makes no sound.
    static QString sound(play::Bonus b);
};

} // namespace level
