#include "rules/picross/Line.h"

namespace picross {
namespace {

// The places of a clue's runs that some whole arrangement agreeing with the known
// cells uses: the prefix and suffix tables say which parts of the line can hold which
// runs, and a run may sit at a start when the parts on both sides can hold the rest.
class Places {
public:
    Places(const Clue& clue, const LineCells& cells)
        : clue_(clue), cells_(cells), n_(static_cast<int>(cells.size())),
          k_(static_cast<int>(clue.size())), empties_(static_cast<std::size_t>(n_) + 1, 0),
          before_(static_cast<std::size_t>((k_ + 1) * (n_ + 1)), 0),
          after_(static_cast<std::size_t>((k_ + 1) * (n_ + 2)), 0) {
        for (int i = 0; i < n_; ++i)
            empties_[static_cast<std::size_t>(i) + 1] =
                empties_[static_cast<std::size_t>(i)] +
                (cells_[static_cast<std::size_t>(i)] == Cell::Empty);
        fillBefore();
        fillAfter();
    }

    bool any() const { return after(0, 0); }
    int runs() const { return k_; }
    int length(int run) const { return clue_[static_cast<std::size_t>(run)]; }
    // Run `run` can start at `start` in some arrangement.
    bool usable(int run, int start) const {
        const int end = start + length(run);
        if (start < 0 || end > n_ || emptiesIn(start, end) > 0)
            return false;
        const bool left = start == 0 ? run == 0 : !filled(start - 1) && before(run, start - 1);
        const bool right = end == n_ ? run == k_ - 1 : !filled(end) && after(run + 1, end + 1);
        return left && right;
    }
    // Cell `cell` stays empty in some arrangement.
    bool canBeEmpty(int cell) const {
        if (filled(cell))
            return false;
        for (int run = 0; run <= k_; ++run)
            if (before(run, cell) && after(run, cell + 1))
                return true;
        return false;
    }

private:
    bool filled(int i) const { return cells_[static_cast<std::size_t>(i)] == Cell::Filled; }
    int emptiesIn(int from, int to) const {
        return empties_[static_cast<std::size_t>(to)] - empties_[static_cast<std::size_t>(from)];
    }
    // The first `runs` runs fit in cells [0, end), nothing else filled there.
    bool before(int runs, int end) const {
        return before_[static_cast<std::size_t>(runs * (n_ + 1) + end)] != 0;
    }
    // Runs from `run` on fit in cells [start, n), nothing else filled there.
    bool after(int run, int start) const {
        return start > n_ ? run == k_
                          : after_[static_cast<std::size_t>(run * (n_ + 2) + start)] != 0;
    }

    void fillBefore() {
        auto at = [this](int runs, int end) -> char& {
            return before_[static_cast<std::size_t>(runs * (n_ + 1) + end)];
        };
        at(0, 0) = 1;
        for (int end = 1; end <= n_; ++end) {
            for (int runs = 0; runs <= k_; ++runs) {
                bool ok = at(runs, end - 1) && !filled(end - 1);
                if (!ok && runs > 0) {
                    const int start = end - length(runs - 1);
                    if (start >= 0 && emptiesIn(start, end) == 0)
                        ok = start == 0 ? runs == 1 : !filled(start - 1) && at(runs - 1, start - 1);
                }
                at(runs, end) = ok;
            }
        }
    }

    void fillAfter() {
        auto at = [this](int run, int start) -> char& {
            return after_[static_cast<std::size_t>(run * (n_ + 2) + start)];
        };
        at(k_, n_) = 1;
        at(k_, n_ + 1) = 1;
        for (int start = n_ - 1; start >= 0; --start) {
            for (int run = k_; run >= 0; --run) {
                bool ok = at(run, start + 1) && !filled(start);
                if (!ok && run < k_) {
                    const int end = start + length(run);
                    if (end <= n_ && emptiesIn(start, end) == 0)
                        ok = end == n_ ? run == k_ - 1 : !filled(end) && at(run + 1, end + 1);
                }
                at(run, start) = ok;
            }
        }
    }

    const Clue& clue_;
    const LineCells& cells_;
    const int n_;
    const int k_;
    std::vector<int> empties_; // empty cells before each index
    std::vector<char> before_;
    std::vector<char> after_;
};

// What the line settles, or nothing when no arrangement agrees with it.
bool settled(const Clue& clue, const LineCells& cells, LineCells& out) {
    const Places places(clue, cells);
    if (!places.any())
        return false;
    const int n = static_cast<int>(cells.size());
    // How many usable places cover each cell, as steps.
    std::vector<int> placed(static_cast<std::size_t>(n) + 1, 0);
    for (int run = 0; run < places.runs(); ++run) {
        const int length = places.length(run);
        for (int start = 0; start + length <= n; ++start) {
            if (places.usable(run, start)) {
                ++placed[static_cast<std::size_t>(start)];
                --placed[static_cast<std::size_t>(start + length)];
            }
        }
    }
    out = cells;
    int covered = 0;
    for (int i = 0; i < n; ++i) {
        covered += placed[static_cast<std::size_t>(i)];
        Cell& c = out[static_cast<std::size_t>(i)];
        if (c != Cell::Unknown)
            continue;
        if (covered == 0)
            c = Cell::Empty;
        else if (!places.canBeEmpty(i))
            c = Cell::Filled;
    }
    return true;
}

} // namespace

Line::Outcome Line::settle(const Clue& clue, LineCells& cells) {
    LineCells out;
    if (!settled(clue, cells, out))
        return Outcome::Contradiction;
    if (out == cells)
        return Outcome::Unchanged;
    cells = std::move(out);
    return Outcome::Changed;
}

bool Line::fits(const Clue& clue, const LineCells& cells) {
    return Places(clue, cells).any();
}

Clue Line::clueOf(const LineCells& cells) {
    Clue clue;
    int run = 0;
    for (const Cell c : cells) {
        if (c == Cell::Filled) {
            ++run;
        } else if (run > 0) {
            clue.push_back(run);
            run = 0;
        }
    }
    if (run > 0)
        clue.push_back(run);
    return clue;
}

} // namespace picross
