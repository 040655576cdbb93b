/*
 * Works out which achievement ids a finished game adds, and which profile column an id unlocks. In
 * earned() the numbered rules go through one lambda that drops ids already held, while a boss's
 * own id is appended past that filter.
 */
#include "layout/games/level/AchievementRules.h"

namespace level {

namespace {

// Non-overlapping occurrences, like QString::count; the medal names cannot overlap anyway.
int occurrences(const QString& text, const QString& word) {
    return static_cast<int>(text.count(word));
}

} // namespace

QStringList AchievementRules::earned(const Input& in) {
    QStringList out;
    auto check = [&](const QString& id, bool condition) {
        if (condition && !in.has.contains(id))
            out << id;
    };

    const int gold = occurrences(in.cmp, QStringLiteral("gold"));
    const int silver = occurrences(in.cmp, QStringLiteral("silver"));
    // The limits are strict: a total score of 99999 earns nothing here, 100000 does.
    check(QStringLiteral("9"), in.totalScore > 99999);
    check(QStringLiteral("10"), in.totalTime > 35999);
    // This and the next rule can hold together: 80 gold medals and no silver give 80 in both sums,
    // so one game can earn 13 and 12.
    check(QStringLiteral("13"), gold == levelCount);
    check(QStringLiteral("12"), gold + silver == levelCount);
    // An empty list contains no "none" either, so without the first test a profile with no medals
    // at all would earn this.
    check(QStringLiteral("11"), !in.cmp.isEmpty() && !in.cmp.contains(QLatin1String("none")));

    if (in.gameNumber == 1 || in.gameNumber == 3) {
        check(QStringLiteral("14"), in.totalScore > 2499);
        check(QStringLiteral("16"), in.totalScore > 99999);
        check(QStringLiteral("15"), in.totalScore > 54999);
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
