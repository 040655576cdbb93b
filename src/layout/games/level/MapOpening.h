#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace level {

// Which markers the level map shows, in the order they are added to it, worked out from
// the player's progress alone so the rules can be checked without a screen.
class MapOpening {
public:
    enum class Kind { Level, Boss, PiecesHint };

    struct Step {
        Kind kind = Kind::Level;
        int row = 0;    // index into the level rows (Level, and the row a boss follows)
        QString medal;  // Level: the medal the marker shows
        int bossId = 0; // Boss: 10, 20, ... 80
        int found = 0;  // PiecesHint: pieces found in the world
    };

    // numbers: NBR of every level row in map order; cmp, found and boss: the profile's
    // lists. An entry missing from a short list counts as "none" / 0.
    static std::vector<Step> plan(const std::vector<int>& numbers, const QStringList& cmp,
                                  const std::vector<int>& found, const std::vector<int>& boss,
                                  int mode);

    // Pieces a world needs before its boss can be fought.
    static constexpr int piecesForBoss = 24;
};

} // namespace level
