#pragma once

#include "layout/items/gLabel.h"

namespace play {
class MatchSession;
}

namespace match {

// One tile of the memory board: its face while its session has it turned up (or the
// board is looked at again), else its back.
class bButton : public items::gLabel {
    Q_OBJECT
public:
    bButton(const play::MatchSession& session, int index, const Icon& face, const Icon& back,
            QWidget* parent);

    int index() const { return index_; }
    QString value() const;
    bool faceUp() const;
    // Shows what the session says the tile shows now.
    void redraw();

private:
    const play::MatchSession& session_;
    int index_;
    Icon face_;
    Icon back_;
};

} // namespace match
