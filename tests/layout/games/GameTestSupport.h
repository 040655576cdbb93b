#pragma once

// What the tests of the game screens share: a real service on a fresh database with a
// player logged in, game time handed in by the test (no test waits for it), clicking
// like a player, and two solvers that see only what a player sees.

#include "layout/games/binary/bButton.h"
#include "layout/games/binary/gBinary.h"
#include "layout/games/pipes/bButton.h"
#include "layout/games/pipes/gPipes.h"
#include "rules/level/gLevel.h"
#include "rules/pipes/Turning.h"
#include "rules/play/Mode.h"
#include "services/AppService.h"
#include "support/TestSupport.h"
#include "util/console/Console.h"

#include <gtest/gtest.h>

#include <QTest>

#include <array>
#include <bit>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace game_testing {

// Stands in for the navigation: the actions a game hands to it.
struct NavigationStandIn : gui::MouseListener {
    void released(const gui::MouseEvent& e) override {
        if (e.source)
            actions << e.source->objectName();
    }
    QStringList actions;
};

struct GameWorld {
    // speed: milliseconds per tick. Game time passes only as a test hands it in, and
    // every generator draws the same in every run.
    explicit GameWorld(int speed = 1000, play::Mode mode = play::Mode::Play) {
        service = std::make_unique<services::AppService>(1024, 768, nullptr);
        service->setActionListener(&navigation);
        service->fullScreen = false;
        service->realGameTime = false;
        service->fixSeeds(7);
        services::ProfileMap p = service->dao->getProfile(1);
        service->dao->saveProfile(p, QStringLiteral("Tester"), 1);
        service->dao->setDefaultProfile(1);
        service->loadProfile();
        service->speed = speed;
        service->mode = mode;
        // No first-time overlays unless a test asks for them.
        set("hints_man", "Y");
    }
    void set(const char* key, const QString& value) {
        service->profile.insert(QLatin1String(key), value);
    }
    // Stores the player's own switches (music, effects, timed play), which survive the
    // profile reload at the end of a game.
    void storeSwitches() {
        service->dao->saveProfile(service->profile, QStringLiteral("Tester"), 1);
    }
    std::shared_ptr<level::gLevel> level(int id) const { return service->dao->getLevel(id); }

    testing_support::ScopedDataHome home;
    console::Capture console; // the missing sounds and the like stay out of the output
    NavigationStandIn navigation;
    std::unique_ptr<services::AppService> service;
};

// Hands the game its countdown: play runs (the boss counts one step fewer).
inline void countDown(level::gGame& game) {
    const auto& setup = game.session().setup();
    game.advance((4 - setup.firstStep) * setup.tickMillis);
}

// Hands in time until the game has nothing left to do by itself: a game that ended
// reaches its result.
inline void playOut(level::gGame& game) {
    for (int steps = 0; steps < 1000000 && game.session().millisToNextEvent() >= 0; ++steps)
        game.advance(std::max(1, game.session().millisToNextEvent()));
}

// Hands in `ticks` of the game's time.
inline void passTicks(level::gGame& game, int ticks) {
    game.advance(ticks * game.session().setup().tickMillis);
}

// What the countdown shows at one moment.
struct CountdownLook {
    QString banner; // empty: the banner is gone
    bool board;
    bool buttons; // HELP and RESET
    level::gGame::Phase phase;
    bool operator==(const CountdownLook&) const = default;
};

inline CountdownLook countdownLook(level::gGame& game) {
    const auto visible = [](QWidget* w) { return w && !w->isHidden(); };
    return {visible(game.countdownBanner()) ? game.countdownBanner()->text() : QString(),
            visible(game.board()), visible(game.helpButton()) && visible(game.resetButton()),
            game.phase()};
}

// Hands the countdown in a tick at a time and sees each step come exactly at its tick,
// not a millisecond before.
inline void expectCountdown(level::gGame& game, const std::vector<CountdownLook>& steps) {
    const int tick = game.session().setup().tickMillis;
    EXPECT_EQ(countdownLook(game), steps.front());
    for (size_t i = 1; i < steps.size(); ++i) {
        game.advance(tick - 1);
        EXPECT_EQ(countdownLook(game), steps[i - 1]) << "step " << i;
        game.advance(1);
        EXPECT_EQ(countdownLook(game), steps[i]) << "step " << i;
    }
}

inline void click(QWidget* w, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(w, button, Qt::NoModifier, w->rect().center());
}

// ---- The binary puzzle, solved by its rules from the shown cells ------------------

class BinarySolver {
public:
    explicit BinarySolver(int n) : n_(n) {
        for (unsigned m = 0; m < (1u << n); ++m)
            if (std::popcount(m) == n / 2 && !hasTriple(m))
                patterns_.push_back(m);
    }

    // cells: row-major, -1 empty. Counts solutions up to `limit`; the first is kept.
    int solve(std::vector<int> cells, int limit = 2) {
        first_.reset();
        int count = 0;
        search(cells, count, limit);
        return count;
    }
    const std::optional<std::vector<int>>& solution() const { return first_; }

private:
    bool hasTriple(unsigned m) const {
        for (int i = 0; i + 2 < n_; ++i) {
            const unsigned three = (m >> i) & 7u;
            if (three == 0u || three == 7u)
                return true;
        }
        return false;
    }
    int& at(std::vector<int>& g, bool row, int line, int i) const {
        return row ? g[line * n_ + i] : g[i * n_ + line];
    }
    bool complete(std::vector<int>& g, bool row, int line, unsigned& mask) const {
        mask = 0;
        for (int i = 0; i < n_; ++i) {
            const int v = at(g, row, line, i);
            if (v < 0)
                return false;
            mask |= static_cast<unsigned>(v) << i;
        }
        return true;
    }
    // Fixes every cell that all fitting patterns of its lines agree on; false on a
    // contradiction.
    bool propagate(std::vector<int>& g) const {
        for (bool changed = true; changed;) {
            changed = false;
            for (bool row : {true, false}) {
                std::vector<std::optional<unsigned>> done(n_);
                for (int l = 0; l < n_; ++l) {
                    unsigned m;
                    if (complete(g, row, l, m))
                        done[l] = m;
                }
                for (int l = 0; l < n_; ++l) {
                    unsigned ones = ~0u, zeros = ~0u;
                    bool any = false;
                    for (unsigned p : patterns_) {
                        bool fits = true;
                        for (int i = 0; i < n_ && fits; ++i) {
                            const int v = at(g, row, l, i);
                            fits = v < 0 || static_cast<unsigned>(v) == ((p >> i) & 1u);
                        }
                        for (int o = 0; o < n_ && fits; ++o)
                            fits = o == l || !done[o] || *done[o] != p;
                        if (!fits)
                            continue;
                        any = true;
                        ones &= p;
                        zeros &= ~p;
                    }
                    if (!any)
                        return false;
                    for (int i = 0; i < n_; ++i) {
                        int& v = at(g, row, l, i);
                        if (v >= 0)
                            continue;
                        if ((ones >> i) & 1u) {
                            v = 1;
                            changed = true;
                        } else if ((zeros >> i) & 1u) {
                            v = 0;
                            changed = true;
                        }
                    }
                }
            }
        }
        return true;
    }
    void search(std::vector<int>& g, int& count, int limit) {
        if (count >= limit || !propagate(g))
            return;
        for (int i = 0; i < n_ * n_; ++i) {
            if (g[i] >= 0)
                continue;
            for (int v : {0, 1}) {
                std::vector<int> next = g;
                next[i] = v;
                search(next, count, limit);
            }
            return;
        }
        if (++count == 1)
            first_ = g;
    }

    int n_;
    std::vector<unsigned> patterns_;
    std::optional<std::vector<int>> first_;
};

inline std::vector<int> shownCells(const binary::gBinary& game) {
    const int n = game.level().rows;
    std::vector<int> cells;
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            cells.push_back(game.button(r, c)->value());
    return cells;
}

// Clicks a cell until it shows `target` (a bonus on it takes one click more).
inline bool clickUntil(const std::function<int()>& shown, QWidget* tile, int target,
                       Qt::MouseButton button = Qt::LeftButton, int maxClicks = 10) {
    for (int i = 0; i < maxClicks && shown() != target; ++i)
        click(tile, button);
    return shown() == target;
}

// Plays the shown board to its rule solution; true when the puzzle had exactly one.
inline bool playBinary(binary::gBinary& game, int* solutions = nullptr) {
    const int n = game.level().rows;
    BinarySolver solver(n);
    std::vector<int> seen = shownCells(game);
    // What the player entered is not given: solve from the given cells only.
    for (int i = 0; i < n * n; ++i)
        if (!game.button(i / n, i % n)->given())
            seen[i] = -1;
    const int found = solver.solve(seen);
    if (solutions)
        *solutions = found;
    if (found != 1)
        return false;
    const std::vector<int>& target = *solver.solution();
    // No game time passes between the clicks.
    for (int i = 0; i < n * n && game.phase() == level::gGame::Phase::Playing; ++i) {
        binary::bButton* b = game.button(i / n, i % n);
        clickUntil([b] { return b->value(); }, b, target[i]);
    }
    return true;
}

// ---- The pipes game, solved as a leak-free network from the shown tiles -----------

// Sides a code's pipes reach: top 1, right 2, bottom 4, left 8.
inline unsigned sides(int code) {
    static const std::array<unsigned, 15> table = {15, 10, 5,  12, 9, 3, 6, 7,
                                                   14, 13, 11, 8,  1, 2, 4};
    return code >= 0 && code < 15 ? table[code] : 0;
}

class PipesSolver {
public:
    static constexpr int n = 10;

    // Counts leak-free orientations of the shown tiles, up to `limit`.
    int solve(const std::vector<int>& shown, int limit = 2) {
        first_.reset();
        std::vector<unsigned> options(n * n);
        for (int i = 0; i < n * n; ++i) {
            int code = shown[i];
            for (int k = 0; k < 4; ++k) {
                options[i] |= 1u << code;
                code = pipes::Turning::clockwise(code);
            }
        }
        int count = 0;
        search(options, count, limit);
        return count;
    }
    const std::optional<std::vector<int>>& solution() const { return first_; }

private:
    static bool fits(const std::vector<unsigned>& options, int cell, int code) {
        const int r = cell / n, c = cell % n;
        const unsigned s = sides(code);
        const int dr[4] = {-1, 0, 1, 0}, dc[4] = {0, 1, 0, -1};
        for (int d = 0; d < 4; ++d) {
            const bool open = (s >> d) & 1u;
            const int rr = r + dr[d], cc = c + dc[d];
            if (rr < 0 || rr >= n || cc < 0 || cc >= n) {
                if (open)
                    return false;
                continue;
            }
            const int opposite = (d + 2) % 4;
            bool matched = false;
            for (int k = 0; k < 15 && !matched; ++k)
                if ((options[rr * n + cc] >> k) & 1u)
                    matched = (((sides(k) >> opposite) & 1u) != 0) == open;
            if (!matched)
                return false;
        }
        return true;
    }
    static bool propagate(std::vector<unsigned>& options) {
        for (bool changed = true; changed;) {
            changed = false;
            for (int i = 0; i < n * n; ++i) {
                for (int k = 0; k < 15; ++k) {
                    if (((options[i] >> k) & 1u) && !fits(options, i, k)) {
                        options[i] &= ~(1u << k);
                        changed = true;
                    }
                }
                if (options[i] == 0)
                    return false;
            }
        }
        return true;
    }
    void search(std::vector<unsigned>& options, int& count, int limit) {
        if (count >= limit || !propagate(options))
            return;
        int best = -1;
        for (int i = 0; i < n * n; ++i)
            if (std::popcount(options[i]) > 1 &&
                (best < 0 || std::popcount(options[i]) < std::popcount(options[best])))
                best = i;
        if (best < 0) {
            if (++count == 1) {
                std::vector<int> codes(n * n);
                for (int i = 0; i < n * n; ++i)
                    codes[i] = std::countr_zero(options[i]);
                first_ = codes;
            }
            return;
        }
        for (int k = 0; k < 15; ++k) {
            if (!((options[best] >> k) & 1u))
                continue;
            std::vector<unsigned> next = options;
            next[best] = 1u << k;
            search(next, count, limit);
        }
    }

    std::optional<std::vector<int>> first_;
};

inline std::vector<int> shownCodes(const pipes::gPipes& game) {
    std::vector<int> codes;
    for (int r = 0; r < PipesSolver::n; ++r)
        for (int c = 0; c < PipesSolver::n; ++c)
            codes.push_back(game.button(r, c)->code());
    return codes;
}

inline bool playPipes(pipes::gPipes& game, int* solutions = nullptr) {
    PipesSolver solver;
    const int found = solver.solve(shownCodes(game));
    if (solutions)
        *solutions = found;
    if (found != 1)
        return false;
    const std::vector<int>& target = *solver.solution();
    for (int i = 0; i < 100 && game.phase() == level::gGame::Phase::Playing; ++i) {
        pipes::bButton* b = game.button(i / 10, i % 10);
        clickUntil([b] { return b->code(); }, b, target[i]);
    }
    return true;
}

// Where a game shows no mistakes: the setting off, a game won before (shown as stored),
// and every mode that is not play.
struct NoAidsCase {
    const char* what;
    const char* mistakes;
    play::Mode mode;
    bool wonBefore;
};
inline constexpr NoAidsCase noAidsCases[] = {
    {"mistakes not shown", "0", play::Mode::Play, false},
    {"a game won before", "1", play::Mode::Play, true},
    {"board design", "1", play::Mode::BoardDesign, false},
    {"map design", "1", play::Mode::MapDesign, false},
    {"test mode", "1", play::Mode::Test, false},
};

} // namespace game_testing
