#pragma once

#include "rules/pipes/Grid.h"
#include "rules/play/Mode.h"
#include "rules/play/TileBoard.h"

#include <vector>

namespace pipes {

// The pipes game as its session plays it: every tile starts one to three quarter turns
// away from its place in the solution, turned afresh on every play unless the board
// comes with its starting turns; the left button turns it clockwise, the right one
// back. In the design modes the right button changes a tile's shape instead.
class PipesBoard : public play::GridTileBoard<Grid> {
public:
    // solution: the level's stored board; solutionText: the same as the level lists it.
    // start: the codes the tiles start with, row by row; empty to turn them at random.
    PipesBoard(Grid solution, const QString& solutionText, play::Mode mode,
               std::vector<int> start = {});

    void deal(std::mt19937& random) override;
    bool takes(Qt::MouseButton button) const override;
    void move(int cell, Qt::MouseButton button) override;
    std::vector<int> hintCandidates() const override;
    std::vector<int> disturbCandidates() const override;
    void disturb(int cell, std::mt19937& random) override;

private:
    void turnAway(int cell, std::mt19937& random);

    bool playing_;
    std::vector<int> start_;
};

} // namespace pipes
