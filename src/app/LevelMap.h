#pragma once

#include <vector>

namespace services {
class DaoService;
}

namespace app {

// The levels as the map places them: a marker per level, in map order.
struct LevelMarker {
    int id = 0;     // LVL_ID: what the marker's action opens
    int number = 0; // NBR: the level's place in the progress lists
    int x = 0;      // the marker's centre, before the layout origin
    int y = 0;
    bool operator==(const LevelMarker&) const = default;
};

class LevelMap {
public:
    static std::vector<LevelMarker> markers(services::DaoService& dao);
    // The numbers of `markers`, as the map's rules take them.
    static std::vector<int> numbers(const std::vector<LevelMarker>& markers);
};

} // namespace app
