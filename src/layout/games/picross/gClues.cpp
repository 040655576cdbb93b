#include "layout/games/picross/gClues.h"

#include <QPainter>

namespace picross {

// All lines start Open, so state() can be read before the first setStates().
gClues::gClues(QWidget* board, const Clues& clues, const CrossGeometry& geometry, QFont font,
               QColor ink, QColor broken)
    : QWidget(board), clues_(clues), geometry_(geometry), font_(std::move(font)), ink_(ink),
      broken_(broken), states_(static_cast<std::size_t>(2 * clues.size), State::Open) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(QRect(QPoint(0, 0), geometry_.panel()));
    // The digits take three quarters of their box: a clue of 31 gives 23 pixels, and the smallest
    // clue of 14 gives 10.
    font_.setPixelSize(std::max(10, geometry_.clue * 3 / 4));
}

// The list needs 2 * size entries, because painting reads a state for every line. An unchanged
// list causes no repaint.
void gClues::setStates(std::vector<State> states) {
    if (states == states_)
        return;
    states_ = std::move(states);
    update();
}

void gClues::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPoint o = geometry_.origin();
    const int side = geometry_.gridSide();
    // Parchment plates under the numbers, and a dark bed whose seams part the cells.
    const QColor plate(240, 226, 190, 235);
    painter.setPen(QPen(QColor(90, 60, 20), 1.5));
    painter.setBrush(plate);
    painter.drawRoundedRect(QRectF(1, o.y() + 0.5, o.x() - 3, side - 1), 6, 6);
    painter.drawRoundedRect(QRectF(o.x() + 0.5, 1, side - 1, o.y() - 3), 6, 6);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(20, 14, 10, 230));
    // The cells are drawn over this bed one pixel short of their step, so it shows as a 1 pixel
    // seam, and as 3 pixels after every fifth cell.
    painter.drawRect(QRect(o, QSize(side, side)).adjusted(-2, -2, 1, 1));
    // Every other line a shade darker, so a number is followed to its line.
    painter.setBrush(QColor(150, 110, 50, 45));
    for (int i = 1; i < geometry_.size; i += 2) {
        painter.drawRect(QRect(3, o.y() + geometry_.offset(i), o.x() - 7, geometry_.cell - 1));
        painter.drawRect(QRect(o.x() + geometry_.offset(i), 3, geometry_.cell - 1, o.y() - 7));
    }
    painter.setFont(font_);
    for (int line = 0; line < 2 * geometry_.size; ++line)
        paintLine(painter, line);
}

void gClues::paintLine(QPainter& painter, int line) {
    const int n = geometry_.size;
    const bool row = line < n;
    const int i = row ? line : line - n;
    const Clue& clue = clues_.line(line);
    const State s = state(line);
    QColor colour = s == State::Broken ? broken_ : ink_;
    if (s == State::Done)
        colour.setAlpha(110);
    painter.setPen(colour);
    const QPoint o = geometry_.origin();
    // A line without filled cells still takes one box, for its 0.
    const int count = std::max<int>(1, static_cast<int>(clue.size()));
    const int c = geometry_.clue;
    QRect first, last;
    for (int k = 0; k < count; ++k) {
        // The numbers stand against the grid: the last one next to the first cell.
        const int back = count - k;
        // With the grid at x = 99 and a clue of 31, two numbers start at 34 and 65; the last box
        // ends 3 pixels before the grid.
        const QRect box =
            row ? QRect(o.x() - back * c - 3, o.y() + geometry_.offset(i), c, geometry_.cell - 1)
                : QRect(o.x() + geometry_.offset(i), o.y() - back * c - 3, geometry_.cell - 1, c);
        const QString text =
            clue.empty() ? QStringLiteral("0") : QString::number(clue[static_cast<std::size_t>(k)]);
        painter.drawText(box, Qt::AlignCenter, text);
        if (k == 0)
            first = box;
        last = box;
    }
    if (s != State::Broken)
        return;
    painter.setPen(QPen(broken_, 2, Qt::SolidLine, Qt::RoundCap));
    // The stroke runs through all of the line's numbers, from the first box to the last.
    const QRect span = first.united(last);
    if (row)
        painter.drawLine(span.left() + 2, span.center().y(), span.right() - 2, span.center().y());
    else
        painter.drawLine(span.center().x(), span.top() + 2, span.center().x(), span.bottom() - 2);
}

} // namespace picross
