#pragma once

#include <QColor>
#include <QPoint>

namespace items {

class gLabel;
class gPanel;

// The player's total score and total time, each a dark red caption over its value,
// as the menu and game screens show them. The screen says where and in what size
// and colour; the labels go in score caption, score, time caption, time, in that
// stacking order.
class TotalsColumn {
public:
    struct Look {
        QPoint score;  // top left of the score caption, before the layout origin
        QPoint time;   // top left of the time caption, before the layout origin
        int valueDrop; // from the top of a caption to the top of its value
        int fontSize;
        QColor valueColour;
    };
    // The two labels that show the values.
    struct Values {
        gLabel* score;
        gLabel* time;
    };

    static constexpr int width = 150;
    static constexpr int height = 20;

    // Under the player's name on the left-hand panel of the level screen, the puzzle
    // bag and the games.
    static Look leftPanel(const QColor& valueColour);

    static Values add(gPanel& panel, const Look& look);
};

} // namespace items
