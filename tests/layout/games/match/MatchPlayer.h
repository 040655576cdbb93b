#pragma once

// A player of the memory board with perfect memory: it sees only the pictures the
// tiles show and remembers every face it has turned up.

#include "layout/games/GameTestSupport.h"
#include "layout/games/match/PictureKey.h"
#include "layout/games/match/bButton.h"
#include "layout/games/match/gMatch.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <map>
#include <set>
#include <vector>

namespace game_testing {

inline QTimer* lookAgainPause(match::gMatch& game) {
    return game.findChild<QTimer*>("Pauze");
}

// Until the look-again pause is over: the event loop runs until its timer has fired.
inline bool waitOutPause(match::gMatch& game, int timeoutMs = 2000) {
    QTimer* pause = lookAgainPause(game);
    if (!pause)
        return false;
    QElapsedTimer waited;
    waited.start();
    while (pause->isActive() && waited.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return !pause->isActive();
}

class MatchPlayer {
public:
    explicit MatchPlayer(match::gMatch& game) : game_(game) {}

    void press(int index) {
        match::bButton* tile = game_.tiles()[index];
        QTest::mouseClick(tile, Qt::LeftButton, Qt::NoModifier, tile->rect().center());
    }
    QByteArray shown(int index) const { return pictureKey(game_.tiles()[index]->icon()); }

    // One try of two tiles, then the pause is waited out. False when nothing is left.
    bool playTry() {
        std::vector<int> two = knownPair();
        if (two.empty()) {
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
            remember(a, face);
            remember(b, shown(b));
            if (shown(b) == face)
                paired(a, b, face);
        } else {
            press(two[0]);
            press(two[1]);
            paired(two[0], two[1], shown(two[0]));
        }
        return waitOutPause(game_);
    }

    // Plays until only `left` tiles are left (by its own count) or the game stops.
    bool playUntil(int left = 0) {
        const int tiles = static_cast<int>(game_.tiles().size());
        while (tiles - static_cast<int>(done_.size()) > left && playing())
            if (!playTry())
                return false;
        return tiles - static_cast<int>(done_.size()) <= left;
    }

private:
    bool playing() const {
        return game_.phase() == level::gGame::Phase::Playing ||
               game_.phase() == level::gGame::Phase::Countdown;
    }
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
        std::vector<int>& where = faces_[face];
        std::erase_if(where, [&](int i) { return i == a || i == b; });
    }

    match::gMatch& game_;
    std::set<int> seen_;
    std::set<int> done_;
    std::map<QByteArray, std::vector<int>> faces_; // faces seen and not yet paired
};

} // namespace game_testing
