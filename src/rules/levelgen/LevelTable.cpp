/*
 * Looks up the fixed properties of a level from tables and small formulas. World and place in the
 * world are derived from the level number; the world selects the skin and board size, and the
 * place selects the puzzle pieces of the gift. Methods that take a level here check its range
 * first, because the number then serves as an array index or formula input.
 */
#include "rules/levelgen/LevelTable.h"

#include <array>
#include <map>
#include <stdexcept>

namespace levelgen {

namespace {

// Map markers, one world at a time.
// clang-format off
constexpr std::array<LevelTable::Point, LevelTable::levelCount> positions = {{
    {242, 451}, {274, 449}, {299, 469}, {292, 499}, {267, 517},
    {234, 526}, {198, 518}, {174, 496}, {159, 465}, {155, 433},
    {60, 504}, {58, 538}, {67, 571}, {91, 596}, {124, 604},
    {160, 602}, {195, 598}, {230, 592}, {265, 583}, {300, 575},
    {393, 605}, {421, 628}, {458, 629}, {492, 611}, {511, 581},
    {508, 546}, {495, 514}, {472, 486}, {447, 458}, {419, 435},
    {376, 282}, {408, 264}, {419, 229}, {400, 203}, {363, 196},
    {327, 214}, {291, 231}, {253, 227}, {236, 196}, {246, 165},
    {361, 78}, {399, 64}, {440, 59}, {481, 64}, {514, 81},
    {540, 108}, {566, 134}, {592, 160}, {621, 139}, {650, 117},
    {806, 133}, {819, 167}, {802, 200}, {768, 212}, {732, 218},
    {694, 223}, {654, 227}, {617, 232}, {590, 252}, {575, 283},
    {556, 453}, {578, 480}, {613, 495}, {649, 504}, {690, 510},
    {728, 516}, {762, 534}, {794, 550}, {825, 565}, {857, 583},
    {991, 495}, {1002, 458}, {988, 420}, {951, 405}, {913, 417},
    {876, 431}, {837, 436}, {800, 426}, {791, 390}, {815, 365},
}};
// clang-format on

// The puzzle pieces by place in the world: one round hands out all 25 pieces.
const std::array<std::string, LevelTable::levelsPerWorld> pieceCycle = {
    "p_r1_c5,p_r2_c5,p_r4_c1", "p_r1_c3,p_r1_c4,p_r5_c1", "p_r3_c1,p_r3_c2",
    "p_r2_c1,p_r5_c4",         "p_r2_c3,p_r2_c4",         "p_r4_c3,p_r4_c4,p_r5_c3",
    "p_r4_c2,p_r2_c2",         "p_r3_c3,p_r3_c4,p_r5_c5", "p_r3_c5,p_r4_c5",
    "p_r1_c1,p_r1_c2,p_r5_c2",
};

// Keyed by level, at most one item each. Levels 79 and 80 return from gift before this map is
// read, so an entry for them would have no effect.
const std::map<int, std::string> avatarItems = {
    {3, "body"},       {9, "necklace"}, {14, "feetleft"}, {25, "feetright"}, {33, "handleft"},
    {44, "handright"}, {54, "cloak1"},  {57, "pants"},    {64, "shield"},    {74, "sword"},
};

void checkLevel(int level) {
    if (level < 1 || level > LevelTable::levelCount) {
        throw std::out_of_range("no level " + std::to_string(level));
    }
}

} // namespace

std::string LevelTable::skin(int level) {
    checkLevel(level);
    return "reactor" + std::to_string(world(level));
}

int LevelTable::boardSize(int level) {
    checkLevel(level);
    // The integer division pairs the worlds: 1 and 2 give 8, 3 and 4 give 10, 5 and 6 give 12, 7
    // and 8 give 14. Level 41 is in world 5, so 8 + 2 * (4 / 2) = 12.
    return 8 + 2 * ((world(level) - 1) / 2);
}

LevelTable::Point LevelTable::mapPosition(int level) {
    checkLevel(level);
    return positions[level - 1];
}

LevelTable::Placement LevelTable::gridPlacement(int boardSize) {
    // Each size that boardSize can return needs a case here; a new size without one throws.
    switch (boardSize) {
    case 8:
        return {373, 55, 469, 152};
    case 10:
        return {369, 54, 466, 148};
    case 12:
        return {365, 50, 453, 136};
    case 14:
        return {363, 48, 452, 135};
    default:
        throw std::out_of_range("no board size " + std::to_string(boardSize));
    }
}

std::string LevelTable::gift(int level) {
    checkLevel(level);
    // The last world's final piece comes one level early, making room for the helmet.
    if (level == 79) {
        // The usual pieces of place 9 plus p_r5_c2 from place 10. Level 80 leaves that piece out,
        // so the world still hands out each piece once.
        return "p_r3_c5,p_r4_c5,p_r5_c2";
    }
    if (level == 80) {
        return "p_r1_c1,p_r1_c2,helmet";
    }
    // Level 14 is place 4, so it takes pieceCycle[3] and appends its item:
    // "p_r2_c1,p_r5_c4,feetleft".
    std::string gift = pieceCycle[placeInWorld(level) - 1];
    if (const auto item = avatarItems.find(level); item != avatarItems.end()) {
        gift += "," + item->second;
    }
    return gift;
}

} // namespace levelgen
