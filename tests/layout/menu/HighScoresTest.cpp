/*
 * Opens the high scores page and reads its nine lines back by position, as the labels are looked
 * up by their place on screen. The players and their figures are written to the store before the
 * page is opened. The tests cover the empty page, the ranking and the text form of each figure.
 */
#include "MenuFixture.h"

#include "layout/menu/HighScores.h"

#include <QLocale>

using namespace menu_test;

namespace {

class HighScoresTest : public MenuFixture {
protected:
    // The texts of line i (0-based): rank, name, share, score, time.
    QStringList line(int i) {
        const int x0 = service().x0;
        const int y = service().y0 + 235 + 30 * i;
        QStringList texts;
        const QRect cells[] = {{x0 + 270, y, 26, 40},
                               {x0 + 314, y, 130, 40},
                               {x0 + 412, y, 130, 40},
                               {x0 + 550, y, 130, 40},
                               {x0 + 680, y, 110, 40}};
        for (const QRect& r : cells) {
            items::gLabel* l = labelAt(screen(), r);
            // A missing label must not pass for the dash of an empty line.
            texts << (l ? l->text() : QStringLiteral("<none>"));
        }
        return texts;
    }
};

} // namespace

TEST_F(HighScoresTest, WithoutPlayersEveryLineIsADash) {
    go(QStringLiteral("SCORES"));
    ASSERT_NE(screenAs<menu::HighScores>(), nullptr);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(line(i), (QStringList{QStringLiteral("%1.").arg(i + 1), "-", "-", "-", "-"}))
            << i;
}

// Neither the ids nor the order of creation match the ranking, so only the score can explain it.
// Times gain an hour part when needed: 3725 seconds is 1:02:05, 95 is 1:35.
TEST_F(HighScoresTest, PlayersRankByScoreAndTheRestAreDashes) {
    createPlayer(1, QStringLiteral("Low"));
    createPlayer(5, QStringLiteral("Top"));
    createPlayer(3, QStringLiteral("Loser"));
    sql(QStringLiteral(
        "UPDATE PROFILES SET SCORE = 500, PLAYTIME = 61, PCT = 0.42 WHERE PRF_ID = 1"));
    sql(QStringLiteral("UPDATE PROFILES SET SCORE = 123456, PLAYTIME = 3725, PCT = 12.5 "
                       "WHERE PRF_ID = 5"));
    sql(QStringLiteral("UPDATE PROFILES SET PLAYTIME = 95 WHERE PRF_ID = 3"));
    go(QStringLiteral("SCORES"));
    EXPECT_EQ(line(0), (QStringList{"1.", "Top", "12.5%", "123,456", "1:02:05"}));
    EXPECT_EQ(line(1), (QStringList{"2.", "Low", "0.42%", "500", "1:01"}));
    EXPECT_EQ(line(2), (QStringList{"3.", "Loser", "0%", "0", "1:35"}));
    for (int i = 3; i < 9; ++i)
        EXPECT_EQ(line(i), (QStringList{QStringLiteral("%1.").arg(i + 1), "-", "-", "-", "-"}))
            << i;
}
