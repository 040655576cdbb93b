#pragma once

#include "rules/freeplay/GameRules.h"

#include <QString>

#include <vector>

namespace app {

// One game as the whole program knows it: the rules' half (its code letter, sizes and
// difficulties) and everything a screen needs to present it. Adding a game is adding
// one of these to the catalogue.
struct GameDescriptor {
    freeplay::Game id;
    QString titleId; // its name in the menus and before the countdown
    // The help panel's texts ("help" + page + "_1", "_2") and the tutorial page its
    // "more" button opens ("HELP" + page).
    int helpPage;
    // The help panel's texts on a free board, when they are not the tutorial page's.
    QString freeHelpTexts;
    QString music;
    QString screen; // the screen that plays it, registered under this name

    const freeplay::GameRules& rules() const;
    // The number the campaign's progress lists and chest actions give the game
    // ("CHEST_" + number); -1 for the boss, 0 for a game of free play alone.
    int campaignNumber() const;
    bool chestGame() const { return campaignNumber() > 0; }
    bool boss() const { return campaignNumber() < 0; }
    // The action that opens the game from a chest of the current level.
    QString chestAction() const;
};

// Every game, and the campaign's own list of the games behind a level's chests.
class GameCatalog {
public:
    // Every game, in the order the free play page lists them.
    static const std::vector<GameDescriptor>& all();
    // Null for an id no descriptor carries.
    static const GameDescriptor* of(freeplay::Game id);
    static const GameDescriptor* ofCampaignNumber(int number);
    // The game a chest code names ("1" the binary puzzle ...); null for any other text.
    static const GameDescriptor* ofChestCode(const QString& code);
    // The game that ends each world.
    static const GameDescriptor& boss();
    // The games behind every level's chests, in the order a new level shuffles.
    static std::vector<const GameDescriptor*> chestGames();
};

} // namespace app
