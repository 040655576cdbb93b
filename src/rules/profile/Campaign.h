#pragma once

#include "rules/freeplay/Game.h"

#include <QStringList>

#include <array>

namespace profile {

// The campaign's shape: the games hidden behind every level's chests. A level's chest
// k shows the game its player's seq list puts there, one of these.
struct Campaign {
    static constexpr std::array<freeplay::Game, 3> chestGames{
        freeplay::Game::Binary, freeplay::Game::Pipes, freeplay::Game::Match};
    static constexpr int chests = static_cast<int>(chestGames.size());
    // Each world ends with a sliding picture.
    static constexpr freeplay::Game bossGame = freeplay::Game::Sliding;
    static constexpr int bossNumber = -1;

    // The number a game carries in the progress lists, its chest action and its result:
    // a chest game its own id, the boss -1, a game of free play alone 0.
    static constexpr int number(freeplay::Game game) {
        for (const freeplay::Game chest : chestGames)
            if (chest == game)
                return static_cast<int>(game);
        return game == bossGame ? bossNumber : 0;
    }
    // The chest games' numbers as the progress lists write them: "1", "2", "3".
    static QStringList chestCodes() {
        QStringList codes;
        for (const freeplay::Game game : chestGames)
            codes << QString::number(number(game));
        return codes;
    }
};

} // namespace profile
