/*
 * Derives a day's puzzle from the date and the player's choices alone, and answers which sizes a
 * game has from the rules table. A game without rules gets an empty size list, so offers() refuses
 * every size for it.
 */
#include "rules/freeplay/Puzzle.h"

#include "rules/freeplay/GameRules.h"

#include <algorithm>

namespace freeplay {
namespace {

// A well-spread 64-bit mix, so neighbouring dates give unrelated seeds.
std::uint64_t mixed(std::uint64_t x) {
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

} // namespace

std::vector<int> Puzzle::sizes(Game game) {
    const GameRules* rules = GameRules::of(game);
    return rules ? rules->sizes : std::vector<int>{};
}

bool Puzzle::offers(Game game, int size) {
    const std::vector<int> offered = sizes(game);
    return std::find(offered.begin(), offered.end(), size) != offered.end();
}

QDate Puzzle::latestSince() {
    return {2027, 1, 5};
}

Puzzle Puzzle::ofDay(const QDate& date, Game game, int size, Difficulty difficulty, int picture) {
    std::uint64_t key = static_cast<std::uint64_t>(date.toJulianDay());
    // Each value is folded in after mixing the ones before it, so the order counts: changing it
    // would change every day's seed. The picture stays out of the key and leaves the seed as it
    // is.
    key = mixed(key) ^ static_cast<std::uint64_t>(game);
    key = mixed(key) ^ static_cast<std::uint64_t>(size);
    key = mixed(key) ^ static_cast<std::uint64_t>(difficulty);
    Puzzle day;
    day.game = game;
    day.size = size;
    day.difficulty = difficulty;
    day.seed = static_cast<std::uint32_t>(mixed(key));
    day.picture = picture;
    day.version = date < latestSince() ? 1 : latestVersion;
    return day;
}

} // namespace freeplay
