#pragma once

#include "layout/games/level/BonusTimetable.h"
#include "layout/games/level/HintTokens.h"
#include "layout/games/level/bTile.h"
#include "layout/games/level/gGame.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace items {
class gDialog;
}

namespace level {

// The frame of the two tile games (binary puzzle and pipes): bonuses that come and go
// on the tiles, the three hint slots, the disturbance of hard levels and the SAVE
// button of the design mode.
class gBoardGame : public gGame {
    Q_OBJECT
public:
    ~gBoardGame() override;

    // The player's board against the stored solution; a solved board (or, in test
    // mode, any board) ends the game.
    void checkWin() override;
    // False once the game was won (or ended in test mode): no later check can succeed.
    bool boardActive() const { return boardActive_; }

    void addHint();
    void useHint();
    // One disturbance of a hard level.
    void disturb();
    // What a firing of the event's schedule does.
    void fire(Event e);

    int hintTokens() const { return tokens_.count(); }
    items::gLabel* hintSlot(int slot) const { return slots_[slot - 1]; } // slot 1..3
    items::gLabel* saveButton() const { return save_; }
    const std::vector<bTile*>& tiles() const { return tiles_; }
    bTile* tile(int row, int col) const { return tiles_[row * cols_ + col]; }
    bool scheduleRunning(Event e) const;
    int scheduleInterval(Event e) const; // milliseconds; 0 when it does not exist

protected:
    gBoardGame(services::AppService& service, std::shared_ptr<gLevel> level,
               const GameSetup& setup);

    // The board panel: a transparent widget named "board".
    QWidget* makeBoard();
    // Tiles go in row by row; the game lays them out.
    void addTile(bTile* tile);
    void setBoardSize(int rows, int cols);

    using Icon = std::optional<QPixmap>;
    // Scales the named tile pictures and the four bonus pictures by factor.
    void scalePictures(const QStringList& names, const std::function<Icon(const QString&)>& load,
                       double factor);

    // The bonus a tile handed over: its sound and effect.
    void collect(Bonus b);

    // The board as the level stores boards: the player's, and the solution.
    virtual QString boardCsv() const = 0;
    virtual QString solutionCsv() const = 0;
    virtual std::vector<bTile*> hintCandidates() const = 0;
    virtual void reveal(bTile* tile) = 0;
    virtual std::vector<bTile*> disturbCandidates() const = 0;
    virtual void disturbTile(bTile* tile) = 0;
    virtual void tileReleased(bTile* tile, int button) = 0;
    // The design mode's SAVE: stores the board; throws when the store fails.
    virtual void saveDesign() = 0;

    void boardShown() override;
    void started() override;
    void stopped() override;
    void finished() override;
    bool handlePress(const items::MouseEvent& e) override;
    void handleRelease(const items::MouseEvent& e) override;

    TilePictures pictures;

private:
    class Schedule;

    void save();
    bTile* tileOf(QWidget* source) const;
    template <class T> T* pick(const std::vector<T*>& from);

    std::vector<bTile*> tiles_;
    int rows_ = 0;
    int cols_ = 0;
    std::vector<std::unique_ptr<Schedule>> schedules_;
    HintTokens tokens_;
    std::array<items::gLabel*, HintTokens::max> slots_{};
    items::gLabel* save_ = nullptr;
    items::gDialog* saved_ = nullptr;
    bool boardActive_ = true;
};

} // namespace level
