/*
 * Keeps the player's marks and judges them in two ways: cell by cell against the hidden picture,
 * and line by line against the clues. The clues are derived once from that picture, so both views
 * share one source. Line checks first translate the marks into the solver's cells.
 */
#include "rules/picross/PicrossBoard.h"

#include <QStringList>

namespace picross {

// The members are built from picture_, not from the parameter, which has been moved from by then.
PicrossBoard::PicrossBoard(Picture picture)
    : picture_(std::move(picture)), clues_(picture_.clues()),
      cells_(static_cast<std::size_t>(picture_.size * picture_.size), Open) {}

bool PicrossBoard::takes(Qt::MouseButton button) const {
    return button == Qt::LeftButton || button == Qt::RightButton;
}

void PicrossBoard::move(int cell, Qt::MouseButton button) {
    // The other button's mark is replaced directly: a right click on a Filled cell makes it
    // Crossed, not Open.
    const int mark = button == Qt::RightButton ? Crossed : Filled;
    setValue(cell, value(cell) == mark ? Open : mark);
}

bool PicrossBoard::solved() const {
    for (int cell = 0; cell < cellCount(); ++cell)
        if ((value(cell) == Filled) != picture_.filled(cell))
            return false;
    return true;
}

bool PicrossBoard::right(int cell) const {
    return (value(cell) == Filled) == picture_.filled(cell);
}

std::vector<int> PicrossBoard::hintCandidates() const {
    std::vector<int> wrong, open;
    for (int cell = 0; cell < cellCount(); ++cell) {
        if (value(cell) == Open)
            open.push_back(cell);
        else if (value(cell) != solutionValue(cell))
            wrong.push_back(cell);
    }
    // A mistake stops every line it crosses: it goes first.
    return wrong.empty() ? open : wrong;
}

QString PicrossBoard::toCsv() const {
    QStringList values;
    for (const int v : cells_)
        values << QString::number(v);
    return values.join(QLatin1Char(','));
}

LineCells PicrossBoard::lineCells(int line) const {
    LineCells cells;
    for (int i = 0; i < size(); ++i) {
        const int v = value(Clues::cellOf(size(), line, i));
        cells.push_back(v == Filled ? Cell::Filled : v == Crossed ? Cell::Empty : Cell::Unknown);
    }
    return cells;
}

// Looks at this line alone, so a wrong mark can pass: with clue 1, a single filled cell fits
// anywhere.
bool PicrossBoard::broken(int line) const {
    return !Line::fits(clues_.line(line), lineCells(line));
}

// A blank line has an empty clue, so it is done before any move.
bool PicrossBoard::done(int line) const {
    return Line::clueOf(lineCells(line)) == clues_.line(line);
}

} // namespace picross
