#pragma once

#include "rules/binary/Grid.h"
#include "rules/play/Mode.h"
#include "rules/play/TileBoard.h"

#include <vector>

namespace binary {

// The binary puzzle as its session plays it: the given cells keep their values, the
// others cycle through empty, 0 and 1. In the design modes nothing is given and a
// cell is either empty or its solution value, so the designer picks the givens. A hint
// fills an empty cell; once none is left, it puts a wrong one right.
class BinaryBoard : public play::GridTileBoard<Grid> {
public:
    // start: the level's starting board (-1 empty); solutionText: its stored solution.
    BinaryBoard(const std::vector<std::vector<int>>& start, Grid solution,
                const QString& solutionText, play::Mode mode);

    bool takes(Qt::MouseButton) const override { return true; }
    void move(int cell, Qt::MouseButton button) override;
    std::vector<int> hintCandidates() const override;
    std::vector<int> disturbCandidates() const override;
    void disturb(int cell, std::mt19937& random) override;

    bool given(int cell) const { return given_[static_cast<size_t>(cell)]; }

private:
    std::vector<bool> given_;
    bool designing_;
};

} // namespace binary
