#pragma once

#include "rules/freeplay/Best.h"
#include "rules/freeplay/Puzzle.h"
#include "services/PlayerRecord.h"
#include "util/db/Database.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>
#include <random>
#include <vector>

namespace level {
class gLevel;
struct gBoss;
} // namespace level

namespace services {

// The current player as text keys to text values (the keys of the profile table).
using ProfileMap = QMap<QString, QString>;

// The only place that knows the game's SQL. Reads print the error and return a
// neutral result; writes throw (db::DbError) and let the caller stop its action.
// The four reads that hand back one record throw on any failure instead: a caller
// holding an empty record would only fail later, and worse.
class DaoService {
public:
    // readScript: where the database's scripts come from, the program's own when empty
    // (a test opens a file as an older release would, with that release's scripts).
    explicit DaoService(const QString& version, db::Database::ScriptReader readScript = {});

    static ProfileMap blankProfile();

    // Settings
    bool isFullScreen();
    bool isCustomMouse();
    void saveSettings(bool fullScreen, bool customMouse);
    // The language code the player chose on the title, empty while they chose none.
    QString language();
    void saveLanguage(const QString& code);

    // Levels and bosses
    db::RowSet getLevels();
    // NBR of every row of getLevels, in its order: what the map's rules take.
    static std::vector<int> levelNumbers(const db::RowSet& levels);
    std::shared_ptr<level::gLevel> getLevel(int lvlId); // throws; never null
    std::shared_ptr<level::gBoss> getBoss(int lvlId);   // throws; never null
    QString getBossName(const QString& type);           // throws
    void updatePipSolution(int lvlId, const QString& list);
    void updateBinData(int lvlId, const QString& list);
    void updateLevelPosition(int lvlId, int x, int y);

    // Profiles
    db::RowSet getProfiles();
    ProfileMap getProfile(int prfId); // throws
    ProfileMap getDefaultProfile();
    bool nameExists(const QString& name);
    void saveProfile(ProfileMap& profile, const QString& name, int dollId);
    void setDefaultProfile(int prfId);
    void resetProfile(int prfId);
    void saveLevelResult(int prfId, const QString& prc, const QString& pct, const QString& cmp,
                         const QString& puzz, const QString& found, long long score,
                         long long playTime);
    void saveBossResult(int prfId, const QString& boss, bool won, long long score,
                        long long playTime);
    void setStorySeen(int prfId);
    void setHintsManualSeen(int prfId);
    void setClocks(int prfId);
    void setHints(int prfId);
    void setMulti(int prfId);

    // Avatar
    db::RowSet getProfileGear(int prfId);
    void addGear(int prfId, int dollId, const QString& item);

    // Collections
    void addAchievement(int prfId, const QString& achId);
    QStringList getAchievements(int prfId);
    QStringList storedAchievements(int prfId); // throws
    void addPuzzlePiece(int prfId, const QString& skin, const QString& piece);
    QStringList getPuzzlePieces(int prfId, const QString& skin);
    db::RowSet getHighScores();

    // Free play: one record per player, game, size and difficulty.
    freeplay::Best getFreeBest(int prfId, const freeplay::Puzzle& puzzle);
    // Adds one game to its record in one transaction; gives the record as it was.
    freeplay::Best saveFreeResult(int prfId, const freeplay::Puzzle& puzzle, bool won,
                                  long long seconds, int score);
    // The player's records, game by game, smallest board and easiest first.
    std::vector<freeplay::Record> getFreeBests(int prfId);

    // A player as a whole, to be written to a file and read back elsewhere (throws)
    PlayerRecord getPlayer(int prfId);
    PlayerCatalogue getPlayerCatalogue();
    // Puts the player into slot prfId, in one transaction; replacedSlot (0 for none),
    // the slot of a player of the same name, is freed in the same transaction.
    void storePlayer(const PlayerRecord& player, int prfId, int replacedSlot);

    // Runs the writes of `writes` as one: all of them are stored or none.
    void together(const std::function<void()>& writes) { database_.transaction(writes); }

    db::Database& database() { return database_; }

private:
    void setFlag(const char* column, const char* value, int prfId);
    db::Table table() { return database_.getTable(QString()); }

    db::Database database_;
    std::mt19937 random_; // the game order of a new player's chests
};

} // namespace services
