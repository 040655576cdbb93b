/*
 * Answers every lookup by scanning one fixed table, so a row added there is found by id, by code
 * letter and in the id range without further changes. The pointers handed out lead into that
 * static table and stay valid between calls; they are null when no row matches.
 */
#include "rules/freeplay/GameRules.h"

#include <algorithm>

namespace freeplay {

const std::vector<GameRules>& GameRules::all() {
    // The sliding picture's difficulty is its size; match cards are only ever pairs.
    static const std::vector<GameRules> games{
        {Game::Binary, QLatin1Char('B'), {6, 8, 10, 12, 14}, true},
        {Game::Pipes, QLatin1Char('P'), {6, 8, 10}, true},
        {Game::Match, QLatin1Char('M'), {8, 10, 12, 14}, false},
        {Game::Sliding, QLatin1Char('S'), {3, 4, 5}, false},
        {Game::Picross, QLatin1Char('C'), {5, 10, 15, 20}, true},
    };
    return games;
}

const GameRules* GameRules::of(Game game) {
    for (const GameRules& rules : all())
        if (rules.game == game)
            return &rules;
    return nullptr;
}

const GameRules* GameRules::ofLetter(QChar letter) {
    for (const GameRules& rules : all())
        if (rules.codeLetter == letter)
            return &rules;
    return nullptr;
}

int GameRules::lowestId() {
    // The table stands in display order, so the bound is searched for by id instead of read from
    // an end. Dereferencing the result needs at least one row.
    const auto& games = all();
    return static_cast<int>(
        std::min_element(games.begin(), games.end(), [](const auto& a, const auto& b) {
            return a.game < b.game;
        })->game);
}

int GameRules::highestId() {
    const auto& games = all();
    return static_cast<int>(
        std::max_element(games.begin(), games.end(), [](const auto& a, const auto& b) {
            return a.game < b.game;
        })->game);
}

} // namespace freeplay
