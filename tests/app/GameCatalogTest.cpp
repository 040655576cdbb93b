/*
 * Checks the catalog of games against a table written out by hand, and against the campaign, the
 * screen factory and the free-play puzzle codes. A game is looked up by id, by campaign number and
 * by chest code, and a lookup that finds no game must give null. The last test walks the whole
 * catalog instead of the table, so a game added there is checked without a new row here.
 */
#include "app/GameCatalog.h"
#include "layout/ScreenFactory.h"
#include "rules/freeplay/PuzzleCode.h"
#include "rules/profile/Campaign.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using app::GameCatalog;
using freeplay::Game;

// What the game screens of the campaign and free play are, as the game's texts,
// music and help pages name them.
struct Expected {
    Game id;
    // Fed back into ofCampaignNumber as well, so -1 must lead to the Sliding game; it does not
    // mean "no number".
    int campaignNumber;
    const char* titleId;
    int helpPage;
    const char* music;
    const char* screen;
    QChar letter;
};

const Expected kGames[] = {
    {Game::Binary, 1, "menu.binary", 2, "sounds/type1.mp3", "gBinary", QLatin1Char('B')},
    {Game::Pipes, 2, "menu.pipes", 3, "sounds/type3.mp3", "gPipes", QLatin1Char('P')},
    {Game::Match, 3, "menu.match", 4, "sounds/type2.mp3", "gMatch", QLatin1Char('M')},
    {Game::Sliding, -1, "menu.sliding", 5, "sounds/boss.mp3", "gBoss", QLatin1Char('S')},
};

TEST(GameCatalog, DescribesEachGameAsItsScreensShowIt) {
    for (const Expected& e : kGames) {
        SCOPED_TRACE(e.screen);
        const app::GameDescriptor* game = GameCatalog::of(e.id);
        // The lines below read through the pointer, so a null has to end the test here.
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(game->campaignNumber(), e.campaignNumber);
        EXPECT_EQ(game->titleId, QLatin1String(e.titleId));
        EXPECT_EQ(game->helpPage, e.helpPage);
        EXPECT_EQ(game->music, QLatin1String(e.music));
        EXPECT_EQ(game->screen, QLatin1String(e.screen));
        EXPECT_EQ(game->rules().codeLetter, e.letter);
        // Compares addresses: both lookups must hand out the same descriptor, not an equal copy.
        EXPECT_EQ(GameCatalog::ofCampaignNumber(e.campaignNumber), game);
        // Every game's screen is one the navigation can build.
        EXPECT_TRUE(layout::ScreenFactory::has(game->screen));
    }
}

TEST(GameCatalog, ChestCodesNameOnlyTheThreeLevelGames) {
    // Codes are matched as exact text. "01" and " 1" would both convert to the number 1, and "-1"
    // is the Sliding game's campaign number, so a lookup that only turned the text into a number
    // would fail on them.
    const struct {
        const char* code;
        const char* screen; // null: no game
    } cases[] = {{"1", "gBinary"}, {"2", "gPipes"}, {"3", "gMatch"}, {"4", nullptr},
                 {"0", nullptr},   {"-1", nullptr}, {"", nullptr},   {"01", nullptr},
                 {" 1", nullptr},  {"x", nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const app::GameDescriptor* game = GameCatalog::ofChestCode(QString::fromLatin1(c.code));
        if (!c.screen) {
            EXPECT_EQ(game, nullptr);
            continue;
        }
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(game->screen, QLatin1String(c.screen));
        // The code and the action must agree: "2" gives "CHEST_2".
        EXPECT_EQ(game->chestAction(), QStringLiteral("CHEST_") + QLatin1String(c.code));
    }
    EXPECT_EQ(GameCatalog::ofCampaignNumber(0), nullptr);
    EXPECT_EQ(GameCatalog::ofCampaignNumber(5), nullptr);
}

TEST(GameCatalog, TheCampaignHidesThreeGamesPerLevelAndEndsWorldsWithTheBoss) {
    const std::vector<const app::GameDescriptor*> chests = GameCatalog::chestGames();
    // Guards the indexes below; the order counts too, as chests[0] is the game of campaign number
    // 1.
    ASSERT_EQ(chests.size(), 3U);
    EXPECT_EQ(profile::Campaign::chests, 3);
    EXPECT_EQ(chests[0]->id, Game::Binary);
    EXPECT_EQ(chests[1]->id, Game::Pipes);
    EXPECT_EQ(chests[2]->id, Game::Match);
    for (const app::GameDescriptor* game : chests)
        EXPECT_TRUE(game->chestGame());
    EXPECT_TRUE(GameCatalog::boss().boss());
    EXPECT_FALSE(GameCatalog::boss().chestGame());
    EXPECT_EQ(GameCatalog::boss().screen, QLatin1String("gBoss"));
}

TEST(GameCatalog, IdsLettersAndScreensAreEachOnesOwn) {
    std::set<int> ids;
    std::set<QChar> letters;
    std::set<QString> titles;
    for (const app::GameDescriptor& game : GameCatalog::all()) {
        EXPECT_TRUE(ids.insert(static_cast<int>(game.id)).second);
        EXPECT_TRUE(letters.insert(game.rules().codeLetter).second);
        EXPECT_TRUE(titles.insert(game.titleId).second);
        // With no sizes the loop below would pass without testing a single code.
        EXPECT_FALSE(game.rules().sizes.empty());
        // A code of every game and each of its sizes reads back as the same puzzle.
        for (const int size : game.rules().sizes) {
            freeplay::Puzzle puzzle;
            puzzle.game = game.id;
            puzzle.size = size;
            puzzle.seed = 12345;
            // A sliding puzzle's size and difficulty depend on each other, so the difficulty is
            // worked out from the size: if Easy had size 3, size 4 would give the enum value 1.
            if (game.id == Game::Sliding)
                puzzle.difficulty = static_cast<freeplay::Difficulty>(
                    size - freeplay::Puzzle::slidingSize(freeplay::Difficulty::Easy));
            const auto read = freeplay::PuzzleCode::decode(freeplay::PuzzleCode::encode(puzzle));
            // Decoding may give something other than a puzzle, and std::get would then throw;
            // stopping here prints the code that failed.
            ASSERT_TRUE(std::holds_alternative<freeplay::Puzzle>(read))
                << freeplay::PuzzleCode::encode(puzzle).toStdString();
            EXPECT_EQ(std::get<freeplay::Puzzle>(read), puzzle);
        }
    }
    EXPECT_EQ(GameCatalog::all().size(), freeplay::GameRules::all().size());
}

} // namespace
