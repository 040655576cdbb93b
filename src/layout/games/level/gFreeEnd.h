#pragma once

#include "layout/games/level/StoreAttempt.h"
#include "layout/items/gPanel.h"
#include "rules/freeplay/Best.h"
#include "rules/freeplay/Puzzle.h"

namespace items {
class gLabel;
}

namespace level {

// The end of a free-play game: it stores the game in the player's records first, then
// shows the time and the score, whether they beat the best, and the ways on: another
// board of the same choice, or back to the free play screen. When the store refuses,
// the card that says so stands instead, with its retry, as at a level's end. Nothing
// of the campaign changes. Placed like the level-end panel, 512 x 700.
class gFreeEnd : public items::gPanel {
    Q_OBJECT
public:
    gFreeEnd(services::AppService& service, const freeplay::Puzzle& puzzle, bool won,
             long long seconds, int score);

    // The record as stored after this game; empty until it is stored.
    const freeplay::Best& best() const { return after_; }
    bool stored() const { return stored_; }
    // The card of a refused save, null once the game is stored.
    gUnsaved* unsavedCard() const { return attempt_.card(); }
    // The ways on, null until the game is stored.
    items::gLabel* anotherButton() const { return another_; }
    items::gLabel* backButton() const { return back_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void showStored(const app::StoredOutcome& outcome);
    void addLine(int y, const QString& captionId, const QString& value, bool newBest,
                 const QString& best);

    const freeplay::Puzzle puzzle_;
    const bool won_;
    const long long seconds_;
    const int score_;
    freeplay::Best before_;
    freeplay::Best after_;
    bool stored_ = false;
    items::gLabel* another_ = nullptr;
    items::gLabel* back_ = nullptr;
    StoreAttempt attempt_;
};

} // namespace level
