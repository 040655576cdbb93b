#pragma once

#include "rules/levelgen/Random.h"

#include <vector>

namespace levelgen {

// Card layouts for the match game: the fifteen even picture ids 0..28, each an even
// number of times and as evenly spread as pairs allow, shuffled.
class MatchGenerator {
public:
    static constexpr int pictureCount = 15;

    // size * size cards; size * size must be even and at least 2 * pictureCount.
    static std::vector<int> layout(int size, Random& random);
};

} // namespace levelgen
