#pragma once

#include "layout/items/gPanel.h"
#include "rules/freeplay/Best.h"
#include "rules/freeplay/Puzzle.h"

namespace items {
class gLabel;
}

namespace level {

// The end of a free-play game: it stores the game in the player's records first, then
// shows the time and the score, whether they beat the best, and the ways on: another
// board of the same choice, or back to the free play screen. Nothing of the campaign
// changes. Placed like the level-end panel, 512 x 700.
class gFreeEnd : public items::gPanel {
    Q_OBJECT
public:
    gFreeEnd(services::AppService& service, const freeplay::Puzzle& puzzle, bool won,
             long long seconds, int score);

    // The record as stored after this game (the one before it when the store failed).
    const freeplay::Best& best() const { return after_; }
    bool stored() const { return stored_; }
    items::gLabel* anotherButton() const { return another_; }
    items::gLabel* backButton() const { return back_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void addLine(int y, const QString& captionId, const QString& value, bool newBest,
                 const QString& best);

    freeplay::Best before_;
    freeplay::Best after_;
    bool stored_ = false;
    items::gLabel* another_ = nullptr;
    items::gLabel* back_ = nullptr;
};

} // namespace level
