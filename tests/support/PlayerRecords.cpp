/*
 * Builds one player record with every list filled in by rule, and prints a record as text for test
 * messages. The lists are gathered entry by entry and joined with commas into the strings the
 * record holds. The printer takes the opposite path, encoding a record through PlayerFile and
 * keeping only what follows the first blank line.
 */
#include "support/PlayerRecords.h"

namespace testing_support {

services::PlayerRecord fullCampaign(const QString& name, const QList<int>& gear,
                                    const QStringList& skins) {
    services::PlayerRecord p;
    p.name = name;
    p.doll = 2;
    p.started = QStringLiteral("Y");
    p.story = QStringLiteral("1");
    p.score = 9876543210LL;
    p.playTime = 123457;
    p.sound = 0;
    p.effect = 1;
    p.timed = 0;
    p.mistakes = 0;
    p.multi = QStringLiteral("1");
    p.clocks = QStringLiteral("1");
    p.hints = QStringLiteral("1");
    p.hintsSeen = QStringLiteral("Y");
    p.pct = QStringLiteral("100.0"); // as the database gives a DOUBLE back
    QStringList seq, prc, puzz, cmp;
    // Three different orders in turn, so games that swap places or lose their order no longer
    // match. Game 4 (n = 4) gets 3,1,2.
    const QStringList orders[] = {{"1", "2", "3"}, {"3", "1", "2"}, {"2", "3", "1"}};
    for (int n = 0; n < 80; ++n) {
        seq << orders[n % 3];
        cmp << QStringLiteral("gold");
        for (int k = 0; k < 3; ++k) {
            prc << QStringLiteral("1");
            // 25 pieces in each world's 30 games.
            puzz << ((n % 10) * 3 + k < 25 ? QStringLiteral("1") : QStringLiteral("0"));
        }
    }
    // The 80 games give 240 entries each in seq, prc and puzz, but 80 in cmp, which takes one per
    // game.
    p.seq = seq.join(',');
    p.prc = prc.join(',');
    p.puzz = puzz.join(',');
    p.cmp = cmp.join(',');
    p.boss = QStringLiteral("1,1,1,1,1,1,1,1");
    p.found = QStringLiteral("25,25,25,25,25,25,25,25");
    p.gear = gear;
    for (int a = 1; a <= 16; ++a)
        p.achievements << QString::number(a);
    // Each skin adds 25 pieces, p_r1_c1 to p_r5_c5, row by row; an empty skin list adds none.
    for (const QString& skin : skins)
        for (int r = 1; r <= 5; ++r)
            for (int c = 1; c <= 5; ++c)
                p.pieces << services::PlayerRecord::Piece{
                    skin, QStringLiteral("p_r%1_c%2").arg(r).arg(c)};
    using freeplay::Difficulty;
    using freeplay::Game;
    p.bests = {{Game::Binary, 14, Difficulty::Hard, {12, 9, 361, 2480}},
               {Game::Pipes, 6, Difficulty::Easy, {3, 0, std::nullopt, std::nullopt}},
               {Game::Match, 12, Difficulty::Normal, {1, 1, 95, 1210}},
               {Game::Sliding, 4, Difficulty::Normal, {7, 5, 40, 905}}};
    return p;
}

} // namespace testing_support

#include "services/PlayerFile.h"

// GoogleTest finds this by the argument's namespace, so it has to stay in services beside
// PlayerRecord.
void services::PrintTo(const PlayerRecord& player, std::ostream* out) {
    const QByteArray file = PlayerFile::encode(player);
    *out << file.mid(file.indexOf("\n\n") + 2).toStdString();
}
