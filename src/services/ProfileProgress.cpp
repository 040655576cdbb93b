/*
 * Splits a player's six stored comma-separated lists into entries, changes them when a game or a
 * boss is won, and joins them again for storing. Levels count from 0 and own three neighbouring
 * entries of seq, prc and puzz, so level 5 has entries 15 to 17; cmp has one entry per level, boss
 * and found one per world. A win is marked in prc, and in puzz for a piece, before cmp and found
 * are worked out from those two.
 */
#include "services/ProfileProgress.h"

#include "services/AppService.h"
#include "util/console/Console.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <stdexcept>
#include <string>

namespace services {

namespace {

QStringList split(const QString& list) {
    QStringList entries;
    // Splitting an empty text would give one empty entry, and a free slot would seem to have lists
    // of length 1.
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

} // namespace

ProfileProgress::ProfileProgress(const QMap<QString, QString>& profile)
    : prc_(split(profile.value(QStringLiteral("prc")))),
      seq_(split(profile.value(QStringLiteral("seq")))),
      puzz_(split(profile.value(QStringLiteral("puzz")))),
      cmp_(split(profile.value(QStringLiteral("cmp")))),
      boss_(split(profile.value(QStringLiteral("boss")))),
      found_(split(profile.value(QStringLiteral("found")))) {}

ProfileProgress ProfileProgress::fresh(std::mt19937& random) {
    ProfileProgress progress;
    for (int level = 0; level < kLevels; ++level) {
        // Each triple holds every type once, so recordWin can find a game by its type.
        std::array<int, 3> order{1, 2, 3};
        std::shuffle(order.begin(), order.end(), random);
        for (int type : order)
            progress.seq_ << QString::number(type);
    }
    progress.prc_ = repeated(QStringLiteral("0"), kGames);
    progress.puzz_ = progress.prc_;
    progress.cmp_ = repeated(QStringLiteral("none"), kLevels);
    progress.boss_ = repeated(QStringLiteral("0"), kWorlds);
    progress.found_ = progress.boss_;
    return progress;
}

ProfileProgress::Gift ProfileProgress::recordWin(int levelNumber, int gameType,
                                                 const QString& giftList) {
    const int first = 3 * levelNumber;
    if (levelNumber < 0 || first + 3 > seq_.size() || first + 3 > prc_.size() ||
        levelNumber >= cmp_.size())
        throw std::invalid_argument("the progress lists hold no level " +
                                    std::to_string(levelNumber));
    // With seq 3,1,2 for level 5, a win of type 1 gives k = 1 and marks prc entry 16.
    int k = 0;
    while (k < 3 && seq_[first + k] != QString::number(gameType))
        ++k;
    if (k == 3)
        throw std::invalid_argument("level " + std::to_string(levelNumber) + " has no game " +
                                    std::to_string(gameType));
    prc_[first + k] = kOne;

    Gift gift;
    const QStringList gifts = giftList.split(QLatin1Char(','));
    // Gifts go by game type and not by chest: type 2 takes the second entry wherever seq put it. A
    // list too short for the type leaves the code empty.
    if (gameType >= 1 && gameType <= gifts.size() && !giftList.isEmpty())
        gift.code = gifts[gameType - 1].trimmed();
    gift.piece = gift.code.startsWith(QLatin1String("p_"));
    if (gift.piece) {
        if (first + k >= puzz_.size())
            throw std::invalid_argument("the puzz list holds no entry " +
                                        std::to_string(first + k));
        puzz_[first + k] = kOne;
        recountFound();
    }

    // The medal is counted from prc, so this has to follow the write above; winning the same game
    // again does not raise it.
    cmp_[levelNumber] = medal(levelNumber);
    warnOversized(gift.piece);
    return gift;
}

void ProfileProgress::recordBossWin(int world) {
    if (world < 1 || world > boss_.size())
        throw std::invalid_argument("the boss list holds no world " + std::to_string(world));
    boss_[world - 1] = kOne;
}

int ProfileProgress::ones(int from, int count) const {
    int n = 0;
    for (int i = from; i < from + count && i < puzz_.size(); ++i)
        n += puzz_[i] == kOne ? 1 : 0;
    return n;
}

void ProfileProgress::recountFound() {
    found_.clear();
    // The second world covers entries 30 to 59. Counting afresh keeps found right when a piece is
    // won twice, and entries missing from a short puzz list count as not won.
    for (int world = 0; world < kWorlds; ++world)
        found_ << QString::number(ones(world * 3 * kLevelsPerWorld, 3 * kLevelsPerWorld));
}

QString ProfileProgress::medal(int levelNumber) const {
    int won = 0;
    for (int i = 3 * levelNumber; i < 3 * levelNumber + 3; ++i)
        won += i >= 0 && i < prc_.size() && prc_[i] == kOne ? 1 : 0;
    switch (won) {
    case 1:
        return QStringLiteral("bronze");
    case 2:
        return QStringLiteral("silver");
    case 3:
        return QStringLiteral("gold");
    default:
        return QStringLiteral("none");
    }
}

float ProfileProgress::pct() const {
    if (prc_.isEmpty())
        return 0.0f;
    // With 240 entries one win weighs about 0.4167, so 60 wins give 25.
    const float share = 100.0f / static_cast<float>(prc_.size());
    const int won = AppService::countOccurrences(prc(), kOne);
    return AppService::roundTo(share * static_cast<float>(won), 2);
}

QString ProfileProgress::pctText(float pct) {
    char buffer[64];
    // Fixed notation rules out an exponent, and to_chars writes no terminator, so the length comes
    // from result.ptr. A value of 25 is written as "25" and becomes "25.0" below.
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, pct, std::chars_format::fixed);
    QString text = QString::fromLatin1(buffer, result.ptr - buffer);
    if (!text.contains(QLatin1Char('.')))
        text += QStringLiteral(".0");
    return text;
}

void ProfileProgress::writeTo(QMap<QString, QString>& profile) const {
    profile.insert(QStringLiteral("prc"), prc());
    profile.insert(QStringLiteral("seq"), seq());
    profile.insert(QStringLiteral("cmp"), cmp());
    profile.insert(QStringLiteral("puzz"), puzz());
    profile.insert(QStringLiteral("boss"), boss());
    profile.insert(QStringLiteral("found"), found());
}

void ProfileProgress::warnOversized(bool pieceWon) const {
    // Exactly 240 entries, as fresh makes for prc and puzz, pass quietly; longer lists are
    // reported but kept whole.
    if (puzz_.size() > kLongestList)
        console::out(QStringLiteral("puzz too big ") + QString::number(puzz_.size()));
    if (prc_.size() > kLongestList)
        console::out(QStringLiteral("prc too big ") + QString::number(prc_.size()));
    if (cmp_.size() > kLongestList)
        console::out(QStringLiteral("cmp too big ") + QString::number(cmp_.size()));
    if (pieceWon && found().size() > kLongestList)
        console::out(QStringLiteral("newFound too big"));
}

} // namespace services
