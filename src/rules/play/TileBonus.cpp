/*
 * Holds a tile's single bonus and looks up what each kind gives when collected.
 */
#include "rules/play/TileBonus.h"

namespace play {

bool TileBonus::place(Bonus b) {
    // None is refused as well; a tile is emptied through take or clear.
    if (b == Bonus::None || (bonus_ != Bonus::None && bonus_ != b))
        return false;
    bonus_ = b;
    return true;
}

Bonus TileBonus::take() {
    const Bonus b = bonus_;
    bonus_ = Bonus::None;
    return b;
}

BonusEffect TileBonus::effect(Bonus b) {
    switch (b) {
    case Bonus::Coin:
        return {15, false, false};
    case Bonus::Hint:
        return {30, true, false};
    case Bonus::Multi:
        return {250, false, false};
    case Bonus::Time:
        return {75, false, true};
    case Bonus::None:
        break;
    }
    // None ends up here and gives nothing.
    return {};
}

} // namespace play
