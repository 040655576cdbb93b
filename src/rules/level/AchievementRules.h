#pragma once

#include <QString>
#include <QStringList>

namespace level {

// The achievements a finished game earns, without touching the database or a screen.
class AchievementRules {
public:
    struct Input {
        QStringList has;          // achievement ids the profile already holds
        int gameNumber = 0;       // 1, 2, 3, or -1 for a boss game
        long long totalTime = 0;  // seconds, this game included
        long long totalScore = 0; // what the player's total is after this game
        QString cmp;              // the profile's medal list, this game's medal included
        QString bossType;         // LVL_TYPE of the boss ("elem3"); empty for level games
    };

    // The new ids in the order they are checked: 9, 10, 13, 12, 11, then 14, 16, 15 after
    // the binary puzzle and the match game, then the boss's own id.
    static QStringList earned(const Input& in);

    // The profile column a reward unlocks ("hints", "multi", "clocks"), or empty.
    static QString unlockFor(const QString& id);

    static constexpr int levelCount = 80;
    // Each achievement is earned once its total goes beyond its threshold.
    static constexpr long long hundredThousandPoints = 99999; // 9, and 16 (the multi bonus)
    static constexpr long long tenHoursOfPlay = 35999;        // 10, in seconds
    static constexpr long long hintsScore = 2499;             // 14 (hints)
    static constexpr long long clocksScore = 54999;           // 15 (the clock bonus)
};

} // namespace level
