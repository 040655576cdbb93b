/*
 * Follows one try at a time through first_ and second_: turnUp fills them and decides pair or
 * miss, closeTry empties them. A miss has to be closed before the next turnUp, which would
 * otherwise forget its tiles.
 */
#include "rules/match/Pairs.h"

namespace match {

Pairs::Pairs(QStringList values)
    : values_(std::move(values)), paired_(values_.size(), false),
      remaining_(static_cast<int>(values_.size())) {}

Pairs::Turn Pairs::turnUp(int index) {
    if (!first_ || second_) {
        // A new try; whatever was still open from the last one stays as it is.
        first_ = index;
        second_.reset();
        missed_ = false;
        return Turn::First;
    }
    second_ = index;
    // The index test keeps a tile from pairing with itself, as its value naturally equals its own.
    if (*first_ != index && values_[*first_] == values_[index]) {
        paired_[*first_] = true;
        paired_[index] = true;
        remaining_ -= 2;
        return Turn::Pair;
    }
    missed_ = true;
    return Turn::Miss;
}

std::optional<std::pair<int, int>> Pairs::closeTry() {
    std::optional<std::pair<int, int>> back;
    if (first_ && second_ && missed_)
        back = std::pair{*first_, *second_};
    first_.reset();
    second_.reset();
    missed_ = false;
    return back;
}

} // namespace match
