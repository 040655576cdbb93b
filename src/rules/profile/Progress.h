#pragma once

#include "rules/profile/Campaign.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <random>

namespace profile {

enum class Medal { None, Bronze, Silver, Gold };
// "none", "bronze", "silver", "gold": the medal lists' entries and the pictures' names.
QString medalName(Medal m);
// Anything that is not a medal's name is no medal.
Medal medalNamed(const QString& name);

// What a won game brings.
struct Gift {
    QString code;       // empty when the level gives nothing for this game
    bool piece = false; // a puzzle piece ("p_r.._c..") rather than an avatar item
};

// The progress of one player: the game order behind every level's chests (SEQ), the
// games won (PRC), the pieces received (PUZZ), the medals (CMP), the bosses beaten
// (BOSS) and the pieces found per world (FND), with the rules that change them when a
// game is won. Entries are kept as the texts they are stored as. Levels count 0..79,
// chests 0..2, worlds 1..8; an entry a short list does not have reads as nothing won.
class Progress {
public:
    static constexpr int kLevels = 80;
    static constexpr int kWorlds = 8;
    static constexpr int kLevelsPerWorld = 10;
    static constexpr int kChests = Campaign::chests;
    static constexpr int kGames = kChests * kLevels;
    static constexpr int kLongestList = 240;
    // The pieces of a world the boss waits for, and the count the screens show them of.
    static constexpr int kPiecesForBoss = 24;

    // No lists: a free slot, or no player at all.
    Progress() = default;
    // From the lists in a profile map (keys "prc", "seq", "puzz", "cmp", "boss", "found").
    explicit Progress(const QMap<QString, QString>& profile);
    // A new player's lists: a random game order behind every level's chests, nothing won.
    static Progress fresh(std::mt19937& random);

    // The keys ("seq", "prc", "puzz", "cmp", "boss", "found") of the lists in a profile
    // map that do not have their stored shape: 240 game codes, 240 flags of games won and of pieces
    // received, 80 medals, 8 boss flags and 8 counts of pieces found, each at most the 30 games of
    // a world.
    static QStringList malformed(const QMap<QString, QString>& profile);
    // The list of a player who has won nothing, under its key; the game order is the
    // chest games in their own order behind every level.
    static QString blankList(const QString& key);

    // A player without lists (a free slot).
    bool empty() const { return seq_.isEmpty(); }
    // The game (1 binary puzzle, 2 pipes, 3 match game) behind a chest; 0 when unknown.
    int gameBehind(int level, int chest) const;
    bool won(int level, int chest) const;
    bool pieceReceived(int level, int chest) const;
    // The medal stored for a level.
    Medal medal(int level) const;
    bool bossBeaten(int world) const;
    bool allBossesBeaten() const;
    int piecesFound(int world) const;
    // The count a screen shows before "/24": never above what it is counted against.
    int piecesShown(int world) const;
    // Some game of the campaign has been won: the beginners' overlays stop.
    bool anyGameWon() const;
    // Share of the games won, in percent, two decimals, computed in single precision.
    float pct() const;
    // The shortest text that reads back as the same float, with at least one decimal.
    static QString pctText(float pct);

    // A won game of type 1..3 in level (0..79), with the level's GIFT list. Throws
    // std::invalid_argument when the lists have no entry for it.
    Gift recordWin(int level, int gameType, const QString& giftList);
    // A beaten boss of world 1..8.
    void recordBossWin(int world);
    // The medal the level's won games make.
    Medal earnedMedal(int level) const;
    // The medal of a level with this many of its games won.
    static Medal medalOf(int won);

    // The lists as they are stored.
    QString prc() const { return prc_.join(QLatin1Char(',')); }
    QString seq() const { return seq_.join(QLatin1Char(',')); }
    QString puzz() const { return puzz_.join(QLatin1Char(',')); }
    QString cmp() const { return cmp_.join(QLatin1Char(',')); }
    QString boss() const { return boss_.join(QLatin1Char(',')); }
    QString found() const { return found_.join(QLatin1Char(',')); }
    // Puts the six lists into the map under their keys.
    void writeTo(QMap<QString, QString>& profile) const;

    // The console lines for lists longer than any list should be.
    QStringList oversized(bool pieceWon) const;

private:
    static QString entry(const QStringList& list, int index);
    // An entry as a number from 0 to most; anything else, like text that is no number,
    // counts as 0.
    static int numberIn(const QString& entry, int most);
    int ones(int from, int count) const;
    void recountFound();

    QStringList prc_, seq_, puzz_, cmp_, boss_, found_;
};

} // namespace profile
