/*
 * Picks the step by trying candidates in a fixed order and returning the first that fits: a retry
 * after a loss, then the level with the next number, then the boss closing the world, then another
 * chest of the same level. What is open is read from a MapOpening plan built from the progress
 * passed in, so that progress must already hold the result of the game.
 */
#include "rules/level/NextStep.h"

#include "rules/level/MapOpening.h"

#include <optional>

namespace level {

namespace {

NextStep chest(int game) {
    NextStep s;
    s.kind = NextStep::Kind::Chest;
    s.game = game;
    return s;
}

// The map's marker of the level with this NBR, when the map shows it.
std::optional<int> shownRow(const std::vector<MapOpening::Step>& plan,
                            const std::vector<int>& numbers, int number) {
    for (const MapOpening::Step& step : plan)
        if (step.kind == MapOpening::Kind::Level && numbers[step.row] == number)
            return step.row;
    return std::nullopt;
}

std::optional<NextStep> opened(const std::vector<int>& numbers, const profile::Progress& after,
                               int number, play::Mode mode) {
    const std::vector<MapOpening::Step> plan = MapOpening::plan(numbers, after, mode);
    // The row found is an index into numbers, so it may differ from the level's NBR.
    if (const auto row = shownRow(plan, numbers, number)) {
        NextStep s;
        s.kind = NextStep::Kind::Level;
        s.row = *row;
        return s;
    }
    return std::nullopt;
}

} // namespace

NextStep NextStep::afterGame(const std::vector<int>& numbers, const profile::Progress& after,
                             int level, int game, bool won, play::Mode mode) {
    if (!won)
        return chest(game);
    if (auto next = opened(numbers, after, level + 1, mode))
        return *next;
    const int n = level + 1;
    // With ten levels per world, winning level 19 gives n = 20, world 2 and boss 20, while level
    // 15 gives 16 and skips the boss.
    if (n % profile::Progress::kLevelsPerWorld == 0) {
        const int world = n / profile::Progress::kLevelsPerWorld;
        for (const MapOpening::Step& step : MapOpening::plan(numbers, after, mode))
            if (step.kind == MapOpening::Kind::Boss && step.bossId == n &&
                !after.bossBeaten(world)) {
                NextStep s;
                s.kind = Kind::Boss;
                s.bossId = n;
                return s;
            }
    }
    // The level's chests in their order on the screen, starting after the one just won.
    int played = 0;
    // When no chest matches the game, played stays 0 and the search below starts at chest 1.
    for (int k = 0; k < profile::Progress::kChests; ++k)
        if (after.gameBehind(level, k) == game)
            played = k;
    // i runs up to kChests itself, so the chest just played is tried last: with three chests and
    // played = 1 the order is 2, 0, 1.
    for (int i = 1; i <= profile::Progress::kChests; ++i) {
        const int k = (played + i) % profile::Progress::kChests;
        if (!after.won(level, k) && after.gameBehind(level, k) > 0)
            return chest(after.gameBehind(level, k));
    }
    return NextStep{};
}

NextStep NextStep::afterBoss(const std::vector<int>& numbers, const profile::Progress& after,
                             int bossId, bool won, play::Mode mode) {
    if (!won) {
        NextStep s;
        s.kind = Kind::Boss;
        s.bossId = bossId;
        return s;
    }
    // Boss n*10 guards the world that ends with the level of NBR n*10 - 1.
    return opened(numbers, after, bossId, mode).value_or(NextStep{});
}

} // namespace level
