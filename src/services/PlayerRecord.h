#pragma once

#include "rules/freeplay/Best.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <tuple>
#include <vector>

namespace services {

// Everything that is one player's, apart from the slot it sits in and whether it is
// the current player: what a player file carries from one computer to another.
struct PlayerRecord {
    QString name;
    int doll = 1;
    QString started = QStringLiteral("N"); // "Y" once a game result was stored
    QString story = QStringLiteral("-1");  // "1" once the story was shown
    qint64 score = 0;
    qint64 playTime = 0; // seconds
    int sound = 1;
    int effect = 1;
    int timed = 1;
    int mistakes = 1;
    QString multi = QStringLiteral("0");
    QString clocks = QStringLiteral("0");
    QString hints = QStringLiteral("0");
    QString hintsSeen = QStringLiteral("N");
    QString pct = QStringLiteral("0");
    // The progress lists as stored: comma-separated texts.
    QString seq, prc, puzz, cmp, boss, found;
    QList<int> gear; // GEAR_IDs
    QStringList achievements;
    struct Piece {
        QString skin;
        QString name;
        bool operator==(const Piece&) const = default;
    };
    QList<Piece> pieces;
    std::vector<freeplay::Record> bests; // free play, one per game, size and difficulty

private:
    auto fields() const {
        return std::tie(name, doll, started, story, score, playTime, sound, effect, timed, mistakes,
                        multi, clocks, hints, hintsSeen, pct, seq, prc, puzz, cmp, boss, found,
                        achievements, pieces, bests);
    }

public:
    bool operator==(const PlayerRecord& other) const {
        // QList<int>'s own == hands memcmp a null pointer when one side is empty.
        return fields() == other.fields() && std::ranges::equal(gear, other.gear);
    }
};

// What the database of the game reading a player file knows: a file naming gear or a
// picture this game does not have is not one of its players.
struct PlayerCatalogue {
    QSet<int> gear;
    QSet<QString> skins;
};

} // namespace services
