#pragma once

// A player of the memory board with perfect memory: it sees only the pictures the
// tiles show, remembers every face it has turned up, and after each try waits the
// look-again pause out (the test hands that time in; nobody waits for it).

#include "layout/games/GameTestSupport.h"
#include "layout/games/match/PictureKey.h"
#include "layout/games/match/bButton.h"
#include "layout/games/match/gMatch.h"
#include "rules/play/MatchSession.h"

#include <map>
#include <set>
#include <vector>

namespace game_testing {

class MatchPlayer {
public:
    explicit MatchPlayer(match::gMatch& game) : game_(game) {}

    void press(int index) { click(game_.tiles()[static_cast<size_t>(index)]); }
    QByteArray shown(int index) const {
        return pictureKey(game_.tiles()[static_cast<size_t>(index)]->icon());
    }

    // One try of two tiles and the pause after it. False when no try is left to make.
    bool playTry() {
        const std::vector<int> two = knownPair();
        if (!two.empty()) {
            press(two[0]);
            press(two[1]);
            paired(two[0], two[1], shown(two[0]));
        } else {
            const int a = unseen();
            if (a < 0)
                return false;
            press(a);
            const QByteArray face = shown(a);
            const auto known = faces_.find(face);
            const int b =
                known != faces_.end() && !known->second.empty() ? known->second.front() : unseen(a);
            if (b < 0)
                return false;
            press(b);
            const QByteArray other = shown(b);
            remember(a, face);
            remember(b, other);
            if (other == face)
                paired(a, b, face);
        }
        // The last pair ends the game at once; only a running game has a pause to sit out.
        if (game_.phase() == level::gGame::Phase::Playing)
            game_.advance(play::MatchSession::lookAgainMillis);
        return true;
    }

    // Plays until only `left` tiles are left by its own count, or the game stops.
    bool playUntil(int left = 0) {
        const int tiles = static_cast<int>(game_.tiles().size());
        while (tiles - static_cast<int>(done_.size()) > left &&
               game_.phase() == level::gGame::Phase::Playing)
            if (!playTry())
                return false;
        return tiles - static_cast<int>(done_.size()) <= left;
    }

private:
    std::vector<int> knownPair() const {
        for (const auto& [face, where] : faces_)
            if (where.size() >= 2)
                return {where[0], where[1]};
        return {};
    }
    int unseen(int besides = -1) const {
        for (int i = 0; i < static_cast<int>(game_.tiles().size()); ++i)
            if (i != besides && !seen_.count(i) && !done_.count(i))
                return i;
        return -1;
    }
    void remember(int index, const QByteArray& face) {
        if (seen_.insert(index).second)
            faces_[face].push_back(index);
    }
    void paired(int a, int b, const QByteArray& face) {
        done_.insert(a);
        done_.insert(b);
        std::erase_if(faces_[face], [&](int i) { return i == a || i == b; });
    }

    match::gMatch& game_;
    std::set<int> seen_;
    std::set<int> done_;
    std::map<QByteArray, std::vector<int>> faces_; // faces seen and not yet paired
};

} // namespace game_testing
