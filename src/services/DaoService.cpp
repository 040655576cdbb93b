/*
 * Reads and writes the game's store through SQL: settings, levels and bosses, player slots, gear,
 * collections and free play bests. Stored numbers are held against the range tables below before
 * they are converted, so a damaged value is caught as text. Reads wrapped in reading() print a
 * failure and answer with a neutral value; the others let the exception reach the caller. Writes
 * that belong together share one transaction. A player slot is a row that gets blanked and reused:
 * NAME '?' marks it free, and an empty SEQ means its progress lists have not been dealt yet.
 */
#include "services/DaoService.h"

#include "rules/board/Whole.h"
#include "rules/freeplay/GameRules.h"
#include "rules/level/gBoss.h"
#include "rules/level/gLevel.h"
#include "rules/profile/Nickname.h"
#include "rules/profile/Progress.h"
#include "services/LevelRow.h"
#include "util/console/Console.h"

#include <stdexcept>

namespace services {

namespace {

using db::Row;
using db::RowSet;

// Statement values are handed over as a list of texts, so ids and numbers pass through here on
// their way into a query.
QString num(long long value) {
    return QString::number(value);
}

// The players' own tables: kept, not seeded again, when the game's content is rebuilt.
db::Database::Setup playerTables(db::Database::ScriptReader readScript) {
    db::Database::Setup setup;
    setup.readScript = std::move(readScript);
    // The first text of a pair is the table, the second a column of it where one is named. LEVELS,
    // BOSS and AVATAR_GEAR are absent, so they count as game content: what updateBinData or
    // updateLevelPosition writes is not among the carried data. A new table of player data has to
    // be added here to be carried over.
    setup.carried = {{QStringLiteral("PROFILES"), QStringLiteral("PRF_ID")},
                     {QStringLiteral("AVATAR_PROFILE"), QString()},
                     {QStringLiteral("ACHIEVEMENTS"), QString()},
                     {QStringLiteral("PUZZLEPIECES"), QString()},
                     {QStringLiteral("SETTINGS"), QStringLiteral("SET_CODE")},
                     {QStringLiteral("FREE_BESTS"), QString()}};
    return setup;
}

void report(const std::exception& e) {
    console::err(QString::fromUtf8(e.what()));
}

// Stricter than a bare toInt, which would turn bad text into 0: " 7 " gives 7, while "" and "7a"
// throw. The range is not looked at, so the "-1" of blankProfile passes.
int parseId(const QString& text) {
    bool ok = false;
    const int id = text.trimmed().toInt(&ok);
    if (!ok)
        throw std::invalid_argument("not a profile id: \"" + text.toStdString() + "\"");
    return id;
}

// A read that fails prints why and answers with the neutral value.
template <class T, class F> T reading(T neutral, F&& read) {
    // The neutral value is built before the read starts and is returned for anything derived from
    // std::exception. A caller cannot tell it from a real answer: an empty RowSet may mean no rows
    // or a failed query. Methods whose caller must know the difference, such as getFreeBest,
    // therefore do without this wrapper.
    try {
        return read();
    } catch (const std::exception& e) {
        report(e);
        return neutral;
    }
}

QStringList column(const RowSet& rows, const QString& name) {
    QStringList values;
    for (const Row& row : rows)
        values << row.get(name);
    return values;
}

// What a stored number may be for the game to use it: anything else is damaged input.
struct Range {
    // The name is looked up in the row by checkNumbers and also ends up in the error text, as in
    // "PROFILES.SCORE".
    const char* column;
    // The least and most values meant to pass. STORY, for instance, runs from the -1 of a reset
    // slot to the 1 that setStorySeen writes.
    long long least;
    long long most;
    // Sends the value to the check for fractions instead of whole numbers. It defaults to false,
    // so a table entry names it just where decimals are welcome, as for PCT.
    bool fraction = false;
};

// Small enough for an int, so an id that passed its check can be narrowed without loss.
constexpr long long kLargestId = 1'000'000;
constexpr long long kPlace = board::kLargestPlace;

// Serves two readers with different tempers: repaired() replaces a value outside these ranges,
// while getPlayer refuses the whole player. Widening a range changes both. PRF_ID stands first, so
// a bad slot number ends repaired() before any other column has been touched.
const Range kProfileNumbers[] = {
    {"PRF_ID", 1, kLargestId},
    {"SCORE", 0, board::kLargestTotal},
    {"PLAYTIME", 0, board::kLargestTotal},
    {"STORY", -1, 1},
    {"SOUND", 0, 1},
    {"EFFECT", 0, 1},
    {"TIMED", 0, 1},
    {"MISTAKES", 0, 1},
    {"MULTI", 0, 1},
    {"CLOCKS", 0, 1},
    {"HINTS", 0, 1},
    {"DOLL_ID", 0, 99},
    {"PCT", 0, 100, true},
};
// Shared by getLevels and getLevel, which select different columns; a column missing from the row
// is passed over. GRID_P, for example, is checked for a single level but not for the list.
const Range kLevelNumbers[] = {{"LVL_ID", 1, kLargestId},
                               {"LVL_DIM", 1, 100},
                               {"LVL_X", -kPlace, kPlace},
                               {"LVL_Y", -kPlace, kPlace},
                               {"NBR", 0, 999},
                               {"GRID_X", -kPlace, kPlace},
                               {"GRID_Y", -kPlace, kPlace},
                               {"GRID_P", -kPlace, kPlace},
                               {"GRID_T", -kPlace, kPlace}};
const Range kBossNumbers[] = {{"LVL_ID", 1, kLargestId},   {"LVL_DIM", 1, 100},
                              {"LVL_X", -kPlace, kPlace},  {"LVL_Y", -kPlace, kPlace},
                              {"GRID_X", -kPlace, kPlace}, {"GRID_Y", -kPlace, kPlace}};
// Positions may be negative, sizes start at 0. The table also checks queries that select GEAR_ID
// alone, from AVATAR_GEAR and from AVATAR_PROFILE.
const Range kGearNumbers[] = {{"GEAR_ID", 1, kLargestId},
                              {"X", -kPlace, kPlace},
                              {"Y", -kPlace, kPlace},
                              {"W", 0, kPlace},
                              {"H", 0, kPlace}};
// GAME and DIFFICULTY are cast to enums in getFreeBests. Taking the bounds from the rules and from
// the enum itself keeps the check in step when a game is added at either end.
const Range kFreeKeyNumbers[] = {
    {"GAME", freeplay::GameRules::lowestId(), freeplay::GameRules::highestId()},
    {"DIM", 1, 100},
    {"DIFFICULTY", int(freeplay::Difficulty::Easy), int(freeplay::Difficulty::Hard)},
};
// The three figures bounded by kLargestCount are narrowed to int in toBest; BEST_TIME stays a long
// long and has the bound for totals.
const Range kFreeBestNumbers[] = {
    {"PLAYED", 0, board::kLargestCount},
    {"WON", 0, board::kLargestCount},
    {"BEST_TIME", 0, board::kLargestTotal},
    {"BEST_SCORE", 0, board::kLargestCount},
};

// Allowed passes over an empty value before the range check. Damaged hands it to that check like
// any other text.
enum class Empty { Allowed, Damaged };

// Throws std::invalid_argument when a number of the row (of the columns it has) is out
// of its range. An empty value, a NULL in the store, may stand for "not set".
template <std::size_t N>
void checkNumbers(const Row& row, const char* table, const Range (&ranges)[N], Empty empty) {
    // Stops at the first number that fails, so the exception names one column even if several are
    // damaged.
    for (const Range& r : ranges) {
        const QString column = QLatin1String(r.column);
        // Skipping absent columns is what lets one range table serve several SELECTs. It also
        // means that a column forgotten in a query is not noticed here.
        if (!row.has(column) || (empty == Empty::Allowed && row.get(column).trimmed().isEmpty()))
            continue;
        // The label for the error message, built from table and column, such as "LEVELS.LVL_DIM".
        const std::string what = std::string(table) + "." + r.column;
        if (r.fraction)
            board::fractionIn(row.get(column), double(r.least), double(r.most), what);
        else
            board::wholeIn(row.get(column), r.least, r.most, what);
    }
}

template <std::size_t N>
RowSet checkedRows(RowSet rows, const char* table, const Range (&ranges)[N]) {
    // All or nothing: one bad row throws and no row is returned. Inside reading() that empties the
    // whole answer, so a single level with LVL_DIM 0 leaves getLevels with no levels at all.
    for (const Row& row : rows)
        checkNumbers(row, table, ranges, Empty::Damaged);
    return rows;
}

// What a checked column of a player reads as when its stored value is damaged: a new
// player's value.
QString blankValue(const QString& column) {
    // Columns not listed, such as SCORE or HINTS, fall back to "0" below. These values match what
    // resetProfile writes into a slot, and the two have to change together. blankProfile differs
    // on purpose of use: it stands for nobody, with doll_id 0 instead of 1.
    static const QMap<QString, QString> blanks = {{QStringLiteral("STORY"), QStringLiteral("-1")},
                                                  {QStringLiteral("SOUND"), QStringLiteral("1")},
                                                  {QStringLiteral("EFFECT"), QStringLiteral("1")},
                                                  {QStringLiteral("TIMED"), QStringLiteral("1")},
                                                  {QStringLiteral("MISTAKES"), QStringLiteral("1")},
                                                  {QStringLiteral("DOLL_ID"), QStringLiteral("1")}};
    return blanks.value(column, QStringLiteral("0"));
}

// A player's row with each damaged number read as a new player's, and the columns that
// were damaged, each said once on the console. A damaged value spoils its own field
// alone: the rest of the player reads as stored. The slot's number is no field: a row
// without one is no player at all (throws).
Row repaired(Row row, QStringList& damaged) {
    for (const Range& r : kProfileNumbers) {
        const QString column = QLatin1String(r.column);
        // Absent and empty columns stay as they are and are not reported as damaged. getHighScores
        // relies on this, since its rows carry just a few of the profile columns.
        if (!row.has(column) || row.get(column).trimmed().isEmpty())
            continue;
        try {
            // Checking one range at a time confines an exception to its own column, so the loop
            // can repair it and go on. Passing the whole table would stop at the first damaged
            // value and leave the later ones unrepaired.
            checkNumbers(row, "PROFILES", {r}, Empty::Allowed);
        } catch (const std::invalid_argument& e) {
            if (column == QLatin1String("PRF_ID"))
                throw;
            // With SCORE stored as "abc", this prints the reason, notes "SCORE" in the list and
            // makes the row read "0". The row is a copy in memory; the store keeps its damaged
            // value until something is saved over it.
            console::err(QString::fromUtf8(e.what()));
            damaged << column;
            row.put(column, blankValue(column));
        }
    }
    // The "?" of a free slot is exempt, so an unused slot is not reported as having a damaged
    // name.
    const QString name = row.get(QStringLiteral("NAME"));
    if (row.has(QStringLiteral("NAME")) && name != QLatin1String("?") &&
        !profile::Nickname::showable(name)) {
        console::err(QStringLiteral("PROFILES.NAME is damaged: not a nickname"));
        damaged << QStringLiteral("NAME");
        // Unlike a number, a bad name is not replaced by a new player's value: what
        // Nickname::visible makes of it is kept, so the player may still recognise it.
        row.put(QStringLiteral("NAME"), profile::Nickname::visible(name));
    }
    return row;
}

// Turns a stored row into the key and value map the game works with. Numbers and name are repaired
// first, on the row; the progress lists are judged afterwards, on the finished map, because
// Progress knows them by their map keys. The keys are the same set as in blankProfile, so code
// reading a profile finds them whether or not somebody is logged in.
ProfileMap toProfile(const Row& stored) {
    QStringList damaged;
    const Row row = repaired(stored, damaged);
    const auto v = [&row](const char* columnName) { return row.get(QLatin1String(columnName)); };
    ProfileMap p;
    p.insert(QStringLiteral("id"), v("PRF_ID"));
    p.insert(QStringLiteral("name"), v("NAME"));
    p.insert(QStringLiteral("default"), v("ISDEFAULT"));
    p.insert(QStringLiteral("started"), v("STARTED"));
    p.insert(QStringLiteral("totalScore"), v("SCORE"));
    p.insert(QStringLiteral("totalTime"), v("PLAYTIME"));
    p.insert(QStringLiteral("doll_id"), v("DOLL_ID"));
    // A text for display, not the stored number: a PCT of 12.5 becomes "(12.5%)". Saving takes the
    // bare figure as a separate argument of saveLevelResult.
    p.insert(QStringLiteral("pct"), QStringLiteral("(") + v("PCT") + QStringLiteral("%)"));
    p.insert(QStringLiteral("prc"), v("PRC"));
    p.insert(QStringLiteral("seq"), v("SEQ"));
    p.insert(QStringLiteral("cmp"), v("CMP"));
    p.insert(QStringLiteral("puzz"), v("PUZZ"));
    p.insert(QStringLiteral("boss"), v("BOSS"));
    p.insert(QStringLiteral("found"), v("FND"));
    p.insert(QStringLiteral("story"), v("STORY"));
    p.insert(QStringLiteral("sound"), v("SOUND"));
    p.insert(QStringLiteral("effect"), v("EFFECT"));
    p.insert(QStringLiteral("timed"), v("TIMED"));
    p.insert(QStringLiteral("mistakes"), v("MISTAKES"));
    p.insert(QStringLiteral("multi"), v("MULTI"));
    p.insert(QStringLiteral("clocks"), v("CLOCKS"));
    p.insert(QStringLiteral("hints"), v("HINTS"));
    p.insert(QStringLiteral("hints_man"), v("HINTS_MAN"));
    // A slot set up with a nickname has its lists; one that lost their shape reads as a
    // player who has won nothing there.
    if (!p.value(QStringLiteral("seq")).isEmpty()) {
        // Maps the key back to its column for the report: "found" is stored as FND, and the other
        // lists by their key in capitals, such as "seq" as SEQ.
        for (const QString& key : profile::Progress::malformed(p)) {
            const QString column =
                key == QLatin1String("found") ? QStringLiteral("FND") : key.toUpper();
            console::err(
                QStringLiteral("PROFILES.%1 is damaged: not a list of its shape").arg(column));
            damaged << column;
            p.insert(key, profile::Progress::blankList(key));
        }
    }
    // Column names joined by commas, such as "SCORE,PRC", or an empty text when nothing was
    // damaged. Column names hold no comma, so the list can be split again.
    p.insert(QStringLiteral("damaged"), damaged.join(QLatin1Char(',')));
    return p;
}

} // namespace

// The generator gets its seed from the random device and is used by saveProfile when it deals the
// progress lists of a new player.
DaoService::DaoService(const QString& version, db::Database::ScriptReader readScript)
    : database_(version, playerTables(std::move(readScript))), random_(std::random_device{}()) {}

// The profile of nobody: id -1 is what AppService::playerId treats as no player. getDefaultProfile
// returns it when no one is logged in and also when the read fails.
ProfileMap DaoService::blankProfile() {
    return {{QStringLiteral("id"), QStringLiteral("-1")},
            {QStringLiteral("name"), QStringLiteral("")},
            {QStringLiteral("default"), QStringLiteral("N")},
            {QStringLiteral("story"), QStringLiteral("-1")},
            {QStringLiteral("sound"), QStringLiteral("1")},
            {QStringLiteral("effect"), QStringLiteral("1")},
            {QStringLiteral("timed"), QStringLiteral("1")},
            {QStringLiteral("mistakes"), QStringLiteral("1")},
            {QStringLiteral("totalScore"), QStringLiteral("0")},
            {QStringLiteral("totalTime"), QStringLiteral("0")},
            {QStringLiteral("multi"), QStringLiteral("0")},
            {QStringLiteral("doll_id"), QStringLiteral("0")},
            {QStringLiteral("pct"), QStringLiteral("(0%)")},
            {QStringLiteral("prc"), QStringLiteral("")},
            {QStringLiteral("seq"), QStringLiteral("")},
            {QStringLiteral("puzz"), QStringLiteral("")},
            {QStringLiteral("cmp"), QStringLiteral("")},
            {QStringLiteral("boss"), QStringLiteral("")},
            {QStringLiteral("found"), QStringLiteral("")},
            {QStringLiteral("clocks"), QStringLiteral("0")},
            {QStringLiteral("hints"), QStringLiteral("0")},
            {QStringLiteral("hints_man"), QStringLiteral("N")},
            {QStringLiteral("started"), QStringLiteral("false")},
            {QStringLiteral("damaged"), QString()}};
}

// Settings

bool DaoService::isFullScreen() {
    // Exactly "Y" counts as on. Other text, and a read that fails, mean a window instead of the
    // full screen.
    return reading(false, [this] {
        return table()
                   .queryFirst(QStringLiteral(
                       "SELECT SET_VALUE FROM APP.SETTINGS WHERE SET_CODE = 'FULLSCREEN'"))
                   .get(QStringLiteral("SET_VALUE")) == QLatin1String("Y");
    });
}

bool DaoService::isCustomMouse() {
    // A failed read answers false here too, although AppService::customMouse starts out as true.
    return reading(false, [this] {
        return table()
                   .queryFirst(QStringLiteral(
                       "SELECT SET_VALUE FROM APP.SETTINGS WHERE SET_CODE = 'CUSTOMMOUSE'"))
                   .get(QStringLiteral("SET_VALUE")) == QLatin1String("Y");
    });
}

void DaoService::saveSettings(bool fullScreen, bool customMouse) {
    const auto yesNo = [](bool on) { return on ? QStringLiteral("Y") : QStringLiteral("N"); };
    // Both settings change or neither does. An UPDATE touches existing rows alone, so this relies
    // on the store having a row for each of the two codes; saveLanguage cannot rely on that and
    // works differently.
    together([&] {
        database_.execute(
            QStringLiteral("UPDATE APP.SETTINGS SET SET_VALUE = ? WHERE SET_CODE = 'FULLSCREEN'"),
            {yesNo(fullScreen)});
        database_.execute(
            QStringLiteral("UPDATE APP.SETTINGS SET SET_VALUE = ? WHERE SET_CODE = 'CUSTOMMOUSE'"),
            {yesNo(customMouse)});
    });
}

QString DaoService::language() {
    return reading(QString(), [this] {
        // Uses query, not queryFirst, because a missing row is an ordinary case here. The empty
        // text stands for no choice made as well as for a failed read.
        const RowSet rows = table().query(
            QStringLiteral("SELECT SET_VALUE FROM APP.SETTINGS WHERE SET_CODE = 'LANGUAGE'"));
        return rows.isEmpty() ? QString() : rows.get(0).get(QStringLiteral("SET_VALUE"));
    });
}

void DaoService::saveLanguage(const QString& code) {
    // A store made before there was a choice has no row for it yet.
    together([&] {
        // Deleting before inserting works with or without an earlier row and leaves exactly one.
        // The shared transaction keeps the old choice if the insert fails.
        database_.execute(QStringLiteral("DELETE FROM APP.SETTINGS WHERE SET_CODE = 'LANGUAGE'"));
        database_.execute(
            QStringLiteral("INSERT INTO APP.SETTINGS (SET_CODE, SET_VALUE) VALUES ('LANGUAGE', ?)"),
            {code});
    });
}

// Levels and bosses

RowSet DaoService::getLevels() {
    return reading(RowSet(), [this] {
        return checkedRows(
            table().query(QStringLiteral("SELECT LVL_ID, LVL_SKIN, BIN_DATA, BIN_SOLUTION, "
                                         "LVL_DIM, LVL_X, LVL_Y, NBR FROM LEVELS ORDER BY LVL_ID")),
            "LEVELS", kLevelNumbers);
    });
}

// Gives the NBR of each row in row order. Text that is no number would silently become 0, so the
// rows should come from getLevels, which has checked them.
std::vector<int> DaoService::levelNumbers(const RowSet& levels) {
    std::vector<int> numbers;
    for (const Row& row : levels)
        numbers.push_back(row.get(QStringLiteral("NBR")).trimmed().toInt());
    return numbers;
}

// Not wrapped in reading(): there is no neutral level to offer, so a missing or damaged one is
// reported to the caller as an exception.
std::shared_ptr<level::gLevel> DaoService::getLevel(int lvlId) {
    const Row row = table().queryFirst(
        QStringLiteral("SELECT LVL_ID, LVL_SKIN, BIN_DATA, BIN_SOLUTION, MTH_SOLUTION, "
                       "PIP_SOLUTION, LVL_DIM, NBR, GRID_X, GRID_Y, GRID_P, GRID_T, GIFT FROM "
                       "LEVELS WHERE LVL_ID = ?"),
        {num(lvlId)});
    // The decoder sees the row before its numbers are checked, so it cannot count on them being in
    // range. Both steps have to succeed before a gLevel is built.
    const level::StoredLevel stored = LevelRow::decode(row.toMap());
    checkNumbers(row, "LEVELS", kLevelNumbers, Empty::Damaged);
    return std::make_shared<level::gLevel>(lvlId, stored);
}

std::shared_ptr<level::gBoss> DaoService::getBoss(int lvlId) {
    const Row row = table().queryFirst(
        QStringLiteral("SELECT LVL_ID, LVL_NAME, LVL_TYPE, LVL_SKIN, LVL_DIM, LVL_X, LVL_Y, "
                       "GRID_X, GRID_Y FROM BOSS WHERE LVL_ID = ?"),
        {num(lvlId)});
    // Has to come before the conversions below, where toLongLong would quietly turn a damaged
    // number into 0. Empty values count as damaged, so a boss needs all six numbers.
    checkNumbers(row, "BOSS", kBossNumbers, Empty::Damaged);
    const auto whole = [&row](const char* columnName) {
        return int(row.get(QLatin1String(columnName)).trimmed().toLongLong());
    };
    auto boss = std::make_shared<level::gBoss>();
    boss->LVL_ID = whole("LVL_ID");
    boss->LVL_NAME = row.get(QStringLiteral("LVL_NAME"));
    boss->LVL_TYPE = row.get(QStringLiteral("LVL_TYPE"));
    boss->LVL_SKIN = row.get(QStringLiteral("LVL_SKIN"));
    boss->LVL_DIM = whole("LVL_DIM");
    boss->LVL_X = whole("LVL_X");
    boss->LVL_Y = whole("LVL_Y");
    boss->GRID_X = whole("GRID_X");
    boss->GRID_Y = whole("GRID_Y");
    return boss;
}

// Takes the first row of that type, and lets a failure reach the caller.
QString DaoService::getBossName(const QString& type) {
    return table()
        .queryFirst(QStringLiteral("SELECT LVL_NAME FROM BOSS WHERE LVL_TYPE = ?"), {type})
        .get(QStringLiteral("LVL_NAME"));
}

// The text is stored unchecked and is decoded the next time getLevel reads this level. An id
// without a row changes nothing and raises no error in SQL.
void DaoService::updatePipSolution(int lvlId, const QString& list) {
    database_.execute(QStringLiteral("UPDATE LEVELS SET PIP_SOLUTION = ? WHERE LVL_ID = ?"),
                      {list, num(lvlId)});
}

void DaoService::updateBinData(int lvlId, const QString& list) {
    database_.execute(QStringLiteral("UPDATE LEVELS SET BIN_DATA = ? WHERE LVL_ID = ?"),
                      {list, num(lvlId)});
}

// The position should stay within plus or minus kPlace: the next getLevels checks it, and one
// value outside empties the whole list.
void DaoService::updateLevelPosition(int lvlId, int x, int y) {
    database_.execute(QStringLiteral("UPDATE LEVELS SET LVL_X = ?, LVL_Y = ? WHERE LVL_ID = ?"),
                      {num(x), num(y), num(lvlId)});
}

// Profiles

RowSet DaoService::getProfiles() {
    // The rows as stored, free slots included and without the repairs that getProfile makes.
    // Callers have to expect names of "?" and damaged numbers.
    return reading(RowSet(),
                   [this] { return database_.getTable(QStringLiteral("PROFILES")).selectAll(); });
}

// Damaged fields are repaired and listed under "damaged", but an unusable slot number still
// throws, since this read is not wrapped in reading().
ProfileMap DaoService::getProfile(int prfId) {
    return toProfile(table().queryFirst(QStringLiteral("SELECT * FROM PROFILES WHERE PRF_ID = ?"),
                                        {num(prfId)}));
}

ProfileMap DaoService::getDefaultProfile() {
    return reading(blankProfile(), [this] {
        // Nobody logged in is the normal state of a new game, not an error to report.
        const RowSet rows =
            table().query(QStringLiteral("SELECT * FROM PROFILES WHERE ISDEFAULT ='Y'"));
        if (rows.isEmpty())
            return blankProfile();
        // Reads the player once more by id so that the repairs are made in one place. If the id is
        // damaged, the exception ends in reading() and the blank profile is returned.
        return getProfile(parseId(rows.get(0).get(QStringLiteral("PRF_ID"))));
    });
}

// A false can also mean that the names could not be read. storePlayer therefore makes its own
// comparison inside its transaction, where a failure stops the import.
bool DaoService::nameExists(const QString& name) {
    return reading(false, [this, &name] {
        // Compared as they look, which SQL cannot: a name with an invisible character
        // in it is the name without.
        for (const Row& row : table().query(QStringLiteral("SELECT NAME FROM PROFILES")))
            if (profile::Nickname::same(row.get(QStringLiteral("NAME")), name))
                return true;
        return false;
    });
}

void DaoService::saveProfile(ProfileMap& profile, const QString& name, int dollId) {
    QString nickname = name;
    // The stored name can differ from the one passed in: "Ro'ck" is saved as "Rock".
    nickname.remove(QLatin1Char('\''));
    // The order follows the placeholders of both UPDATE statements below, which begin with the
    // same six columns and end with the slot number.
    const QStringList switches = {nickname,
                                  profile.value(QStringLiteral("sound")),
                                  profile.value(QStringLiteral("effect")),
                                  profile.value(QStringLiteral("timed")),
                                  profile.value(QStringLiteral("mistakes")),
                                  num(dollId)};
    // Parsed before anything is written, so a profile without a usable id throws and leaves store
    // and map untouched.
    const QString id = num(parseId(profile.value(QStringLiteral("id"))));
    // A filled "seq" means the slot was set up before. Only name, switches and doll are saved
    // then, and the progress stays as stored.
    if (!profile.value(QStringLiteral("seq")).isEmpty()) {
        database_.execute(QStringLiteral("UPDATE PROFILES SET NAME = ?, SOUND = ?, EFFECT = ?, "
                                         "TIMED = ?, MISTAKES = ?, DOLL_ID = ? WHERE PRF_ID = ?"),
                          switches + QStringList{id});
        return;
    }
    // The new lists go into the caller's map first and from there into the statement, so the
    // running game and the store hold the same random order. This is why the profile is taken by
    // non-const reference.
    profile::Progress::fresh(random_).writeTo(profile);
    QStringList values = switches;
    // These keys must stay in the order PRC, SEQ, CMP, PUZZ, BOSS, FND of the statement below. The
    // values are bound by position, so a swap would store one list in the column of another
    // without an error.
    for (const char* key : {"prc", "seq", "cmp", "puzz", "boss", "found"})
        values << profile.value(QLatin1String(key));
    values << id;
    database_.execute(QStringLiteral("UPDATE PROFILES SET NAME = ?, SOUND = ?, EFFECT = ?, "
                                     "TIMED = ?, MISTAKES = ?, DOLL_ID = ?, PRC = ?, SEQ = ?, "
                                     "CMP = ?, PUZZ = ?, BOSS = ?, FND = ? WHERE PRF_ID = ?"),
                      values);
}

void DaoService::setDefaultProfile(int prfId) {
    together([&] {
        // Clearing every slot first guarantees at most one current player. With an id that matches
        // no slot, nobody is logged in afterwards.
        database_.execute(QStringLiteral("UPDATE PROFILES SET ISDEFAULT = 'N'"));
        database_.execute(QStringLiteral("UPDATE PROFILES SET ISDEFAULT = 'Y' WHERE PRF_ID = ?"),
                          {num(prfId)});
    });
}

void DaoService::resetProfile(int prfId) {
    const QStringList id{num(prfId)};
    // One transaction: a player is gone with all their rows, or still whole.
    together([&] {
        database_.execute(QStringLiteral("DELETE FROM AVATAR_PROFILE WHERE PRF_ID = ?"), id);
        database_.execute(QStringLiteral("DELETE FROM ACHIEVEMENTS WHERE PRF_ID = ?"), id);
        database_.execute(QStringLiteral("DELETE FROM PUZZLEPIECES WHERE PRF_ID = ?"), id);
        database_.execute(QStringLiteral("DELETE FROM FREE_BESTS WHERE PRF_ID = ?"), id);
        // The slot's own row is blanked, not deleted, because storePlayer and saveProfile update
        // an existing row. NAME '?' offers it as free again, and the empty SEQ makes the next
        // saveProfile deal fresh lists.
        database_.execute(
            QStringLiteral("UPDATE PROFILES SET ISDEFAULT = 'N', STARTED='N', STORY='-1', SOUND=1, "
                           "EFFECT=1, TIMED=1, MISTAKES=1, MULTI='0', CLOCKS='0', HINTS='0', "
                           "HINTS_MAN='N', DOLL_ID=1, NAME = '?', SCORE = 0, PUZZ='', PLAYTIME=0, "
                           "PCT=0, PRC='', SEQ='', CMP='', BOSS='', FND='' WHERE PRF_ID = ?"),
            id);
    });
}

void DaoService::saveLevelResult(int prfId, const QString& prc, const QString& pct,
                                 const QString& cmp, const QString& puzz, const QString& found,
                                 long long score, long long playTime) {
    // Score, time and lists are new totals that overwrite the stored ones; nothing is added up
    // here.
    const QString id = num(prfId);
    together([&] {
        database_.execute(
            QStringLiteral("UPDATE PROFILES SET STARTED = 'Y' WHERE PRF_ID = ? AND STARTED = 'N'"),
            {id});
        // An empty prc means there is no progress to record: the time played is saved and the
        // other arguments are ignored. The return leaves just the lambda, so the STARTED update
        // above is still part of what gets saved.
        if (prc.trimmed().isEmpty()) {
            database_.execute(QStringLiteral("UPDATE PROFILES SET PLAYTIME = ? WHERE PRF_ID = ?"),
                              {num(playTime), id});
            return;
        }
        database_.execute(QStringLiteral("UPDATE PROFILES SET SCORE = ?, PLAYTIME = ?, PRC = ?, "
                                         "PCT = ?, CMP = ?, PUZZ = ? WHERE PRF_ID = ?"),
                          {num(score), num(playTime), prc, pct, cmp, puzz, id});
        // An empty text leaves the stored FND alone, so a result without finds does not wipe
        // earlier ones.
        if (!found.trimmed().isEmpty())
            database_.execute(QStringLiteral("UPDATE PROFILES SET FND = ? WHERE PRF_ID = ?"),
                              {found, id});
    });
}

void DaoService::saveBossResult(int prfId, const QString& boss, bool won, long long score,
                                long long playTime) {
    // A lost fight costs time but wins nothing: score and boss are ignored then. Either branch is
    // a single statement, so no transaction is needed around it.
    if (won)
        database_.execute(
            QStringLiteral(
                "UPDATE PROFILES SET SCORE = ?, PLAYTIME = ?, BOSS = ? WHERE PRF_ID = ?"),
            {num(score), num(playTime), boss, num(prfId)});
    else
        database_.execute(QStringLiteral("UPDATE PROFILES SET PLAYTIME = ? WHERE PRF_ID = ?"),
                          {num(playTime), num(prfId)});
}

// A column name cannot be bound to a placeholder, so it is put into the statement's text, while
// the value is bound as usual.
void DaoService::setFlag(const char* column, const char* value, int prfId) {
    // The column is one of ours, never text from a file.
    database_.execute(
        QStringLiteral("UPDATE PROFILES SET %1 = ? WHERE PRF_ID = ?").arg(QLatin1String(column)),
        {QLatin1String(value), num(prfId)});
}

// This and the four setters below switch a flag on and have no way back; resetProfile is what
// clears them. HINTS_MAN is written as Y or N, the others as numbers that kProfileNumbers checks.
void DaoService::setStorySeen(int prfId) {
    setFlag("STORY", "1", prfId);
}

void DaoService::setHintsManualSeen(int prfId) {
    setFlag("HINTS_MAN", "Y", prfId);
}

void DaoService::setClocks(int prfId) {
    setFlag("CLOCKS", "1", prfId);
}

void DaoService::setHints(int prfId) {
    setFlag("HINTS", "1", prfId);
}

void DaoService::setMulti(int prfId) {
    setFlag("MULTI", "1", prfId);
}

// Avatar

RowSet DaoService::getProfileGear(int prfId) {
    // The joins keep the gear that belongs to the player's present doll. Gear of another doll
    // stays in AVATAR_PROFILE and shows up again once DOLL_ID changes back. One damaged position
    // or size makes the whole answer empty.
    return reading(RowSet(), [this, prfId] {
        return checkedRows(
            table().query(QStringLiteral(
                              "SELECT G.GEAR_ID, G.DOLL_ITEM, G.X, G.Y, G.W, G.H FROM PROFILES P, "
                              "AVATAR_DOLLS D, AVATAR_PROFILE AP, AVATAR_GEAR G WHERE P.PRF_ID = ? "
                              "AND P.DOLL_ID = D.DOLL_ID AND D.DOLL_ID = G.DOLL_ID "
                              "AND G.GEAR_ID = AP.GEAR_ID AND P.PRF_ID = AP.PRF_ID "
                              "ORDER BY G.O ASC"),
                          {num(prfId)}),
            "AVATAR_GEAR", kGearNumbers);
    });
}

void DaoService::addGear(int prfId, int dollId, const QString& item) {
    // The id is looked up before the transaction begins. An item that the doll does not have gives
    // no valid id and throws, with nothing written.
    const QString gearId = num(parseId(
        table()
            .queryFirst(QStringLiteral(
                            "SELECT GEAR_ID FROM AVATAR_GEAR WHERE DOLL_ITEM = ? AND DOLL_ID = ?"),
                        {item, num(dollId)})
            .get(QStringLiteral("GEAR_ID"))));
    together([&] {
        // Adding gear the player already has does nothing. Test and insert share one transaction,
        // so they act on the same state.
        if (table()
                .query(
                    QStringLiteral("SELECT * FROM AVATAR_PROFILE WHERE PRF_ID = ? AND GEAR_ID = ?"),
                    {num(prfId), gearId})
                .isEmpty())
            database_.execute(QStringLiteral("INSERT INTO AVATAR_PROFILE VALUES(?, ?)"),
                              {num(prfId), gearId});
    });
}

// Collections

void DaoService::addAchievement(int prfId, const QString& achId) {
    // The values go by position, and ACH_ID comes first here, while AVATAR_PROFILE begins with
    // PRF_ID. Unlike addGear, nothing here looks for an earlier row of the same achievement.
    database_.execute(QStringLiteral("INSERT INTO ACHIEVEMENTS VALUES (?, ?)"),
                      {achId, num(prfId)});
}

QStringList DaoService::getAchievements(int prfId) {
    // storedAchievements does the query and throws when it fails; this wrapper turns such a
    // failure into an empty list.
    return reading(QStringList(), [this, prfId] { return storedAchievements(prfId); });
}

QStringList DaoService::storedAchievements(int prfId) {
    return column(
        table().query(QStringLiteral("SELECT * FROM ACHIEVEMENTS WHERE PRF_ID = ?"), {num(prfId)}),
        QStringLiteral("ACH_ID"));
}

void DaoService::addPuzzlePiece(int prfId, const QString& skin, const QString& piece) {
    database_.execute(
        QStringLiteral("INSERT INTO PUZZLEPIECES (PRF_ID, LVL_SKIN, PIECE_NAME) VALUES (?, ?, ?)"),
        {num(prfId), skin, piece});
}

// One entry for each stored row, so a piece stored twice is listed twice. getPlayer selects the
// distinct ones instead.
QStringList DaoService::getPuzzlePieces(int prfId, const QString& skin) {
    return reading(QStringList(), [this, prfId, &skin] {
        return column(
            table().query(
                QStringLiteral("SELECT * FROM PUZZLEPIECES WHERE PRF_ID = ? AND LVL_SKIN = ?"),
                {num(prfId), skin}),
            QStringLiteral("PIECE_NAME"));
    });
}

// Free slots are left out by their "?". Each row is repaired alone, so one damaged player does not
// cost the whole table, as a checkedRows would. The list of damaged columns is dropped here; the
// reasons still appear on the console.
RowSet DaoService::getHighScores() {
    return reading(RowSet(), [this] {
        // One damaged row reads as its player with that figure at nothing; the others
        // stay as they are, in the order of the figures they show.
        std::vector<Row> rows;
        for (const Row& row :
             table().query(QStringLiteral("SELECT NAME, PCT, SCORE, PLAYTIME FROM PROFILES WHERE "
                                          "NAME <>  '?' ORDER BY SCORE desc"))) {
            QStringList damaged;
            rows.push_back(repaired(row, damaged));
        }
        // The query sorted by the stored scores, and a repair can change one: a row with "abc" may
        // have come out first but now reads 0 and belongs at the end. The stable sort keeps
        // players with equal scores in the order the query gave.
        std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
            return a.get(QStringLiteral("SCORE")).trimmed().toLongLong() >
                   b.get(QStringLiteral("SCORE")).trimmed().toLongLong();
        });
        RowSet sorted;
        for (const Row& row : rows)
            sorted.add(row);
        return sorted;
    });
}

// Free play

namespace {

// The order PRF_ID, GAME, DIM, DIFFICULTY is shared by the WHERE clauses and the INSERT that take
// this list, and must be the same in all of them.
QStringList freeKey(int prfId, freeplay::Game game, int size, freeplay::Difficulty difficulty) {
    return {num(prfId), num(static_cast<int>(game)), num(size), num(static_cast<int>(difficulty))};
}

QStringList freeKey(int prfId, const freeplay::Puzzle& p) {
    return freeKey(prfId, p.game, p.size, p.difficulty);
}

// A record's counts, whose two bests are NULL until a game is won.
freeplay::Best toBest(const Row& row) {
    // Checked first, so the conversions below meet numbers in range or empty texts. An empty
    // PLAYED or WON then reads as 0.
    checkNumbers(row, "FREE_BESTS", kFreeBestNumbers, Empty::Allowed);
    const auto whole = [&row](const char* column) {
        return row.get(QLatin1String(column)).trimmed().toLongLong();
    };
    freeplay::Best best;
    best.played = int(whole("PLAYED"));
    best.won = int(whole("WON"));
    // The best stays unset when the column is NULL. Reading it as 0 would look like a game won in
    // no time, which no later result could beat.
    if (!row.get(QStringLiteral("BEST_TIME")).trimmed().isEmpty())
        best.seconds = whole("BEST_TIME");
    if (!row.get(QStringLiteral("BEST_SCORE")).trimmed().isEmpty())
        best.score = int(whole("BEST_SCORE"));
    return best;
}

// For an optional figure: 75 becomes "75", and an unset one becomes an empty text, which NULLIF in
// the INSERT below turns into NULL.
QString orNull(const auto& value) {
    return value ? num(*value) : QString();
}

// Expects that no row with this key exists. saveFreeResult deletes the old one first, and
// storePlayer has emptied the slot with resetProfile.
void insertFreeBest(db::Database& database, const QStringList& key, const freeplay::Best& best) {
    // An empty best is stored as NULL, not as an empty text.
    database.execute(
        QStringLiteral("INSERT INTO FREE_BESTS (PRF_ID, GAME, DIM, DIFFICULTY, PLAYED, WON, "
                       "BEST_TIME, BEST_SCORE) VALUES (?, ?, ?, ?, ?, ?, NULLIF(?, ''), "
                       "NULLIF(?, ''))"),
        key +
            QStringList{num(best.played), num(best.won), orNull(best.seconds), orNull(best.score)});
}

} // namespace

// Lets errors through on purpose of its use in saveFreeResult: a failed read answered with a blank
// record would then be saved over the player's real one. A key without a row is no error and gives
// a blank record.
freeplay::Best DaoService::getFreeBest(int prfId, const freeplay::Puzzle& puzzle) {
    const RowSet rows = database_.query(
        QStringLiteral("SELECT PLAYED, WON, BEST_TIME, BEST_SCORE FROM FREE_BESTS WHERE PRF_ID = ? "
                       "AND GAME = ? AND DIM = ? AND DIFFICULTY = ?"),
        freeKey(prfId, puzzle));
    return rows.isEmpty() ? freeplay::Best{} : toBest(rows.get(0));
}

freeplay::Best DaoService::saveFreeResult(int prfId, const freeplay::Puzzle& puzzle, bool won,
                                          long long seconds, int score) {
    // Returns the record as it was before this game, so the caller can tell whether a best was
    // beaten. The updated record is in the store, not in the result.
    freeplay::Best before;
    together([&] {
        before = getFreeBest(prfId, puzzle);
        const QStringList key = freeKey(prfId, puzzle);
        // Delete and insert serve the first game of a kind and later ones alike. Reading, deleting
        // and inserting share one transaction, so a failing insert does not lose the old record.
        database_.execute(QStringLiteral("DELETE FROM FREE_BESTS WHERE PRF_ID = ? AND GAME = ? "
                                         "AND DIM = ? AND DIFFICULTY = ?"),
                          key);
        insertFreeBest(database_, key, before.after(won, seconds, score));
    });
    return before;
}

std::vector<freeplay::Record> DaoService::getFreeBests(int prfId) {
    std::vector<freeplay::Record> records;
    for (const Row& row : database_.query(
             QStringLiteral("SELECT * FROM FREE_BESTS WHERE PRF_ID = ? ORDER BY GAME, DIM, "
                            "DIFFICULTY"),
             {num(prfId)})) {
        // The key columns may not be empty, as they are cast to enums right below; toBest then
        // checks the figures, where an empty value is allowed. The first damaged row throws and
        // ends the whole read.
        checkNumbers(row, "FREE_BESTS", kFreeKeyNumbers, Empty::Damaged);
        records.push_back(
            {static_cast<freeplay::Game>(row.get(QStringLiteral("GAME")).trimmed().toInt()),
             row.get(QStringLiteral("DIM")).trimmed().toInt(),
             static_cast<freeplay::Difficulty>(
                 row.get(QStringLiteral("DIFFICULTY")).trimmed().toInt()),
             toBest(row)});
    }
    return records;
}

// Players to and from files

namespace {

// A number the checks of its row let through.
qint64 wholeNumber(const QString& text) {
    // An empty text gives 0, so a NULL that the check allowed, in SCORE for example, counts as
    // zero.
    return text.trimmed().toLongLong();
}

} // namespace

// The strict counterpart of getProfile: a damaged number throws instead of being replaced, so
// repaired values do not slip into the record as if they were the player's own. The transaction
// makes the reads from several tables show one state of the store.
PlayerRecord DaoService::getPlayer(int prfId) {
    PlayerRecord p;
    database_.transaction([&] {
        const Row row = table().queryFirst(
            QStringLiteral("SELECT * FROM PROFILES WHERE PRF_ID = ?"), {num(prfId)});
        checkNumbers(row, "PROFILES", kProfileNumbers, Empty::Allowed);
        const auto v = [&row](const char* c) { return row.get(QLatin1String(c)).trimmed(); };
        // A free slot, or one whose lists were never dealt, has no player to hand out.
        if (v("NAME") == QLatin1String("?") || v("SEQ").isEmpty())
            throw std::invalid_argument("slot " + std::to_string(prfId) + " holds no player");
        p.name = row.get(QStringLiteral("NAME"));
        p.doll = int(wholeNumber(v("DOLL_ID")));
        p.started = v("STARTED");
        p.story = v("STORY");
        p.score = wholeNumber(v("SCORE"));
        p.playTime = wholeNumber(v("PLAYTIME"));
        p.sound = int(wholeNumber(v("SOUND")));
        p.effect = int(wholeNumber(v("EFFECT")));
        p.timed = int(wholeNumber(v("TIMED")));
        p.mistakes = int(wholeNumber(v("MISTAKES")));
        p.multi = v("MULTI");
        p.clocks = v("CLOCKS");
        p.hints = v("HINTS");
        p.hintsSeen = v("HINTS_MAN");
        // An empty share becomes "0", in line with the number fields above, where wholeNumber does
        // the same. The text is otherwise kept as stored, so decimals are not rounded.
        p.pct = v("PCT").isEmpty() ? QStringLiteral("0") : v("PCT");
        p.seq = v("SEQ");
        p.prc = v("PRC");
        p.puzz = v("PUZZ");
        p.cmp = v("CMP");
        p.boss = v("BOSS");
        p.found = v("FND");
        for (const Row& r : checkedRows(
                 table().query(QStringLiteral("SELECT DISTINCT GEAR_ID FROM AVATAR_PROFILE WHERE "
                                              "PRF_ID = ? ORDER BY GEAR_ID"),
                               {num(prfId)}),
                 "AVATAR_PROFILE", kGearNumbers))
            p.gear << int(wholeNumber(r.get(QStringLiteral("GEAR_ID"))));
        // ACH_ID is a text, and sorting it as such would put "10" before "9"; the cast gives the
        // numeric order.
        for (const Row& r : table().query(QStringLiteral("SELECT DISTINCT ACH_ID FROM "
                                                         "ACHIEVEMENTS WHERE PRF_ID = ? ORDER BY "
                                                         "CAST(ACH_ID AS INTEGER)"),
                                          {num(prfId)}))
            p.achievements << r.get(QStringLiteral("ACH_ID")).trimmed();
        for (const Row& r : table().query(QStringLiteral("SELECT DISTINCT LVL_SKIN, PIECE_NAME "
                                                         "FROM PUZZLEPIECES WHERE PRF_ID = ? "
                                                         "ORDER BY LVL_SKIN, PIECE_NAME"),
                                          {num(prfId)}))
            p.pieces << PlayerRecord::Piece{r.get(QStringLiteral("LVL_SKIN")),
                                            r.get(QStringLiteral("PIECE_NAME"))};
        p.bests = getFreeBests(prfId);
    });
    return p;
}

PlayerCatalogue DaoService::getPlayerCatalogue() {
    PlayerCatalogue c;
    // Gathers the gear ids and skins that the game's content knows. A failure throws: an empty
    // catalogue would look like content that has none.
    for (const Row& r :
         checkedRows(table().query(QStringLiteral("SELECT GEAR_ID FROM AVATAR_GEAR")),
                     "AVATAR_GEAR", kGearNumbers))
        c.gear.insert(int(wholeNumber(r.get(QStringLiteral("GEAR_ID")))));
    for (const Row& r : table().query(
             QStringLiteral("SELECT LVL_SKIN FROM LEVELS UNION SELECT LVL_SKIN FROM BOSS")))
        c.skins.insert(r.get(QStringLiteral("LVL_SKIN")));
    return c;
}

void DaoService::storePlayer(const PlayerRecord& p, int prfId, int replacedSlot) {
    // Everything below happens or nothing does. The checks come before the first reset, and if a
    // later insert fails, the replaced player is still there.
    database_.transaction([&] {
        const Row slot = table().queryFirst(
            QStringLiteral("SELECT NAME FROM PROFILES WHERE PRF_ID = ?"), {num(prfId)});
        // The target has to be free already, even when it is the slot being replaced, so a
        // replaced player normally sits in another slot.
        if (slot.get(QStringLiteral("NAME")) != QLatin1String("?"))
            throw std::invalid_argument("slot " + std::to_string(prfId) + " is not free");
        // The name may match the player about to be replaced, but no one else. With "Fox" in slot
        // 2, storing a new "Fox" in slot 4 with replacedSlot 2 passes, while replacedSlot 0
        // throws.
        for (const Row& r : table().query(QStringLiteral("SELECT PRF_ID, NAME FROM PROFILES")))
            if (profile::Nickname::same(r.get(QStringLiteral("NAME")), p.name) &&
                parseId(r.get(QStringLiteral("PRF_ID"))) != replacedSlot)
                throw std::invalid_argument("the name is taken");
        // Zero or a negative number means that nobody is replaced.
        if (replacedSlot > 0)
            resetProfile(replacedSlot);
        // Whatever a free slot may have kept goes, so the player comes in alone.
        resetProfile(prfId);
        // The row exists already, so it is updated, with values bound in the order of the columns.
        // ISDEFAULT is 'N': storing a player does not log them in, which takes a call of
        // setDefaultProfile.
        database_.execute(
            QStringLiteral("UPDATE PROFILES SET NAME = ?, STARTED = ?, ISDEFAULT = 'N', SCORE = ?, "
                           "PLAYTIME = ?, STORY = ?, SOUND = ?, EFFECT = ?, TIMED = ?, "
                           "MISTAKES = ?, MULTI = ?, CLOCKS = ?, HINTS = ?, HINTS_MAN = ?, "
                           "DOLL_ID = ?, PCT = ?, SEQ = ?, CMP = ?, PRC = ?, PUZZ = ?, BOSS = ?, "
                           "FND = ? WHERE PRF_ID = ?"),
            {p.name,        p.started,    num(p.score),    num(p.playTime), p.story,  num(p.sound),
             num(p.effect), num(p.timed), num(p.mistakes), p.multi,         p.clocks, p.hints,
             p.hintsSeen,   num(p.doll),  p.pct,           p.seq,           p.cmp,    p.prc,
             p.puzz,        p.boss,       p.found,         num(prfId)});
        for (int gear : p.gear)
            database_.execute(QStringLiteral("INSERT INTO AVATAR_PROFILE VALUES (?, ?)"),
                              {num(prfId), num(gear)});
        for (const QString& achievement : p.achievements)
            database_.execute(QStringLiteral("INSERT INTO ACHIEVEMENTS VALUES (?, ?)"),
                              {achievement, num(prfId)});
        for (const PlayerRecord::Piece& piece : p.pieces)
            database_.execute(QStringLiteral("INSERT INTO PUZZLEPIECES (PRF_ID, LVL_SKIN, "
                                             "PIECE_NAME) VALUES (?, ?, ?)"),
                              {num(prfId), piece.skin, piece.name});
        // Plain inserts are enough here because resetProfile above removed the slot's earlier
        // records.
        for (const freeplay::Record& r : p.bests)
            insertFreeBest(database_, freeKey(prfId, r.game, r.size, r.difficulty), r.best);
    });
}

} // namespace services
