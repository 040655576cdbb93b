#include "rules/level/LevelResult.h"

#include "rules/board/Whole.h"
#include "rules/level/AchievementRules.h"

#include <algorithm>

namespace level {

namespace {

QStringList achievementsOf(const StoredPlayer& stored, const PlayedGame& game,
                           const LevelResult& r) {
    AchievementRules::Input in;
    in.has = stored.achievements;
    in.gameNumber = game.gameNumber;
    in.totalTime = r.totalTime;
    in.totalScore = r.totalScore;
    // The check sees this game's medal, so the game that completes the medals earns them.
    in.cmp = r.progress.cmp();
    in.bossType = game.bossType;
    return AchievementRules::earned(in);
}

} // namespace

LevelResult LevelResult::of(const StoredPlayer& stored, const PlayedGame& game,
                            std::mt19937& random) {
    LevelResult r;
    r.won = game.won;
    // The sessions count on a clock that never goes back; should one still hand in less
    // than nothing, the game counts as no time rather than taking time away.
    r.seconds = std::clamp(game.seconds, 0LL, board::kLargestTotal);
    r.progress = stored.progress;
    // Totals stop at the most the store keeps: a win never makes a total that the
    // store's reader would then refuse.
    r.totalTime = std::min(stored.totalTime + r.seconds, board::kLargestTotal);
    // A lost game keeps only its play time; its score is shown, never stored.
    r.totalScore = stored.totalScore;
    if (game.won) {
        r.bonus =
            game.boss()
                ? bossBonus
                : winBonusLeast + std::uniform_int_distribution<int>(0, winBonusRange - 1)(random);
        r.totalScore = std::min(r.totalScore + game.score + r.bonus, board::kLargestTotal);
    }
    r.score = game.score + r.bonus;

    if (game.boss()) {
        if (game.won)
            r.progress.recordBossWin(game.bossId / profile::Progress::kLevelsPerWorld);
        // Every fight with a boss is checked, won or lost.
        r.achievements = achievementsOf(stored, game, r);
        return r;
    }
    if (!game.won)
        return r;
    r.gift = r.progress.recordWin(game.levelNumber, game.gameNumber, game.gifts);
    r.medal = r.progress.earnedMedal(game.levelNumber);
    r.achievements = achievementsOf(stored, game, r);
    r.warnings = r.progress.oversized(r.gift.piece);
    return r;
}

} // namespace level
