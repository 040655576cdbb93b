#pragma once

#include "layout/games/level/bTile.h"
#include "layout/games/level/gGame.h"
#include "rules/play/HintTokens.h"
#include "rules/play/TileSession.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace items {
class gDialog;
}

namespace level {

class gLevel;

// The screen of the two tile games (binary puzzle and pipes): the board of tiles, the
// three hint slots and the SAVE button of the design mode, over a tile session.
class gBoardGame : public gGame {
    Q_OBJECT
public:
    ~gBoardGame() override;

    void checkWin() override;

    const play::TileSession& tileSession() const { return *tiles_; }
    play::TileSession& tileSession() { return *tiles_; }
    const gLevel& level() const { return *level_; }
    int hintTokens() const { return tiles_->hintTokens(); }
    items::gLabel* hintSlot(int slot) const { return slots_[slot - 1]; } // slot 1..3
    items::gLabel* saveButton() const { return save_; }
    const std::vector<bTile*>& tiles() const { return tileWidgets_; }
    bTile* tile(int cell) const { return tileWidgets_[static_cast<size_t>(cell)]; }

protected:
    gBoardGame(services::AppService& service, std::shared_ptr<gLevel> level, GameSetup setup);

    // The session over the game's board, with the player's switches.
    play::TileSession& startSession(std::unique_ptr<play::TileBoard> board);
    // The board panel, a transparent widget named "board", filled with one tile per cell.
    using TileMaker = std::function<bTile*(int cell, QWidget* panel)>;
    QWidget* buildBoard(const TileMaker& make);

    using Icon = std::optional<QPixmap>;
    // Scales the named tile pictures and the four bonus pictures by factor.
    void scalePictures(const QStringList& names, const std::function<Icon(const QString&)>& load,
                       double factor);
    // Mistakes are shown only in play, for a player who has them on.
    bool showsMistakes() const;
    // What a screen reader says the cell shows ("empty", "1"...).
    virtual QString cellContent(int) const { return {}; }
    // The design mode's SAVE: stores the board; throws when the store fails.
    virtual void saveDesign() = 0;

    void showResult(gEnd& end, const InfoColumn& info) override;
    bool handlePress(const gui::MouseEvent& e) override;
    void handleRelease(const gui::MouseEvent& e) override;
    void finishedLooks() override;
    void pressCell(int cell, Qt::MouseButton button) override { tiles_->release(cell, button); }
    void undo() override { tiles_->undo(); }
    void redo() override { tiles_->redo(); }
    void hintsChanged(int tokens) override;
    void cellChanged(int cell) override;

    TilePictures pictures;

private:
    void save();
    bTile* tileOf(QWidget* source) const;
    void nameTile(int cell);

    const std::shared_ptr<gLevel> level_;
    play::TileSession* tiles_ = nullptr;
    std::vector<bTile*> tileWidgets_;
    std::array<items::gLabel*, play::HintTokens::max> slots_{};
    items::gLabel* save_ = nullptr;
    items::gDialog* saved_ = nullptr;
};

} // namespace level
