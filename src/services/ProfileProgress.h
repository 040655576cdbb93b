#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#include <random>

namespace services {

// The progress lists of one player (seq, prc, puzz, cmp, boss, found) and the rules
// that change them when a game is won. Entries are kept as the texts they are stored as.
class ProfileProgress {
public:
    static constexpr int kLevels = 80;
    static constexpr int kWorlds = 8;
    static constexpr int kLevelsPerWorld = 10;
    static constexpr int kGames = 3 * kLevels;
    static constexpr int kLongestList = 240;

    struct Gift {
        QString code;       // empty when the level gives nothing for this game
        bool piece = false; // a puzzle piece ("p_r.._c..") rather than an avatar item
    };

    // From the lists in a profile map; a free slot has none.
    explicit ProfileProgress(const QMap<QString, QString>& profile);
    // A new player's lists: a random game order behind every level's chests, nothing won.
    static ProfileProgress fresh(std::mt19937& random);

    // A won game of type 1..3 in level levelNumber (0..79), with the level's GIFT list.
    // Throws std::invalid_argument when the lists have no entry for it.
    Gift recordWin(int levelNumber, int gameType, const QString& giftList);
    // A beaten boss of world 1..8.
    void recordBossWin(int world);

    QString prc() const { return prc_.join(QLatin1Char(',')); }
    QString seq() const { return seq_.join(QLatin1Char(',')); }
    QString puzz() const { return puzz_.join(QLatin1Char(',')); }
    QString cmp() const { return cmp_.join(QLatin1Char(',')); }
    QString boss() const { return boss_.join(QLatin1Char(',')); }
    QString found() const { return found_.join(QLatin1Char(',')); }

    QString medal(int levelNumber) const;
    // Share of the games won, in percent, two decimals, computed in single precision.
    float pct() const;
    // The shortest text that reads back as the same float, with at least one decimal.
    static QString pctText(float pct);

    // Puts the six lists into the map under their keys.
    void writeTo(QMap<QString, QString>& profile) const;

private:
    ProfileProgress() = default;
    int ones(int from, int count) const;
    void recountFound();
    void warnOversized(bool pieceWon) const;

    QStringList prc_, seq_, puzz_, cmp_, boss_, found_;
};

} // namespace services
