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
        long long totalScore = 0; // this game included
        QString cmp;              // the profile's medal list
        QString bossType;         // LVL_TYPE of the boss ("elem3"); empty for level games
    };

    // The new ids in the order they are checked: 9, 10, 13, 12, 11, then 14, 16, 15 after
    // the binary puzzle and the match game, then the boss's own id.
    static QStringList earned(const Input& in);

    // The profile column a reward unlocks ("hints", "multi", "clocks"), or empty.
    static QString unlockFor(const QString& id);

    static constexpr int levelCount = 80;
};

} // namespace level
