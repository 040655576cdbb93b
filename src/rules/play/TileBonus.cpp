/*
 * Holds the rules for the single bonus a tile can carry: when one may be placed, how it is taken
 * off, and what each kind is worth.
 */
#include "rules/play/TileBonus.h"

namespace play {

bool TileBonus::place(Bonus b) {
    // A coin placed on a coin returns true; a coin on a hint returns false and leaves the hint.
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

QString TileBonus::picture(Bonus b) {
    switch (b) {
    case Bonus::Coin:
        return QStringLiteral("coin");
    case Bonus::Hint:
        return QStringLiteral("hint");
    case Bonus::Time:
        return QStringLiteral("time");
    case Bonus::Multi:
        return QStringLiteral("multi");
    case Bonus::None:
        break;
    }
    return QString();
}

BonusEffect TileBonus::effect(Bonus b) {
    switch (b) {
    case Bonus::Coin:
        return {15, QStringLiteral("sounds/coin.wav"), false, false};
    case Bonus::Hint:
        return {30, QString(), true, false};
    case Bonus::Multi:
        return {250, QStringLiteral("sounds/cash.wav"), false, false};
    case Bonus::Time:
        return {75, QStringLiteral("sounds/clock.wav"), false, true};
    case Bonus::None:
        break;
    }
    // None gives no points, sound, hint or time.
    return {};
}

} // namespace play
