// What a bonus looks and sounds like: the tile's picture while it carries the bonus
// and the effect played when the player takes it.

#include "layout/games/level/BonusLooks.h"

#include <gtest/gtest.h>

namespace {

using level::BonusLooks;
using play::Bonus;

TEST(BonusLooks, EachBonusHasItsPictureAndSound) {
    const struct {
        Bonus bonus;
        const char* picture;
        const char* sound;
    } cases[] = {{Bonus::Coin, "coin", "sounds/coin.wav"},
                 {Bonus::Hint, "hint", ""},
                 {Bonus::Multi, "multi", "sounds/cash.wav"},
                 {Bonus::Time, "time", "sounds/clock.wav"},
                 {Bonus::None, "", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        EXPECT_EQ(BonusLooks::picture(c.bonus), QString::fromLatin1(c.picture));
        EXPECT_EQ(BonusLooks::sound(c.bonus), QString::fromLatin1(c.sound));
    }
}

} // namespace
