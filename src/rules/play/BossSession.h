#pragma once

#include "rules/boss/Grid.h"
#include "rules/play/MoveHistory.h"
#include "rules/play/PlaySession.h"

#include <optional>

namespace play {

// A session of a boss: the world's picture as a sliding puzzle. Every press on a piece
// costs points, also when the piece cannot move; the score starts high. A beaten boss
// is shown solved, and its pieces still slide, for nothing.
class BossSession : public PlaySession {
public:
    BossSession(const SessionSetup& setup, std::mt19937 generator);
    // A session of a given board (free play's).
    BossSession(const SessionSetup& setup, std::mt19937 generator, boss::Grid grid);

    // A press on array cell c.
    void press(boss::Grid::Cell c);
    // Slides the latest slid piece back, or the latest one taken back on again: a slide
    // like any other, at a press's cost.
    void undo();
    void redo();
    bool canUndo() const { return slides_.canUndo(); }
    bool canRedo() const { return slides_.canRedo(); }

    const boss::Grid& grid() const { return grid_; }
    // Where the piece slid last now stands (a second slide there takes it back).
    std::optional<boss::Grid::Cell> lastSlid() const { return lastSlid_; }
    int cellIndex(boss::Grid::Cell c) const { return c.first * grid_.size() + c.second; }

    // The boss's own setup: its start score and the cost of a press.
    static constexpr int startScore = 10000;
    static constexpr int pressCost = 10;

protected:
    void showOutcome() override;

private:
    struct Slide {
        boss::Grid::Cell from; // where the piece stood
        boss::Grid::Cell to;   // the gap it slid into
    };
    bool takesPresses() const { return takesMoves() || phase() == Phase::Review; }
    // A press that charges its cost; true when the piece slid.
    bool slide(boss::Grid::Cell c);

    boss::Grid grid_;
    MoveHistory<Slide> slides_;
    std::optional<boss::Grid::Cell> lastSlid_;
};

} // namespace play
