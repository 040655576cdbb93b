#include "rules/freeplay/Best.h"

#include <algorithm>

namespace freeplay {

Best Best::after(bool win, long long playedSeconds, int points) const {
    Best next = *this;
    ++next.played;
    if (!win)
        return next;
    ++next.won;
    next.seconds = seconds ? std::min(*seconds, playedSeconds) : playedSeconds;
    next.score = score ? std::max(*score, points) : points;
    return next;
}

Best::Beaten Best::beaten(const Best& before, const Best& after) {
    // A first win beats nothing yet it is a best all the same.
    Beaten b;
    b.time = after.seconds && (!before.seconds || *after.seconds < *before.seconds);
    b.score = after.score && (!before.score || *after.score > *before.score);
    return b;
}

} // namespace freeplay
