/*
 * Holds the fixed list of games and the lookups over it, by id, by campaign number and by the code
 * at the end of a chest action. The descriptors keep only what screens need; sizes and campaign
 * numbers are fetched from GameRules and Campaign on each call. Each lookup hands out pointers or
 * references into the one list, so callers never own or free a descriptor.
 */
#include "app/GameCatalog.h"

#include "rules/profile/Campaign.h"

#include <stdexcept>

namespace app {

using freeplay::Game;

const freeplay::GameRules& GameDescriptor::rules() const {
    const freeplay::GameRules* rules = freeplay::GameRules::of(id);
    if (!rules)
        throw std::logic_error("a game without rules");
    return *rules;
}

int GameDescriptor::campaignNumber() const {
    return profile::Campaign::number(id);
}

// The Navigator cuts the number off again: "CHEST_3" gives the chest code "3", which ofChestCode()
// looks up.
QString GameDescriptor::chestAction() const {
    return QStringLiteral("CHEST_") + QString::number(campaignNumber());
}

const std::vector<GameDescriptor>& GameCatalog::all() {
    // Built on the first call and constant from then on, which keeps the addresses handed out by
    // of() and chestGames() valid.
    static const std::vector<GameDescriptor> games{
        {Game::Binary, QStringLiteral("menu.binary"), 2, QString(),
         QStringLiteral("sounds/type1.mp3"), QStringLiteral("gBinary")},
        {Game::Pipes, QStringLiteral("menu.pipes"), 3, QString(),
         QStringLiteral("sounds/type3.mp3"), QStringLiteral("gPipes")},
        {Game::Match, QStringLiteral("menu.match"), 4, QString(),
         QStringLiteral("sounds/type2.mp3"), QStringLiteral("gMatch")},
        // The boss of the campaign, and the free sliding picture played on its screen.
        {Game::Sliding, QStringLiteral("menu.sliding"), 5, QStringLiteral("free.sliding"),
         QStringLiteral("sounds/boss.mp3"), QStringLiteral("gBoss")},
        {Game::Picross, QStringLiteral("menu.picross"), 7, QString(),
         QStringLiteral("sounds/type1.mp3"), QStringLiteral("gPicross")},
    };
    return games;
}

const GameDescriptor* GameCatalog::of(Game id) {
    for (const GameDescriptor& game : all())
        if (game.id == id)
            return &game;
    return nullptr;
}

const GameDescriptor* GameCatalog::ofCampaignNumber(int number) {
    // Every game of free play alone has number 0, so 0 identifies none of them. -1 does find the
    // boss.
    if (number == 0)
        return nullptr;
    for (const GameDescriptor& game : all())
        if (game.campaignNumber() == number)
            return &game;
    return nullptr;
}

// Compares text, not values: "1" can match, "01" or " 1" cannot.
const GameDescriptor* GameCatalog::ofChestCode(const QString& code) {
    for (const GameDescriptor* game : chestGames())
        if (code == QString::number(game->campaignNumber()))
            return game;
    return nullptr;
}

const GameDescriptor& GameCatalog::boss() {
    const GameDescriptor* game = of(profile::Campaign::bossGame);
    if (!game)
        throw std::logic_error("a campaign without a boss");
    return *game;
}

std::vector<const GameDescriptor*> GameCatalog::chestGames() {
    std::vector<const GameDescriptor*> games;
    // The campaign's list sets the order; an id without a descriptor is left out.
    for (const Game id : profile::Campaign::chestGames)
        if (const GameDescriptor* game = of(id))
            games.push_back(game);
    return games;
}

} // namespace app
