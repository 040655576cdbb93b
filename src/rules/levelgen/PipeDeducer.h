#pragma once

#include "rules/levelgen/PipeBoard.h"

#include <vector>

namespace levelgen {

// Solves a pipes board the way a careful player does, never guessing, and always with
// the simplest reasoning that still gets on: each tile from its neighbours (a turn is
// ruled out when it would leak into the edge or against a settled neighbour); then
// chains (a tile not settled yet whose every remaining turn agrees on a side tells its
// neighbour about that side, so knowledge runs on along chains of open tiles); and only
// when both are stuck, the whole network (a turn is ruled out when it would close off a
// network short of the whole board, or, on a board whose ends allow no loop, close one).
class PipeDeducer {
public:
    enum class Reasoning { None = 0, Neighbours = 1, Chains = 2, Network = 3 };

    struct Result {
        bool solved = false;
        bool contradiction = false;
        PipeBoard board{0, 0}; // settled tiles as found, the others as given
        int passes = 0;        // rounds of reasoning until it stopped
        std::vector<int> open; // cells still undecided
        Reasoning hardest = Reasoning::None;
    };

    // `board` holds each tile in any turn; deduces with reasoning up to `upTo`.
    static Result deduce(const PipeBoard& board, Reasoning upTo = Reasoning::Network);
};

} // namespace levelgen
