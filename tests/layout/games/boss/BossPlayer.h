#pragma once

// A player of the boss's sliding picture: it knows the finished picture, looks at the
// pieces where they stand on the board and slides them home.

#include "layout/games/GameTestSupport.h"
#include "layout/games/boss/board/Grid.h"
#include "layout/games/boss/board/Node.h"
#include "layout/games/boss/gBoss.h"
#include "layout/games/level/gBoss.h"
#include "layout/games/level/gEnd.h"
#include "layout/games/match/PictureKey.h"
#include "support/SlidingSolver.h"

#include <map>
#include <optional>
#include <vector>

namespace game_testing {

class BossPlayer {
public:
    static constexpr int side = 5;
    static constexpr int emptyCell = side * side - 1;

    BossPlayer(boss::gBoss& game, services::AppService& service) : game_(game) {
        const QString type = game.record().LVL_TYPE;
        for (int r = 1; r <= side; ++r)
            for (int c = 1; c <= side; ++c)
                home_[pictureKey(service.images.getPieceIcon(
                    type, QStringLiteral("p_r%1_c%2").arg(r).arg(c)))] = (r - 1) * side + c - 1;
        // The empty cell, unless its picture is the corner piece's (a finished picture).
        home_.try_emplace(pictureKey(service.images.getIcon(QStringLiteral("void"))), emptyCell);
    }

    // The node at a cell of the board as the player sees it.
    boss::Node* at(int row, int col) const {
        for (boss::Node* n : game_.board()->findChildren<boss::Node*>())
            if (n->geometry().contains(col * cell + cell / 2, row * cell + cell / 2))
                return n;
        return nullptr;
    }

    // The home index of the picture at each cell; empty when a picture is unknown.
    std::optional<std::vector<std::vector<int>>> seen() const {
        std::vector<std::vector<int>> board(side, std::vector<int>(side));
        for (int r = 0; r < side; ++r)
            for (int c = 0; c < side; ++c) {
                const boss::Node* n = at(r, c);
                const auto known = n ? home_.find(pictureKey(n->icon())) : home_.end();
                if (known == home_.end())
                    return std::nullopt;
                board[r][c] = known->second;
            }
        return board;
    }

    void press(int row, int col) { click(at(row, col)); }

    // The presses that slide every piece home, from what the board shows.
    std::vector<std::pair<int, int>> plan() const {
        const auto board = seen();
        return board ? testing_support::solveSlidingPuzzle(*board)
                     : std::vector<std::pair<int, int>>{};
    }

    // Plays the plan, all but the last `keep` presses; returns the presses kept back.
    std::vector<std::pair<int, int>> play(int keep = 0) {
        std::vector<std::pair<int, int>> presses = plan();
        const int now = std::max(0, static_cast<int>(presses.size()) - keep);
        for (int i = 0; i < now; ++i)
            press(presses[i].first, presses[i].second);
        return {presses.begin() + now, presses.end()};
    }

private:
    static constexpr int cell = 99;
    boss::gBoss& game_;
    std::map<QByteArray, int> home_;
};

inline bool waitForPhase(const boss::gBoss& game, boss::gBoss::Phase phase, int timeoutMs = 5000) {
    return waitFor([&] { return game.phase() == phase; }, timeoutMs);
}

} // namespace game_testing
