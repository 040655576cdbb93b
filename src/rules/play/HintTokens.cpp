/*
 * Numbers the slots by the count: with two tokens, add returns 3 and use returns 2.
 */
#include "rules/play/HintTokens.h"

namespace play {

int HintTokens::add() {
    if (count_ >= max)
        return 0;
    return ++count_;
}

int HintTokens::use() {
    if (count_ < 1)
        return 0;
    return count_--;
}

} // namespace play
