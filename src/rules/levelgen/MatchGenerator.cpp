#include "rules/levelgen/MatchGenerator.h"

#include <numeric>
#include <stdexcept>

namespace levelgen {

std::vector<int> MatchGenerator::layout(int size, Random& random) {
    const int cards = size * size;
    if (cards % 2 != 0 || cards < 2 * pictureCount) {
        throw std::invalid_argument("no fair match layout on a board of " + std::to_string(size));
    }
    const int pairs = cards / 2;
    std::vector<int> ids(pictureCount);
    std::iota(ids.begin(), ids.end(), 0);
    random.shuffle(ids);
    std::vector<int> layout;
    for (int k = 0; k < pictureCount; ++k) {
        // The first ids in the shuffled order take the pairs that do not share out evenly.
        const int pairsOfId = pairs / pictureCount + (k < pairs % pictureCount ? 1 : 0);
        layout.insert(layout.end(), 2 * pairsOfId, 2 * ids[k]);
    }
    random.shuffle(layout);
    return layout;
}

} // namespace levelgen
