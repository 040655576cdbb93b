/*
 * Compares the totals and the medal list after a game with fixed thresholds and collects the ids
 * the profile does not hold yet. A boss's id is cut from its type, elem3 giving 3, and is added
 * without that filter. unlockFor maps three of the score ids to the column they open.
 */
#include "rules/level/AchievementRules.h"

#include "rules/profile/Campaign.h"
#include "rules/profile/Counting.h"

namespace level {

QStringList AchievementRules::earned(const Input& in) {
    QStringList out;
    auto check = [&](const QString& id, bool condition) {
        if (condition && !in.has.contains(id))
            out << id;
    };

    const int gold = profile::countOccurrences(in.cmp, QStringLiteral("gold"));
    const int silver = profile::countOccurrences(in.cmp, QStringLiteral("silver"));
    check(QStringLiteral("9"), in.totalScore > hundredThousandPoints);
    check(QStringLiteral("10"), in.totalTime > tenHoursOfPlay);
    check(QStringLiteral("13"), gold == levelCount);
    // Eighty golds meet this as well, with silver at 0, so both ids can come from the same game.
    check(QStringLiteral("12"), gold + silver == levelCount);
    // An empty list contains no "none" either, hence the separate test for it.
    check(QStringLiteral("11"), !in.cmp.isEmpty() && !in.cmp.contains(QLatin1String("none")));

    using profile::Campaign;
    if (in.gameNumber == Campaign::number(freeplay::Game::Binary) ||
        in.gameNumber == Campaign::number(freeplay::Game::Match)) {
        check(QStringLiteral("14"), in.totalScore > hintsScore);
        // Shares its threshold with id 9, so a total of 100000 after one of these two games
        // satisfies both.
        check(QStringLiteral("16"), in.totalScore > hundredThousandPoints);
        check(QStringLiteral("15"), in.totalScore > clocksScore);
    }

    // A boss's own achievement is recorded after every fight with it, won or lost.
    if (in.bossType.startsWith(QLatin1String("elem")))
        out << in.bossType.mid(4).trimmed();
    return out;
}

QString AchievementRules::unlockFor(const QString& id) {
    if (id == QLatin1String("14"))
        return QStringLiteral("hints");
    if (id == QLatin1String("16"))
        return QStringLiteral("multi");
    if (id == QLatin1String("15"))
        return QStringLiteral("clocks");
    return {};
}

} // namespace level
