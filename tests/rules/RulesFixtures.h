#pragma once

// What the tests of the rules share: the first level as the store holds it, sessions
// over it with a fixed generator, and a listener that writes down what it is told.

#include "rules/binary/BinaryBoard.h"
#include "rules/level/gLevel.h"
#include "rules/pipes/PipesBoard.h"
#include "rules/play/SessionListener.h"
#include "rules/play/TileSession.h"
#include "rules/profile/Progress.h"

#include <QMap>
#include <QStringList>

#include <memory>

namespace rules_testing {

inline const char* const kBinData =
    "0,1,-1,0,-1,0,1,0,-1,-1,0,0,1,-1,-1,0,0,0,-1,1,-1,-1,1,-1,-1,-1,0,-1,"
    "-1,-1,0,-1,1,0,-1,-1,1,1,-1,0,"
    "0,-1,0,-1,1,-1,1,0,-1,0,-1,1,-1,0,-1,-1,1,-1,1,0,-1,1,-1,1";
inline const char* const kBinSolution =
    "0,1,1,0,1,0,1,0,1,1,0,0,1,1,0,0,0,0,1,1,0,0,1,1,0,1,0,1,0,1,0,1,"
    "1,0,1,0,1,1,0,0,0,1,0,1,1,0,1,0,1,"
    "0,0,1,0,0,1,1,1,0,1,0,0,1,0,1";
inline const char* const kPipes =
    "6,1,1,1,3,6,1,3,13,3,7,3,14,6,9,5,3,5,1,9,5,9,7,9,5,3,2,6,1,4,6,0,9,2,"
    "6,4,5,0,1,3,2,2,5,4,2,6,3,5,"
    "3,2,5,4,6,1,4,2,5,1,4,2,13,8,0,1,3,5,1,8,1,4,6,4,7,3,5,1,1,10,1,3,2,13,"
    "4,5,1,3,6,1,11,2,5,1,1,1,1,"
    "4,5,1,1,4";

// The first level's row as the level query returns it.
inline level::StoredLevel levelOneStored() {
    level::StoredLevel s;
    s.levelId = 1;
    s.skin = QStringLiteral("reactor1");
    s.binData = QLatin1String(kBinData);
    s.binSolution = QLatin1String(kBinSolution);
    s.mthSolution = QStringLiteral("10,14");
    s.pipSolution = QLatin1String(kPipes);
    s.dim = 8;
    s.number = 0;
    s.gridX = 373;
    s.gridY = 55;
    s.gridP = 469;
    s.gridT = 152;
    s.gift = QStringLiteral("p_r1_c5,p_r2_c5,p_r4_c1");
    return s;
}

inline const level::gLevel& levelOne() {
    static const level::gLevel level(1, levelOneStored());
    return level;
}

// A fresh player's lists, the first levels' game order as given ("2,1,3,...").
inline QMap<QString, QString> playerLists(const QString& seqStart) {
    std::mt19937 random(7);
    QMap<QString, QString> lists;
    profile::Progress::fresh(random).writeTo(lists);
    QStringList seq = lists["seq"].split(',');
    const QStringList start = seqStart.split(',');
    for (int i = 0; i < start.size(); ++i)
        seq[i] = start[i];
    lists["seq"] = seq.join(',');
    return lists;
}

// A tick of one millisecond keeps the sums short: n ticks are n milliseconds.
constexpr int kTick = 1;

inline play::SessionSetup setupOf(int gameNumber, float timeLimit, bool timed = true,
                                  play::Mode mode = play::Mode::Play, bool review = false) {
    play::SessionSetup s;
    s.gameNumber = gameNumber;
    s.timeLimit = timeLimit;
    s.tickMillis = kTick;
    s.timed = timed;
    s.mode = mode;
    s.review = review;
    return s;
}

inline std::unique_ptr<binary::BinaryBoard> binaryBoard(const level::gLevel& l, play::Mode mode) {
    return std::make_unique<binary::BinaryBoard>(l.binData, *l.binarySolutionGrid(), l.binSolution,
                                                 mode);
}

inline std::unique_ptr<pipes::PipesBoard> pipesBoard(const level::gLevel& l, play::Mode mode) {
    return std::make_unique<pipes::PipesBoard>(*l.pipesGrid(), l.pipSolution, mode, l.pipesStart);
}

// A binary session of the first level (660 ticks), its countdown not yet begun.
inline std::unique_ptr<play::TileSession> binarySession(const play::TileSwitches& switches = {},
                                                        bool timed = true,
                                                        play::Mode mode = play::Mode::Play,
                                                        bool review = false, unsigned seed = 1) {
    return std::make_unique<play::TileSession>(setupOf(1, 660.f, timed, mode, review), switches,
                                               binaryBoard(levelOne(), mode), std::mt19937(seed));
}

inline std::unique_ptr<play::TileSession> pipesSession(const play::TileSwitches& switches = {},
                                                       bool timed = true,
                                                       play::Mode mode = play::Mode::Play,
                                                       bool review = false, unsigned seed = 1) {
    return std::make_unique<play::TileSession>(setupOf(2, 700.f, timed, mode, review), switches,
                                               pipesBoard(levelOne(), mode), std::mt19937(seed));
}

// Begins the countdown and hands in its four ticks: play runs.
inline void startPlay(play::PlaySession& session) {
    session.begin();
    session.advance(4 * kTick);
}

// Hands in time until the session has nothing left to do by itself, or `limit` passed.
inline void runOut(play::PlaySession& session, int limit = 10'000'000) {
    for (int passed = 0; passed < limit && session.millisToNextEvent() >= 0;) {
        const int step = std::max(1, session.millisToNextEvent());
        session.advance(step);
        passed += step;
    }
}

// Writes down what the session tells its screen.
struct Recorder : play::SessionListener {
    void countdownShows(int step) override { steps << step; }
    void boardShown() override { events << QStringLiteral("board"); }
    void playStarted() override { events << QStringLiteral("play"); }
    void scoreChanged(int score) override { scores << score; }
    void clockChanged(float left) override { clock << left; }
    void hintsChanged(int tokens) override { hints << tokens; }
    void cellChanged(int cell) override { cells << cell; }
    void bonusCollected(play::Bonus bonus) override { bonuses << bonus; }
    void ending(bool won, bool byPlayer) override {
        events << QStringLiteral("ending %1 %2").arg(won).arg(byPlayer);
    }
    void finished() override { events << QStringLiteral("finished"); }
    void pauseChanged(bool paused) override {
        events << (paused ? QStringLiteral("paused") : QStringLiteral("resumed"));
    }

    QList<int> steps, scores, hints, cells;
    QList<float> clock;
    QStringList events;
    QList<play::Bonus> bonuses;
};

// The cells of a tile session's board, as the player's values.
template <class Board> std::vector<int> valuesOf(const play::TileSession& s) {
    const auto& board = static_cast<const Board&>(s.board());
    std::vector<int> v;
    for (int cell = 0; cell < board.cellCount(); ++cell)
        v.push_back(board.value(cell));
    return v;
}

// Plays every cell to its solution value the way a player clicks (a bonus on a cell
// takes one click more).
template <class Board> void solve(play::TileSession& s, Qt::MouseButton button = Qt::LeftButton) {
    const auto& board = static_cast<const Board&>(s.board());
    for (int cell = 0; cell < board.cellCount() && s.inPlay(); ++cell)
        for (int click = 0; click < 8 && board.value(cell) != board.solutionValue(cell); ++click)
            s.release(cell, button);
}

} // namespace rules_testing
