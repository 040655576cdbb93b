#pragma once

#include "rules/pipes/Grid.h"
#include "rules/play/Mode.h"
#include "rules/play/TileBoard.h"

#include <vector>

namespace pipes {

// The pipes game as its session plays it: every tile starts one to three quarter turns
// away from its place in the solution; the left button turns it clockwise, the right
// one back. In the design modes the right button changes a tile's shape instead.
class PipesBoard : public play::GridTileBoard<Grid> {
public:
    // solution: the level's stored board; solutionText: the same as the level lists it.
    PipesBoard(Grid solution, const QString& solutionText, play::Mode mode);

    void deal(std::mt19937& random) override;
    bool takes(Qt::MouseButton button) const override;
    void move(int cell, Qt::MouseButton button) override;
    std::vector<int> hintCandidates() const override;
    std::vector<int> disturbCandidates() const override;
    void disturb(int cell, std::mt19937& random) override;

private:
    void turnAway(int cell, std::mt19937& random);

    bool playing_;
};

} // namespace pipes
