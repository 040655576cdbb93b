/*
 * Keeps a player's campaign as six lists of texts and turns a won game into changes of them. seq_,
 * prc_ and puzz_ share one index, so the place where a win's game stands in seq_ is also the place
 * to mark in the other two. The medal is worked out again from prc_ at every win, and found_ from
 * puzz_ when a piece is won, instead of being counted up. Queries read through entry(), which
 * answers a missing index with an empty text, while the two record methods throw when a list is
 * too short.
 */
#include "rules/profile/Progress.h"

#include <QRegularExpression>

#include "rules/profile/Counting.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <stdexcept>
#include <string>

namespace profile {

namespace {

QStringList split(const QString& list) {
    QStringList entries;
    // Splitting an empty text gives one empty entry, not none; without this test a free slot would
    // hold a one-entry seq_ and empty() would be false.
    if (list.isEmpty())
        return entries;
    for (const QString& entry : list.split(QLatin1Char(',')))
        entries << entry.trimmed();
    return entries;
}

QStringList repeated(const QString& entry, int count) {
    QStringList entries;
    for (int i = 0; i < count; ++i)
        entries << entry;
    return entries;
}

const QString kOne = QStringLiteral("1");

// Level 2, chest 1 is entry 3 * 2 + 1 = 7; level 79 ends at entry 239.
int game(int level, int chest) {
    return Progress::kChests * level + chest;
}

} // namespace

QString medalName(Medal m) {
    switch (m) {
    case Medal::Bronze:
        return QStringLiteral("bronze");
    case Medal::Silver:
        return QStringLiteral("silver");
    case Medal::Gold:
        return QStringLiteral("gold");
    case Medal::None:
        break;
    }
    return QStringLiteral("none");
}

Medal medalNamed(const QString& name) {
    for (Medal m : {Medal::Bronze, Medal::Silver, Medal::Gold})
        if (name == medalName(m))
            return m;
    return Medal::None;
}

Progress::Progress(const QMap<QString, QString>& profile)
    : prc_(split(profile.value(QStringLiteral("prc")))),
      seq_(split(profile.value(QStringLiteral("seq")))),
      puzz_(split(profile.value(QStringLiteral("puzz")))),
      cmp_(split(profile.value(QStringLiteral("cmp")))),
      boss_(split(profile.value(QStringLiteral("boss")))),
      found_(split(profile.value(QStringLiteral("found")))) {}

Progress Progress::fresh(std::mt19937& random) {
    Progress progress;
    for (int level = 0; level < kLevels; ++level) {
        // The order is drawn anew for every level and is a permutation, so a level has each chest
        // game once and recordWin() finds exactly one match.
        std::array<int, kChests> order{};
        std::transform(Campaign::chestGames.begin(), Campaign::chestGames.end(), order.begin(),
                       Campaign::number);
        std::shuffle(order.begin(), order.end(), random);
        for (int type : order)
            progress.seq_ << QString::number(type);
    }
    progress.prc_ = repeated(QStringLiteral("0"), kGames);
    // Qt's lists copy on write, so marking a win in prc_ later leaves puzz_ as it is.
    progress.puzz_ = progress.prc_;
    progress.cmp_ = repeated(QStringLiteral("none"), kLevels);
    progress.boss_ = repeated(QStringLiteral("0"), kWorlds);
    progress.found_ = progress.boss_;
    return progress;
}

QString Progress::entry(const QStringList& list, int index) {
    return index >= 0 && index < list.size() ? list[index] : QString();
}

int Progress::numberIn(const QString& entry, int most) {
    bool ok = false;
    const int value = entry.toInt(&ok);
    // With most = 3, the texts "4", "-1" and "x" all give 0, as does the empty text of a missing
    // entry.
    return ok && value >= 0 && value <= most ? value : 0;
}

int Progress::gameBehind(int level, int chest) const {
    // The number of chests serves as the largest game number too, which holds while the chest
    // games are numbered 1 to 3.
    return numberIn(entry(seq_, game(level, chest)), kChests);
}

bool Progress::won(int level, int chest) const {
    return entry(prc_, game(level, chest)) == kOne;
}

bool Progress::pieceReceived(int level, int chest) const {
    return entry(puzz_, game(level, chest)) == kOne;
}

Medal Progress::medal(int level) const {
    return medalNamed(entry(cmp_, level));
}

bool Progress::bossBeaten(int world) const {
    // Worlds count from 1 and the list from 0. World 0 asks for index -1, which entry() answers
    // with an empty text, so the result is false.
    return entry(boss_, world - 1) == kOne;
}

bool Progress::allBossesBeaten() const {
    // all_of is true for an empty list, so without the size test a free slot would have beaten
    // every boss.
    return boss_.size() == kWorlds &&
           std::all_of(boss_.begin(), boss_.end(), [](const QString& e) { return e == kOne; });
}

int Progress::piecesFound(int world) const {
    return numberIn(entry(found_, world - 1), kChests * kLevelsPerWorld);
}

int Progress::piecesShown(int world) const {
    return std::min(piecesFound(world), kPiecesForBoss);
}

bool Progress::anyGameWon() const {
    return prc().contains(QLatin1Char('1'));
}

Gift Progress::recordWin(int level, int gameType, const QString& giftList) {
    const int first = game(level, 0);
    // The level's three entries in seq_ and prc_ and its medal entry must exist before anything is
    // written. Level 79 starts at 237 and so needs 240 entries.
    if (level < 0 || first + kChests > seq_.size() || first + kChests > prc_.size() ||
        level >= cmp_.size())
        throw std::invalid_argument("the progress lists hold no level " + std::to_string(level));
    int k = 0;
    // The caller knows the game's type, not its chest. Where the level's part of seq_ is "2,3,1",
    // a win of type 3 stops at k = 1, and entry first + 1 is marked.
    while (k < kChests && seq_[first + k] != QString::number(gameType))
        ++k;
    if (k == kChests)
        throw std::invalid_argument("level " + std::to_string(level) + " has no game " +
                                    std::to_string(gameType));
    prc_[first + k] = kOne;

    Gift gift;
    const QStringList gifts = giftList.split(QLatin1Char(','));
    // Gifts are ordered by game type, not by chest. A list shorter than the type leaves the code
    // empty: "a,b" brings nothing for type 3.
    if (gameType >= 1 && gameType <= gifts.size() && !giftList.isEmpty())
        gift.code = gifts[gameType - 1].trimmed();
    gift.piece = gift.code.startsWith(QLatin1String("p_"));
    if (gift.piece) {
        if (first + k >= puzz_.size())
            throw std::invalid_argument("the puzz list holds no entry " +
                                        std::to_string(first + k));
        // Winning the same piece again changes nothing, because the flag is already "1" and the
        // count is taken afresh from the flags.
        puzz_[first + k] = kOne;
        recountFound();
    }
    // Must follow the change to prc_, since earnedMedal() counts the wins there, this one
    // included.
    cmp_[level] = medalName(earnedMedal(level));
    return gift;
}

void Progress::recordBossWin(int world) {
    if (world < 1 || world > boss_.size())
        throw std::invalid_argument("the boss list holds no world " + std::to_string(world));
    boss_[world - 1] = kOne;
}

int Progress::ones(int from, int count) const {
    int n = 0;
    // Stopping at the list's end lets a short puzz_ count what it has.
    for (int i = from; i < from + count && i < puzz_.size(); ++i)
        n += puzz_[i] == kOne ? 1 : 0;
    return n;
}

void Progress::recountFound() {
    found_.clear();
    const int perWorld = kChests * kLevelsPerWorld;
    // World 2 has index 1 and counts entries 30 to 59. The list always comes out with eight
    // entries, whatever its length was before.
    for (int world = 0; world < kWorlds; ++world)
        found_ << QString::number(ones(world * perWorld, perWorld));
}

Medal Progress::earnedMedal(int level) const {
    int won = 0;
    for (int chest = 0; chest < kChests; ++chest)
        won += this->won(level, chest) ? 1 : 0;
    return medalOf(won);
}

Medal Progress::medalOf(int won) {
    switch (won) {
    case 1:
        return Medal::Bronze;
    case 2:
        return Medal::Silver;
    case 3:
        return Medal::Gold;
    default:
        return Medal::None;
    }
}

float Progress::pct() const {
    if (prc_.isEmpty())
        return 0.0f;
    // The share comes from the list's real length, which the test above keeps from being zero.
    // With 240 entries a game is worth about 0.4167, so 7 wins give 2.9167, rounded to 2.92.
    const float share = 100.0f / static_cast<float>(prc_.size());
    const int won = countOccurrences(prc(), kOne);
    return roundTo(share * static_cast<float>(won), 2);
}

QString Progress::pctText(float pct) {
    char buffer[64];
    // The fixed format keeps exponents out. The buffer gets no closing zero, so the length is
    // taken from result.ptr. A whole value such as 25 comes out without a point and becomes "25.0"
    // below.
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, pct, std::chars_format::fixed);
    QString text = QString::fromLatin1(buffer, result.ptr - buffer);
    if (!text.contains(QLatin1Char('.')))
        text += QStringLiteral(".0");
    return text;
}

void Progress::writeTo(QMap<QString, QString>& profile) const {
    profile.insert(QStringLiteral("prc"), prc());
    profile.insert(QStringLiteral("seq"), seq());
    profile.insert(QStringLiteral("cmp"), cmp());
    profile.insert(QStringLiteral("puzz"), puzz());
    profile.insert(QStringLiteral("boss"), boss());
    profile.insert(QStringLiteral("found"), found());
}

QStringList Progress::oversized(bool pieceWon) const {
    QStringList lines;
    if (puzz_.size() > kLongestList)
        lines << QStringLiteral("puzz too big ") + QString::number(puzz_.size());
    if (prc_.size() > kLongestList)
        lines << QStringLiteral("prc too big ") + QString::number(prc_.size());
    if (cmp_.size() > kLongestList)
        lines << QStringLiteral("cmp too big ") + QString::number(cmp_.size());
    if (pieceWon && found().size() > kLongestList)
        lines << QStringLiteral("newFound too big");
    return lines;
}

namespace {

// A comma-separated list of `count` entries, each matching `entry`.
bool listOf(const QString& list, int count, const QRegularExpression& entry) {
    const QStringList parts = list.split(QLatin1Char(','));
    // Empty parts are kept by the split, so a trailing comma makes one entry too many and fails
    // here. Parts are not trimmed either: "1, 0" fails as a flag list, although the constructor
    // would read it.
    if (parts.size() != count)
        return false;
    for (const QString& part : parts)
        if (!entry.match(part).hasMatch())
            return false;
    return true;
}

// Every entry a game of the chests; which game stands behind which chest is the writer's.
bool gameList(const QString& seq) {
    const QStringList games = Campaign::chestCodes();
    // Gives "^(1|2|3)$"; the anchors keep "12" from passing as a 1.
    const QRegularExpression game(QStringLiteral("^(%1)$").arg(games.join(QLatin1Char('|'))));
    return listOf(seq, Progress::kGames, game);
}

} // namespace

QStringList Progress::malformed(const QMap<QString, QString>& profile) {
    static const QRegularExpression flag(QStringLiteral("^[01]$"));
    static const QRegularExpression medal(QStringLiteral("^(none|bronze|silver|gold)$"));
    // Matches 0 to 30 without leading zeros: a single digit, 10 to 29, or 30.
    static const QRegularExpression found(QStringLiteral("^([0-9]|[12][0-9]|30)$"));
    // A key the map lacks reads as an empty text, which splits into one empty part and so is
    // reported as malformed.
    const auto v = [&profile](const char* key) { return profile.value(QLatin1String(key)); };
    QStringList bad;
    if (!gameList(v("seq")))
        bad << QStringLiteral("seq");
    if (!listOf(v("prc"), kGames, flag))
        bad << QStringLiteral("prc");
    if (!listOf(v("puzz"), kGames, flag))
        bad << QStringLiteral("puzz");
    if (!listOf(v("cmp"), kLevels, medal))
        bad << QStringLiteral("cmp");
    if (!listOf(v("boss"), kWorlds, flag))
        bad << QStringLiteral("boss");
    if (!listOf(v("found"), kWorlds, found))
        bad << QStringLiteral("found");
    return bad;
}

QString Progress::blankList(const QString& key) {
    const auto repeated = [](const QString& entry, int count) {
        return QStringList(count, entry).join(QLatin1Char(','));
    };
    if (key == QLatin1String("seq")) {
        QStringList seq;
        for (int n = 0; n < kLevels; ++n)
            seq << Campaign::chestCodes();
        return seq.join(QLatin1Char(','));
    }
    if (key == QLatin1String("cmp"))
        return repeated(medalName(Medal::None), kLevels);
    if (key == QLatin1String("boss") || key == QLatin1String("found"))
        return repeated(QStringLiteral("0"), kWorlds);
    // The zeros of "prc" and "puzz"; a key not named above gets them too.
    return repeated(QStringLiteral("0"), kGames);
}

} // namespace profile
