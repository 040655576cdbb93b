/*
 * Turns the player's progress into an ordered list of map markers. Modes 1 and 2 list every level
 * and boss; modes 0 and 3 walk the rows until a level or boss blocks the way; another mode gives
 * an empty list.
 */
#include "layout/games/level/MapOpening.h"

namespace level {

namespace {

int entry(const std::vector<int>& list, int index) {
    // Out of range reads as 0, which plan() takes as no pieces found or a boss not beaten.
    return index >= 0 && index < static_cast<int>(list.size()) ? list[index] : 0;
}

bool opensNext(const QString& medal) {
    return medal == QLatin1String("gold") || medal == QLatin1String("silver");
}

MapOpening::Step levelStep(int row, const QString& medal) {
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
                                               const QStringList& cmp,
                                               const std::vector<int>& found,
                                               const std::vector<int>& boss, int mode) {
    std::vector<Step> steps;
    const int rows = static_cast<int>(numbers.size());

    if (mode == 1 || mode == 2) {
        // Design modes: the whole campaign, so every marker can be checked or moved.
        for (int i = 0; i < rows; ++i) {
            steps.push_back(levelStep(i, QStringLiteral("gold")));
            // The numbers count from 0: 9 becomes 10, so boss 10 follows the tenth level.
            if ((numbers[i] + 1) % 10 == 0)
                steps.push_back(bossStep(i, numbers[i] + 1));
        }
        return steps;
    }
    if (mode != 0 && mode != 3)
        return steps;

    for (int i = 0; i < rows && i < cmp.size(); ++i) {
        const QString medal = cmp[i].trimmed();
        // Added before the medal is judged, so the level that stops the walk still gets its
        // marker.
        steps.push_back(levelStep(i, medal));
        const int n = numbers[i] + 1;
        if (n % 10 == 0 && opensNext(medal)) {
            const int world = n / 10;
            const int f = entry(found, world - 1);
            // In mode 0, 23 pieces give the hint and 24 the boss; mode 3 waives the count.
            if (f >= piecesForBoss || mode == 3) {
                steps.push_back(bossStep(i, n));
            } else {
                Step hint;
                hint.kind = Kind::PiecesHint;
                hint.row = i;
                hint.found = f;
                steps.push_back(hint);
            }
            // Only the boss entry opens the next world, whichever marker was just added.
            if (entry(boss, world - 1) != 1)
                break;
        }
        if (!opensNext(medal))
            break;
    }
    return steps;
}

} // namespace level
