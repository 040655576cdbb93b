#pragma once

#include "rules/play/BonusTimetable.h"
#include "rules/play/HintTokens.h"
#include "rules/play/MoveHistory.h"
#include "rules/play/PlaySession.h"
#include "rules/play/TileBoard.h"
#include "rules/play/TileBonus.h"

#include <memory>
#include <vector>

namespace play {

// The profile's switches and the level's hardness a tile game plays with.
struct TileSwitches {
    bool hints = false;   // hint slots and hint bonuses
    bool clocks = false;  // time bonuses (timed play only)
    bool multi = false;   // multi bonuses
    bool disturb = false; // disturbances on hard levels
};

// A session of the binary puzzle or the pipes game: bonuses that come and go on the
// tiles, the three hint tokens and the disturbances of hard levels, over a board that
// knows the game's own moves.
class TileSession : public PlaySession {
public:
    TileSession(const SessionSetup& setup, const TileSwitches& switches,
                std::unique_ptr<TileBoard> board, std::mt19937 generator);
    ~TileSession() override;

    // A release on a cell: a bonus there is collected instead of the move.
    void release(int cell, Qt::MouseButton button);
    // The player's board against the stored solution; a solved board (or, in test
    // mode, any board) ends the game.
    void checkWin();
    void addHint();
    // Reveals one cell the hint rule picks, for one token.
    void useHint();
    // Takes back the player's latest move on the board, or makes it again. Points stay
    // as they are: a bonus collected is not a move.
    void undo();
    void redo();
    bool canUndo() const { return moves_.canUndo(); }
    bool canRedo() const { return moves_.canRedo(); }
    // One disturbance of a hard level.
    void disturb();
    // What a firing of the event's schedule does.
    void fire(Event e);
    // Puts a bonus on a cell and (re)starts its expiry, unless the cell carries another.
    void placeBonus(int cell, Bonus b);

    const TileBoard& board() const { return *board_; }
    const TileSwitches& switches() const { return switches_; }
    int hintTokens() const { return tokens_.count(); }
    Bonus bonus(int cell) const;
    bool expiryRunning(int cell) const;
    Mark mark(int cell) const;
    // False once the game ended from the board: no later check can succeed.
    bool boardActive() const { return boardActive_; }
    bool scheduleRunning(Event e) const;
    int scheduleInterval(Event e) const; // milliseconds; 0 when there is none

    static constexpr int expiryTicks = 3; // how long a bonus stays on a tile

protected:
    void boardShown() override;
    void started() override;
    void stopped() override;
    void showOutcome() override;

private:
    class Schedule;
    struct Tile;
    struct Move {
        int cell;
        int before;
        int after;
    };

    Tile& tile(int cell) { return *tiles_[static_cast<size_t>(cell)]; }
    const Tile* tileAt(int cell) const;
    void collectFrom(int cell);
    void collect(Bonus b);
    void setMark(int cell, Mark m);
    int pick(const std::vector<int>& from);
    void putBack(int cell, int value);
    // The game changed the cell itself: the player's moves there are history.
    void overtaken(int cell);

    const TileSwitches switches_;
    std::unique_ptr<TileBoard> board_;
    std::vector<std::unique_ptr<Tile>> tiles_;
    std::vector<std::unique_ptr<Schedule>> schedules_;
    HintTokens tokens_;
    MoveHistory<Move> moves_;
    bool boardActive_ = true;
};

} // namespace play
