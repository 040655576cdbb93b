/*
 * Runs `match::Pairs` through a table of small boards. Each try turns up two tiles: the first call
 * must answer `First`, the second `Pair` or `Miss`, and `closeTry` must then hand back the two
 * tiles of a miss, or nothing after a pair. One `Pairs` object serves a whole case, so earlier
 * tries shape the later ones and the final count. A separate test breaks off a try halfway.
 */
#include "rules/match/Pairs.h"

#include <gtest/gtest.h>

namespace {

using match::Pairs;
using Turn = Pairs::Turn;

struct Try {
    int first;
    int second;
    Turn outcome;
};

struct Case {
    const char* name;
    QStringList values;
    std::vector<Try> tries;
    // Tiles, not pairs, still unpaired after the last try: one pair out of four tiles leaves 2.
    int remaining;
};

class PairsTest : public ::testing::TestWithParam<Case> {};

TEST_P(PairsTest, TriesEndAsPairsOrMisses) {
    const Case& c = GetParam();
    Pairs pairs(c.values);
    for (const Try& t : c.tries) {
        // An assertion rather than an expectation, because a try that starts wrongly would make
        // the later results of the same board meaningless.
        ASSERT_EQ(pairs.turnUp(t.first), Turn::First) << c.name;
        ASSERT_EQ(pairs.turnUp(t.second), t.outcome) << c.name << " " << t.first << "/" << t.second;
        EXPECT_EQ(pairs.lastTry(), std::pair(t.first, t.second));
        const auto back = pairs.closeTry();
        if (t.outcome == Turn::Miss) {
            ASSERT_TRUE(back.has_value());
            EXPECT_EQ(*back, std::pair(t.first, t.second));
            EXPECT_FALSE(pairs.paired(t.first));
        } else {
            EXPECT_FALSE(back.has_value());
            EXPECT_TRUE(pairs.paired(t.first) && pairs.paired(t.second));
        }
        // Holds after a pair as well as after a miss: closing the try leaves its first tile no
        // longer waiting for a partner.
        EXPECT_FALSE(pairs.open(t.first));
    }
    EXPECT_EQ(pairs.remaining(), c.remaining) << c.name;
}

const QStringList six{"4", "4", "4", "4", "4", "4"};

INSTANTIATE_TEST_SUITE_P(
    Cases, PairsTest,
    ::testing::Values(
        Case{"equal values pair", {"2", "0", "2", "0"}, {{0, 2, Turn::Pair}}, 2},
        Case{"different values miss", {"2", "0", "2", "0"}, {{0, 1, Turn::Miss}}, 4},
        Case{"one tile twice is no pair", {"2", "0", "2", "0"}, {{3, 3, Turn::Miss}}, 4},
        // No fixed partner: any two of six equal tiles pair, in any order.
        Case{"six equal values",
             six,
             {{5, 0, Turn::Pair}, {2, 4, Turn::Pair}, {3, 1, Turn::Pair}},
             0},
        Case{"values compare as text",
             {"10", "010", "10", "010"},
             {{0, 1, Turn::Miss}, {0, 2, Turn::Pair}, {3, 1, Turn::Pair}},
             0},
        Case{"a miss leaves the tiles in play",
             {"6", "8", "6", "8"},
             {{0, 1, Turn::Miss}, {1, 0, Turn::Miss}, {1, 3, Turn::Pair}, {2, 0, Turn::Pair}},
             0}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so "equal values pair" becomes
        // "equal_values_pair". Two case names that differ only in spaces or punctuation would
        // collide.
        std::string n = info.param.name;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return n;
    });

TEST(PairsOpenTile, TheFirstTileStaysOpenUntilTheTryEnds) {
    Pairs pairs({"0", "2", "0", "2"});
    pairs.turnUp(1);
    EXPECT_TRUE(pairs.open(1));
    EXPECT_EQ(pairs.closeTry(), std::nullopt); // half a try turns nothing back
    EXPECT_FALSE(pairs.open(1));
    // Tiles 1 and 3 both hold "2". Had the abandoned try left tile 1 waiting, this press would
    // answer `Pair`.
    EXPECT_EQ(pairs.turnUp(3), Turn::First);
}

} // namespace
