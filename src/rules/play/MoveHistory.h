#pragma once

#include <algorithm>
#include <optional>
#include <vector>

namespace play {

// The player's own moves of one game, for undo and redo without limit. A new move
// drops what was undone; the game forgets the moves that something else (a hint, a
// disturbance) has overtaken, so undo never takes back what the game itself did.
template <class Move> class MoveHistory {
public:
    void record(const Move& m) {
        done_.push_back(m);
        undone_.clear();
    }
    // The latest move, moved over to the redo side.
    std::optional<Move> takeUndo() { return shift(done_, undone_); }
    // The latest undone move, moved back to the done side.
    std::optional<Move> takeRedo() { return shift(undone_, done_); }
    bool canUndo() const { return !done_.empty(); }
    bool canRedo() const { return !undone_.empty(); }
    // Drops every move, done or undone, that the predicate picks.
    template <class Pred> void forget(Pred picks) {
        for (auto* side : {&done_, &undone_})
            side->erase(std::remove_if(side->begin(), side->end(), picks), side->end());
    }

private:
    static std::optional<Move> shift(std::vector<Move>& from, std::vector<Move>& to) {
        if (from.empty())
            return std::nullopt;
        Move m = from.back();
        from.pop_back();
        to.push_back(m);
        return m;
    }

    std::vector<Move> done_;
    std::vector<Move> undone_;
};

} // namespace play
