/*
 * Solves a sliding puzzle in stages, each a breadth-first search that brings a few pieces home and
 * then locks their cells. The search works on positions alone; the path it finds is then replayed
 * on the real board, which records the presses and leaves the board ready for the next stage. The
 * stages must run in the order given, since each relies on the locked cells already holding their
 * own pieces. A stage that finds no path ends the whole attempt with an empty list.
 */
#include "support/SlidingSolver.h"

#include <algorithm>
#include <array>
#include <map>
#include <queue>
#include <set>

namespace testing_support {
namespace {

using Cell = std::pair<int, int>;
using Board = std::vector<std::vector<int>>;

struct Puzzle {
    Board board;
    int n;
    std::vector<std::vector<bool>> locked;
    std::vector<Cell> presses;

    Cell find(int piece) const {
        for (int r = 0; r < n; ++r)
            for (int c = 0; c < n; ++c)
                if (board[r][c] == piece)
                    return {r, c};
        return {-1, -1};
    }
    int blank() const { return n * n - 1; }

    // Expects a cell next to the empty one and does not check it; place() passes only such cells.
    void press(Cell cell) {
        const Cell e = find(blank());
        std::swap(board[e.first][e.second], board[cell.first][cell.second]);
        presses.push_back(cell);
    }

    // Brings the given pieces home together, moving only cells that are not locked:
    // a search over where the empty cell and these pieces are.
    bool place(const std::vector<int>& pieces) {
        using State = std::vector<int>; // [blank, piece positions...] as r * n + c
        const auto index = [this](Cell c) { return c.first * n + c.second; };
        // Only the empty cell and the wanted pieces are tracked. Boards that differ only in the
        // other pieces count as one state, which keeps the search small.
        State start{index(find(blank()))};
        for (int p : pieces)
            start.push_back(index(find(p)));
        const auto done = [&](const State& s) {
            for (size_t i = 0; i < pieces.size(); ++i)
                if (s[i + 1] != pieces[i])
                    return false;
            return true;
        };
        std::map<State, std::pair<State, int>> from; // state -> (previous, pressed cell)
        std::queue<State> open;
        open.push(start);
        // The start is its own predecessor; this marks it as visited, and the walk back stops on
        // reaching it.
        from[start] = {start, -1};
        while (!open.empty()) {
            State s = open.front();
            open.pop();
            if (done(s)) {
                std::vector<int> path;
                // Follows the predecessors from the goal to the start, so the presses come out
                // last first and need reversing. If the pieces are home already, the path is empty
                // and nothing is pressed.
                for (State at = s; at != start; at = from[at].first)
                    path.push_back(from[at].second);
                std::reverse(path.begin(), path.end());
                for (int cell : path)
                    press({cell / n, cell % n});
                return true;
            }
            const int er = s[0] / n, ec = s[0] % n;
            const int dr[] = {-1, 1, 0, 0}, dc[] = {0, 0, -1, 1};
            for (int k = 0; k < 4; ++k) {
                const int r = er + dr[k], c = ec + dc[k];
                if (r < 0 || c < 0 || r >= n || c >= n || locked[r][c])
                    continue;
                State next = s;
                const int cell = r * n + c;
                // The empty cell moves to the pressed cell, and a tracked piece there moves to
                // where the empty cell was. With n = 4, state {5, 1} and a press on cell 1 gives
                // {1, 5}.
                next[0] = cell;
                for (size_t i = 1; i < next.size(); ++i)
                    if (next[i] == cell)
                        next[i] = s[0];
                // Breadth-first order reaches a state first by a shortest path, so later arrivals
                // are dropped. This also makes the search end when there is no solution.
                if (!from.count(next)) {
                    from[next] = {s, cell};
                    open.push(next);
                }
            }
        }
        return false;
    }

    void lock(int piece) { locked[piece / n][piece % n] = true; }
};

} // namespace

// An already solved board gives an empty list too, so a caller has to tell that apart from an
// unsolvable one.
std::vector<std::pair<int, int>> solveSlidingPuzzle(Board board) {
    const int n = static_cast<int>(board.size());
    Puzzle p{std::move(board), n, std::vector<std::vector<bool>>(n, std::vector<bool>(n)), {}};
    // Peel off the top row and the left column until a 3 x 3 corner is left.
    for (int k = 0; k + 3 < n; ++k) {
        for (int c = k; c < n - 2; ++c) {
            if (!p.place({k * n + c}))
                return {};
            p.lock(k * n + c);
        }
        // The last two of a row go in together. With the first one locked, the corner would have a
        // single open neighbour, and the piece in it could only step out and back.
        if (!p.place({k * n + n - 2, k * n + n - 1}))
            return {};
        p.lock(k * n + n - 2);
        p.lock(k * n + n - 1);
        for (int r = k + 1; r < n - 2; ++r) {
            if (!p.place({r * n + k}))
                return {};
            p.lock(r * n + k);
        }
        // The bottom two of the column are paired for the same reason. For n = 4 and k = 0 these
        // are pieces 8 and 12.
        if (!p.place({(n - 2) * n + k, (n - 1) * n + k}))
            return {};
        p.lock((n - 2) * n + k);
        p.lock((n - 1) * n + k);
    }
    // For n = 4 this gathers 5, 6, 7, 9, 10, 11, 13 and 14; 15 is the empty cell and is left out.
    std::vector<int> rest;
    for (int r = std::max(0, n - 3); r < n; ++r)
        for (int c = std::max(0, n - 3); c < n; ++c)
            if (r * n + c != n * n - 1)
                rest.push_back(r * n + c);
    // Two pieces at a time keep the search small; the last ones all together.
    if (!p.place({rest[0], rest[1], rest[2]}))
        return {};
    for (int i = 0; i < 3; ++i)
        p.lock(rest[i]);
    // With every piece home the empty cell is home too.
    const std::vector<int> last(rest.begin() + 3, rest.end());
    if (!p.place(last))
        return {};
    return p.presses;
}

} // namespace testing_support
