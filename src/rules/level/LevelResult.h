#pragma once

#include "rules/profile/Progress.h"

#include <QString>
#include <QStringList>

#include <random>

namespace level {

// What the store holds of the player before a result is added.
struct StoredPlayer {
    profile::Progress progress;
    long long totalScore = 0;
    long long totalTime = 0;  // seconds
    QStringList achievements; // ids already earned
};

// One finished game, as its session ended it.
struct PlayedGame {
    int gameNumber = 1;  // 1 binary puzzle, 2 pipes, 3 match game; -1 a boss
    int levelNumber = 0; // NBR of the level (level games)
    QString gifts;       // the level's GIFT list (level games)
    int bossId = 0;      // LVL_ID of the boss: 10 .. 80 (boss games)
    QString bossType;    // LVL_TYPE of the boss: "elem1" .. "elem8" (boss games)
    bool won = false;
    int score = 0;         // the session's score
    long long seconds = 0; // play time
    bool boss() const { return gameNumber < 0; }
};

// Everything a finished game changes, worked out before anything is stored or shown.
struct LevelResult {
    bool won = false;
    int bonus = 0; // a won level game's random bonus, a beaten boss's 1000
    int score = 0; // the game's score with its bonus: what the result shows
    long long seconds = 0;
    long long totalScore = 0; // the player's totals with this game, as they are stored
    long long totalTime = 0;
    profile::Medal medal = profile::Medal::None; // of the level, after a won level game
    profile::Gift gift;
    profile::Progress progress; // the lists after the game
    QStringList achievements;   // earned by this game, in the order they are checked
    QStringList warnings;       // console lines about oversized lists

    static constexpr int bossBonus = 1000;
    static constexpr int winBonusLeast = 400;
    static constexpr int winBonusRange = 200; // the bonus is 400 .. 599

    // A won level game's bonus is drawn from `random`.
    static LevelResult of(const StoredPlayer& stored, const PlayedGame& game, std::mt19937& random);
};

} // namespace level
