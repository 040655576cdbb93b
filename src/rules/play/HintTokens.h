#pragma once

namespace play {

// The hint tokens of a board game: up to three, shown top to bottom in the slots.
class HintTokens {
public:
    static constexpr int max = 3;

    int count() const { return count_; }

    // Adds a token; the slot (1..3) that became active, or 0 when all are full.
    int add();
    // Spends a token; the slot (1..3) that became empty, or 0 when there was none.
    int use();

private:
    int count_ = 0;
};

} // namespace play
