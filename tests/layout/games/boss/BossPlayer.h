#pragma once

// A player of the boss's sliding picture, or of a free one: it knows the finished
// picture, looks at the pieces where they stand on the board and slides them home by
// clicking them.

#include "layout/games/GameTestSupport.h"
#include "layout/games/boss/board/Node.h"
#include "layout/games/boss/board/PictureCut.h"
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

    // free: the board is the world's whole picture cut anew, not the boss's pieces.
    BossPlayer(boss::gBoss& game, services::AppService& service, bool free = false)
        : game_(game), side_(game.grid().size()), cell_(game.board()->width() / side_) {
        const QString type = game.record().LVL_TYPE;
        const std::vector<QPixmap> cut =
            free ? boss::cutPicture(service.images, type, side_, cell_) : std::vector<QPixmap>{};
        for (int r = 1; r <= side_; ++r)
            for (int c = 1; c <= side_; ++c) {
                const int home = (r - 1) * side_ + c - 1;
                home_[pictureKey(free ? std::optional<QPixmap>(cut.at(static_cast<size_t>(home)))
                                      : service.images.getPieceIcon(
                                            type, QStringLiteral("p_r%1_c%2").arg(r).arg(c)))] =
                    home;
            }
        // The corner piece and the empty picture both stand for the corner's home.
        const auto empty = service.images.getIcon(QStringLiteral("void"));
        home_.try_emplace(pictureKey(free && empty ? boss::fitted(*empty, cell_) : empty),
                          side_ * side_ - 1);
    }

    // The node the player sees at a cell of the board, by where it stands.
    boss::Node* at(int row, int col) const {
        const QPoint centre(col * cell_ + cell_ / 2, row * cell_ + cell_ / 2);
        for (boss::Node* n : game_.board()->findChildren<boss::Node*>())
            if (n->geometry().contains(centre))
                return n;
        return nullptr;
    }

    // The home index of the picture at each cell; nothing when a picture is unknown.
    std::optional<std::vector<std::vector<int>>> seen() const {
        std::vector<std::vector<int>> board(static_cast<size_t>(side_),
                                            std::vector<int>(static_cast<size_t>(side_)));
        for (int r = 0; r < side_; ++r)
            for (int c = 0; c < side_; ++c) {
                const boss::Node* n = at(r, c);
                const auto known = n ? home_.find(pictureKey(n->icon())) : home_.end();
                if (known == home_.end())
                    return std::nullopt;
                board[static_cast<size_t>(r)][static_cast<size_t>(c)] = known->second;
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
    int side_;
    int cell_; // pixels
    std::map<QByteArray, int> home_;
};

} // namespace game_testing
