/*
 * Turns a tile bonus into a picture name and an effect file through two stateless switches without
 * a default, so the cases without a result leave through the empty string at the end.
 */
#include "layout/games/level/BonusLooks.h"

namespace level {

QString BonusLooks::picture(play::Bonus b) {
    switch (b) {
    case play::Bonus::Coin:
        return QStringLiteral("coin");
    case play::Bonus::Hint:
        return QStringLiteral("hint");
    case play::Bonus::Time:
        return QStringLiteral("time");
    case play::Bonus::Multi:
        return QStringLiteral("multi");
    case play::Bonus::None:
        break;
    }
    return QString();
}

QString BonusLooks::sound(play::Bonus b) {
    switch (b) {
    case play::Bonus::Coin:
        return QStringLiteral("sounds/coin.wav");
    case play::Bonus::Multi:
        return QStringLiteral("sounds/cash.wav");
    case play::Bonus::Time:
        return QStringLiteral("sounds/clock.wav");
    // Hint has a picture but no effect, so it shares the empty result with None.
    case play::Bonus::Hint:
    case play::Bonus::None:
        break;
    }
    return QString();
}

} // namespace level
