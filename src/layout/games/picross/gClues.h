#pragma once

#include "layout/games/picross/CrossGeometry.h"
#include "rules/picross/Clues.h"

#include <QColor>
#include <QFont>
#include <QWidget>

#include <vector>

namespace picross {

// The numbers of a picture cross, on plates left of the rows and above the columns,
// with a dark bed under the cells. A line whose filled cells already match its
// numbers shows them faded; a line the board can no longer meet shows them red and
// struck through, so a mistake differs by more than its colour. It takes no clicks.
class gClues : public QWidget {
    Q_OBJECT
public:
    enum class State { Open, Done, Broken };

    gClues(QWidget* board, const Clues& clues, const CrossGeometry& geometry, QFont font,
           QColor ink, QColor broken);

    // One state per line: the rows, then the columns.
    void setStates(std::vector<State> states);
    State state(int line) const { return states_[static_cast<std::size_t>(line)]; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintLine(QPainter& painter, int line);

    Clues clues_;
    CrossGeometry geometry_;
    QFont font_;
    QColor ink_;
    QColor broken_;
    std::vector<State> states_;
};

} // namespace picross
