#include "rules/picross/Solver.h"

#include <deque>

namespace picross {
namespace {

// Rounds over every line from what the round began with, at most `rounds` of them or
// until one changes nothing; false on a contradiction.
bool inRounds(const Clues& clues, Knowledge& known, int rounds) {
    const int size = known.size();
    for (int round = 0; round < rounds; ++round) {
        Knowledge next = known;
        bool changed = false;
        for (int line = 0; line < 2 * size; ++line) {
            LineCells cells = known.line(line);
            const Line::Outcome outcome = Line::settle(clues.line(line), cells);
            if (outcome == Line::Outcome::Contradiction)
                return false;
            if (outcome == Line::Outcome::Unchanged)
                continue;
            changed = true;
            for (int i = 0; i < size; ++i) {
                const int cell = known.cellOf(line, i);
                const Cell c = cells[static_cast<std::size_t>(i)];
                if (c == Cell::Unknown || known.at(cell) != Cell::Unknown)
                    continue;
                // A row and a column that settle their shared cell apart disagree.
                if (next.at(cell) != Cell::Unknown && next.at(cell) != c)
                    return false;
                next.set(cell, c);
            }
        }
        if (!changed)
            break;
        known = std::move(next);
    }
    return true;
}

// The lines' rule taken over and over until no line changes; false on a contradiction.
bool propagate(const Clues& clues, Knowledge& known, std::vector<char>& dirty) {
    const int size = known.size();
    std::deque<int> queue;
    for (int line = 0; line < 2 * size; ++line)
        if (dirty[static_cast<std::size_t>(line)])
            queue.push_back(line);
    while (!queue.empty()) {
        const int line = queue.front();
        queue.pop_front();
        dirty[static_cast<std::size_t>(line)] = 0;
        LineCells cells = known.line(line);
        const Line::Outcome outcome = Line::settle(clues.line(line), cells);
        if (outcome == Line::Outcome::Contradiction)
            return false;
        if (outcome == Line::Outcome::Unchanged)
            continue;
        for (const int cell : known.setLine(line, cells)) {
            // The crossing line of a changed cell has something new to work on.
            const int crossing = line < size ? size + cell % size : cell / size;
            if (!dirty[static_cast<std::size_t>(crossing)]) {
                dirty[static_cast<std::size_t>(crossing)] = 1;
                queue.push_back(crossing);
            }
        }
    }
    return true;
}

bool propagateAll(const Clues& clues, Knowledge& known) {
    std::vector<char> dirty(static_cast<std::size_t>(2 * known.size()), 1);
    return propagate(clues, known, dirty);
}

// Known with one more cell settled, worked on by the lines; false on a contradiction.
bool suppose(const Clues& clues, Knowledge& known, int cell, Cell value) {
    const int size = known.size();
    known.set(cell, value);
    std::vector<char> dirty(static_cast<std::size_t>(2 * size), 0);
    dirty[static_cast<std::size_t>(cell / size)] = 1;
    dirty[static_cast<std::size_t>(size + cell % size)] = 1;
    return propagate(clues, known, dirty);
}

// One pass of supposing every unknown cell both ways; false on a contradiction.
bool crossPass(const Clues& clues, Knowledge& known, bool& progress) {
    const int cells = known.size() * known.size();
    for (int cell = 0; cell < cells; ++cell) {
        if (known.at(cell) != Cell::Unknown)
            continue;
        Knowledge filled = known;
        Knowledge empty = known;
        const bool canFill = suppose(clues, filled, cell, Cell::Filled);
        const bool canEmpty = suppose(clues, empty, cell, Cell::Empty);
        if (!canFill && !canEmpty)
            return false;
        if (!canFill || !canEmpty) {
            // The way that holds has been worked out to its end already.
            known = canFill ? std::move(filled) : std::move(empty);
            progress = true;
            continue;
        }
        // Both ways agree on these cells: they hold whichever way this one goes.
        bool agreed = false;
        for (int other = 0; other < cells; ++other) {
            if (known.at(other) == Cell::Unknown && filled.at(other) != Cell::Unknown &&
                filled.at(other) == empty.at(other)) {
                known.set(other, filled.at(other));
                agreed = true;
            }
        }
        if (agreed) {
            progress = true;
            if (!propagateAll(clues, known))
                return false;
        }
    }
    return true;
}

int count(const Clues& clues, Knowledge known, int limit) {
    if (!propagateAll(clues, known))
        return 0;
    const int cells = known.size() * known.size();
    int open = 0;
    while (open < cells && known.at(open) != Cell::Unknown)
        ++open;
    if (open == cells)
        return 1;
    Knowledge other = known;
    known.set(open, Cell::Filled);
    const int found = count(clues, std::move(known), limit);
    if (found >= limit)
        return found;
    other.set(open, Cell::Empty);
    return found + count(clues, std::move(other), limit - found);
}

} // namespace

Solver::Result Solver::solve(const Clues& clues, Technique technique) {
    return solve(clues, technique, Knowledge(clues.size));
}

Solver::Result Solver::solve(const Clues& clues, Technique technique, Knowledge known) {
    Result result{std::move(known)};
    const bool consistent = technique == Technique::Quick
                                ? inRounds(clues, result.knowledge, quickRounds(clues.size))
                                : propagateAll(clues, result.knowledge);
    if (!consistent) {
        result.contradiction = true;
        return result;
    }
    if (technique != Technique::Crossing)
        return result;
    for (bool progress = true; progress && !result.knowledge.complete();) {
        progress = false;
        if (!crossPass(clues, result.knowledge, progress)) {
            result.contradiction = true;
            return result;
        }
    }
    return result;
}

int Solver::countSolutions(const Clues& clues, int limit) {
    return count(clues, Knowledge(clues.size), limit);
}

bool Solver::finishes(const Clues& clues, Technique technique) {
    return solve(clues, technique).solved();
}

} // namespace picross
