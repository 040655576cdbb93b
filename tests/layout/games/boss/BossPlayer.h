#pragma once

// A player of the boss's sliding picture: it knows the finished picture, looks at the
// pieces where they stand on the board and slides them home by clicking them.

#include "layout/games/GameTestSupport.h"
#include "layout/games/boss/board/Node.h"
#include "layout/games/boss/gBoss.h"
#include "layout/games/match/PictureKey.h"
#include "rules/level/gBoss.h"
#include "support/SlidingSolver.h"

#include <map>
#include <optional>
#include <vector>

namespace game_testing {

class BossPlayer {
public:
    static constexpr int side = 5;
    static constexpr int emptyCell = side * side - 1;
    static constexpr int cell = 99; // pixels

    BossPlayer(boss::gBoss& game, services::AppService& service) : game_(game) {
        const QString type = game.record().LVL_TYPE;
        for (int r = 1; r <= side; ++r)
            for (int c = 1; c <= side; ++c)
                home_[pictureKey(service.images.getPieceIcon(
                    type, QStringLiteral("p_r%1_c%2").arg(r).arg(c)))] = (r - 1) * side + c - 1;
        // The corner piece and the empty picture both stand for the corner's home.
        home_.try_emplace(pictureKey(service.images.getIcon(QStringLiteral("void"))), emptyCell);
    }

    // The node the player sees at a cell of the board, by where it stands.
    boss::Node* at(int row, int col) const {
        const QPoint centre(col * cell + cell / 2, row * cell + cell / 2);
        for (boss::Node* n : game_.board()->findChildren<boss::Node*>())
            if (n->geometry().contains(centre))
                return n;
        return nullptr;
    }

    // The home index of the picture at each cell; nothing when a picture is unknown.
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

    // Plays the plan but for its last `keep` presses; returns the presses kept back.
    std::vector<std::pair<int, int>> play(int keep = 0) {
        const std::vector<std::pair<int, int>> presses = plan();
        const int now = std::max(0, static_cast<int>(presses.size()) - keep);
        for (int i = 0; i < now; ++i)
            press(presses[static_cast<size_t>(i)].first, presses[static_cast<size_t>(i)].second);
        return {presses.begin() + now, presses.end()};
    }

private:
    boss::gBoss& game_;
    std::map<QByteArray, int> home_;
};

} // namespace game_testing
