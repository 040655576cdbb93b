/*
 * Works out which markers the map shows, as steps in row order, and which of them to offer next.
 * The plan follows the rows until a level without silver or gold, or an unbeaten boss, closes the
 * way. The choice of the next step reads that plan, so both calls need the same progress.
 */
#include "rules/level/MapOpening.h"

namespace level {

namespace {

using profile::Medal;

bool opensNext(Medal medal) {
    return medal == Medal::Gold || medal == Medal::Silver;
}

MapOpening::Step levelStep(int row, Medal medal) {
    MapOpening::Step s;
    s.kind = MapOpening::Kind::Level;
    s.row = row;
    s.medal = medal;
    return s;
}

MapOpening::Step bossStep(int row, int bossId) {
    MapOpening::Step s;
    s.kind = MapOpening::Kind::Boss;
    s.row = row;
    s.bossId = bossId;
    return s;
}

} // namespace

std::vector<MapOpening::Step> MapOpening::plan(const std::vector<int>& numbers,
                                               const profile::Progress& progress, play::Mode mode) {
    std::vector<Step> steps;
    const int rows = static_cast<int>(numbers.size());

    if (play::designing(mode)) {
        // Design modes: the whole campaign, so every marker can be checked or moved.
        for (int i = 0; i < rows; ++i) {
            // Gold is a fixed value here; the player's own medals are not read.
            steps.push_back(levelStep(i, Medal::Gold));
            if ((numbers[i] + 1) % profile::Progress::kLevelsPerWorld == 0)
                steps.push_back(bossStep(i, numbers[i] + 1));
        }
        return steps;
    }

    // Medals are looked up by row but worlds by level number, so the numbers must come in
    // ascending order without gaps. Empty progress gives an empty plan.
    for (int i = 0; i < rows && i < profile::Progress::kLevels && !progress.empty(); ++i) {
        const Medal medal = progress.medal(i);
        // Added before the medal is judged, so the level that stops the walk is still on the map.
        steps.push_back(levelStep(i, medal));
        const int n = numbers[i] + 1;
        if (n % profile::Progress::kLevelsPerWorld == 0 && opensNext(medal)) {
            const int world = n / profile::Progress::kLevelsPerWorld;
            const int found = progress.piecesFound(world);
            // Test mode waives the pieces, but an unbeaten boss still ends the walk below.
            if (found >= profile::Progress::kPiecesForBoss || mode == play::Mode::Test) {
                steps.push_back(bossStep(i, n));
            } else {
                Step hint;
                hint.kind = Kind::PiecesHint;
                hint.row = i;
                hint.found = found;
                steps.push_back(hint);
            }
            if (!progress.bossBeaten(world))
                break;
        }
        if (!opensNext(medal))
            break;
    }
    return steps;
}

// Returns an index into the plan, not a map row. An unbeaten boss goes first, then the furthest
// level if it lacks silver and gold, then the first level short of gold. The result is -1 when
// none of these is found, as with an empty plan.
int MapOpening::nextPlayable(const std::vector<Step>& plan, const profile::Progress& progress) {
    int furthest = -1;
    for (int i = 0; i < static_cast<int>(plan.size()); ++i) {
        const Step& s = plan[static_cast<size_t>(i)];
        if (s.kind == Kind::Boss &&
            !progress.bossBeaten(s.bossId / profile::Progress::kLevelsPerWorld))
            return i;
        if (s.kind == Kind::Level)
            furthest = i;
    }
    if (furthest >= 0 && !opensNext(plan[static_cast<size_t>(furthest)].medal))
        return furthest;
    for (int i = 0; i < static_cast<int>(plan.size()); ++i) {
        const Step& s = plan[static_cast<size_t>(i)];
        if (s.kind == Kind::Level && s.medal != Medal::Gold)
            return i;
    }
    return -1;
}

} // namespace level
