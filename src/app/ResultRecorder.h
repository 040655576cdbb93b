#pragma once

#include "app/Player.h"
#include "rules/freeplay/Best.h"
#include "rules/freeplay/Puzzle.h"
#include "rules/level/LevelResult.h"
#include "rules/level/NextStep.h"
#include "util/db/DbError.h"

#include <QString>

#include <functional>
#include <optional>

namespace level {
class gLevel;
struct gBoss;
} // namespace level
namespace services {
class AppService;
}

namespace app {

// One finished game, as its screen hands it over to be kept.
struct PlayedGame {
    level::PlayedGame game;               // a level game or a boss fight
    QString skin;                         // a level game's skin: the set its piece joins
    std::optional<freeplay::Puzzle> free; // a board of free play instead
    unsigned draws = 0;                   // seeds the win bonus: a retry draws the same

    static PlayedGame levelGame(const level::gLevel& level, int gameNumber, bool won, int score,
                                long long seconds, unsigned draws);
    static PlayedGame bossFight(const level::gBoss& boss, bool won, int score, long long seconds);
    static PlayedGame freeBoard(const freeplay::Puzzle& puzzle, bool won, int score,
                                long long seconds);

    bool freePlay() const { return free.has_value(); }
    bool boss() const { return !freePlay() && game.boss(); }
    // What the console names when it could not be kept.
    QString subject() const;
};

// What the store holds after a game, for the end panels to show: the result as it was
// stored, or the refusal and nothing of the game.
struct StoredOutcome {
    bool stored = false;
    db::DbError::Refusal refusal = db::DbError::Refusal::Other; // when not stored
    QString reason;                                             // the store's own words

    level::LevelResult result; // a level game or a boss fight
    freeplay::Best before;     // a free board's record before the game ...
    freeplay::Best after;      // ... and with it
    // The player as the store holds them now: with the game, or without it when refused.
    Player player;
    // The way on from a stored level game or boss fight, and for a level step the id
    // of the level it opens.
    level::NextStep next;
    int nextLevelId = 0;
};

// Keeps every finished game: a level game with its gift, a boss fight, a free board,
// and the achievements they earn, each in one transaction with the player's totals as
// stored, so all of a result is kept or none of it. The outcome is handed on once it is
// in: today at once, on the caller's thread; a writer of its own can take the writes
// later without the end panels changing.
class ResultRecorder {
public:
    using Delivery = std::function<void(const StoredOutcome&)>;

    explicit ResultRecorder(services::AppService& service);

    // Stores the game, brings the player in memory up to what is stored, and gives the
    // outcome to `then`.
    void record(const PlayedGame& game, const Delivery& then);
    StoredOutcome record(const PlayedGame& game);

private:
    void store(const PlayedGame& game, StoredOutcome& outcome);
    void storeCampaign(const PlayedGame& game, StoredOutcome& outcome);
    void storeGift(int id, int doll, const PlayedGame& game, const profile::Gift& gift);
    void storeAchievements(int id, const QStringList& earned);
    level::StoredPlayer storedPlayer(const QMap<QString, QString>& row, int id);
    void addWayOn(const PlayedGame& game, StoredOutcome& outcome);

    services::AppService& service_;
};

} // namespace app
