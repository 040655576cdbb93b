#pragma once

#include "rules/freeplay/Game.h"

#include <QChar>

#include <vector>

namespace freeplay {

// What the rules know of one game of free play: how its code names it, the sizes it
// is offered in and whether it is graded. The rest of a game's description (texts,
// music, screen) lives above the rules, in the game catalogue.
struct GameRules {
    Game game;
    QChar codeLetter;
    std::vector<int> sizes; // smallest first
    bool difficulties;      // graded easy, normal, hard; else always normal

    // Every game of free play, in the order the free play page lists them.
    static const std::vector<GameRules>& all();
    // Null for a game nobody described.
    static const GameRules* of(Game game);
    static const GameRules* ofLetter(QChar letter);
    // The smallest and largest id of a described game, as stored records carry them.
    static int lowestId();
    static int highestId();
};

} // namespace freeplay
