/*
 * Checks what the level end stores and shows after a game or a boss fight: score, time, medals,
 * pieces, gear, achievements and the player's next step. Each test seeds columns of the stored
 * profile, runs one or more results through play() or fightBoss(), and compares the database, the
 * service's loaded copy and the widgets. Several tests make the database refuse a write, to show
 * that a result lands whole or not at all and that the screen claims nothing that was not stored.
 * The tests share one set of labels across results, while the end panel is built anew for each.
 */
#include "layout/games/level/gEnd.h"
#include "layout/games/level/FlowFixture.h"
#include "layout/games/level/gAch.h"
#include "layout/games/level/gGift.h"
#include "layout/games/level/gStatus.h"
#include "layout/games/level/gUnsaved.h"
#include "layout/items/gTextZone.h"
#include "rules/level/gBoss.h"
#include "rules/level/gLevel.h"
#include "util/console/Console.h"
#include "util/db/Connection.h"

#include <QTest>

namespace {

using flow_testing::FlowFixture;

// Turns a stored comma list into entries counted from 0. In the lists with three entries per
// level, level L starts at 3 * (L - 1).
QStringList entries(const QString& list) {
    return list.split(QLatin1Char(','));
}

// A game screen's labels the level end takes over, on a screen of their own.
struct GameLabels {
    // Parent and owner of the labels below, and declared first because their initialisers take its
    // address.
    QWidget screen;
    items::gLabel* caption = new items::gLabel(&screen);
    items::gLabel* score = new items::gLabel(&screen);
    items::gLabel* medal = new items::gLabel(&screen);
    items::gLabel* totalTime = new items::gLabel(&screen);
    items::gLabel* totalScore = new items::gLabel(&screen);
    // Starts hidden, so a medal that is visible later was shown by the level end.
    GameLabels() { medal->hide(); }
};

// Fixture for results on a known player. The chests of level 1 are dealt as pipes, binary, match,
// which are games 2, 1 and 3, so a binary win sets index 1 of the stored lists.
class gEndTest : public FlowFixture {
protected:
    void SetUp() override {
        // The base sets up the player first; the known deal then replaces that player's chest
        // order.
        FlowFixture::SetUp();
        dealKnownChests();
    }

    // Stores and shows one level result on a fresh end panel. The game argument is the game's
    // number, not its chest position. The previous panel is destroyed here, so cards and labels
    // taken from it must not be used after another call.
    level::gEnd& play(int levelId, int game, bool won, long long seconds, int score) {
        end = std::make_unique<level::gEnd>(*app);
        end->showGameResult(labels.caption, labels.score, labels.medal, game,
                            *app->dao->getLevel(levelId), won, seconds, labels.totalTime,
                            labels.totalScore, score);
        return *end;
    }

    // The boss counterpart of play(). It hands over only the two totals labels, so caption, score
    // and medal stay as they were.
    level::gEnd& fightBoss(int bossId, bool won, long long seconds, int score) {
        end = std::make_unique<level::gEnd>(*app);
        end->showBossResult(*app->dao->getBoss(bossId), won, seconds, labels.totalTime,
                            labels.totalScore, score);
        return *end;
    }

    // The labels of the end panel that show a text, top of the stack first.
    QStringList texts() const {
        QStringList out;
        // Direct children only: text inside a card is a level deeper and does not count as text of
        // the panel.
        for (auto* l : end->findChildren<items::gLabel*>(Qt::FindDirectChildrenOnly))
            if (!l->text().isEmpty())
                out << l->text();
        return out;
    }

    // The card on top of the stack: the one whose close button the player can reach.
    level::gPopup* topCard() const {
        // childAt returns the deepest visible widget at the point, often the button itself, so the
        // loop climbs to the panel's direct child. The cast gives null when that is no card or
        // when nothing was hit.
        QWidget* hit = end->childAt(level::gPopup::x + 53 + 95, level::gPopup::y + 270 + 20);
        while (hit && hit->parentWidget() != end.get())
            hit = hit->parentWidget();
        return dynamic_cast<level::gPopup*>(hit);
    }

    void closeTopCard() {
        level::gPopup* card = topCard();
        // A fatal assertion ends only this helper; the calling test carries on.
        ASSERT_TRUE(card);
        QTest::mouseClick(card->closeButton(), Qt::LeftButton);
        // Frees a card that was closed with deleteLater, so that it is gone before the next
        // lookup.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Builds the line as the player reads it, so 1000 becomes a plus sign and the formatted number
    // inside the translated text.
    QString bonusLine(int bonus) const {
        return app->getText(QStringLiteral("lbl.winbonus"))
            .arg(QStringLiteral("+") + services::AppService::formatNumber(bonus));
    }

    GameLabels labels;
    // Declared after the labels and so destroyed before them, since the panel was given pointers
    // to them.
    std::unique_ptr<level::gEnd> end;
};

// The reference case for a win: a new player, 42 seconds and 100 points, checked in the database,
// on the panel and its cards, and in the service's copy.
TEST_F(gEndTest, FirstBinaryWinOnLevelOne) {
    play(1, 1, true, 42, 100);
    const services::ProfileMap row = stored();

    // The player starts at 0 and the game scored 100, so the rest is the bonus. It varies between
    // wins, hence the range: a total of 550 means a bonus of 450.
    const int added = row.value("totalScore").toInt() - 100;
    EXPECT_GE(added, 400);
    EXPECT_LE(added, 599);
    EXPECT_EQ(row.value("totalTime"), QStringLiteral("42"));
    EXPECT_EQ(row.value("started"), QStringLiteral("Y"));
    EXPECT_EQ(row.value("prc"),
              list(240, QStringLiteral("0"), {QStringLiteral("0"), QStringLiteral("1")}));
    // The gift is a puzzle piece, so its flag sits at the same position as the won flag.
    EXPECT_EQ(row.value("puzz"), row.value("prc"));
    EXPECT_EQ(entries(row.value("cmp"))[0], QStringLiteral("bronze"));
    EXPECT_EQ(row.value("found"), QStringLiteral("1,0,0,0,0,0,0,0"));
    // One of 240 games is 0.4167 percent, shown as 0.42.
    EXPECT_EQ(row.value("pct"), QStringLiteral("(0.42%)"));
    EXPECT_EQ(app->dao->getPuzzlePieces(slot, QStringLiteral("reactor1")),
              QStringList{QStringLiteral("p_r1_c5")});

    // What the player sees: the bonus, the level score with it, the new share, the medal.
    EXPECT_TRUE(texts().contains(bonusLine(added)));
    EXPECT_TRUE(texts().contains(services::AppService::formatNumber(100 + added)));
    EXPECT_TRUE(texts().contains(services::AppService::formatTime(42)));
    EXPECT_TRUE(texts().contains(app->getText(QStringLiteral("menu.completed")) +
                                 QStringLiteral(" 0.42%")));
    // The label's screen is not shown in this test, so isVisible would be false in any case.
    // isVisibleTo asks whether the label would appear if the screen did.
    EXPECT_TRUE(labels.medal->isVisibleTo(&labels.screen));
    EXPECT_TRUE(shows(labels.medal->icon(), app->images.getIcon(QStringLiteral("aw_bronze"))));
    EXPECT_FALSE(labels.score->isVisibleTo(&labels.screen));
    EXPECT_FALSE(labels.caption->isVisibleTo(&labels.screen));

    auto* status = end->findChild<level::gStatus*>();
    auto* gift = end->findChild<level::gGift*>();
    ASSERT_TRUE(status && gift);
    EXPECT_TRUE(status->isVisibleTo(end.get()));
    EXPECT_TRUE(shows(status->picture()->icon(), app->images.getIcon(QStringLiteral("aw_bronze"))));
    EXPECT_EQ(status->medalText()->text(), app->getText(QStringLiteral("menu.bronze")));
    EXPECT_TRUE(gift->isVisibleTo(end.get()));
    EXPECT_EQ(gift->giftText()->text(), app->getText(QStringLiteral("gift.puzz")));
    EXPECT_TRUE(
        shows(gift->picture()->icon(),
              app->images.getPieceIcon(QStringLiteral("elem1"), QStringLiteral("p_r1_c5"))));
    EXPECT_EQ(gift->picture()->geometry(), QRect(93, 122, 100, 100));

    // The service holds the player as stored.
    EXPECT_EQ(app->profile.value("totalScore"), row.value("totalScore"));
    EXPECT_TRUE(app->progress.won(0, 1));
}

// The game screen's totals column shows the stored totals as soon as they are stored,
// not the ones from before the game.
TEST_F(gEndTest, TheTotalsColumnShowsWhatWasStored) {
    // The seeds are far from zero, so a column showing only this game's values would fail. The
    // time then runs 3600 + 42 = 3642, + 18 = 3660, + 40 = 3700.
    setColumn(QStringLiteral("SCORE"), QStringLiteral("7000"));
    setColumn(QStringLiteral("PLAYTIME"), QStringLiteral("3600"));
    play(1, 1, true, 42, 100);
    // Compared with the stored row and not with a fixed number, because the bonus varies.
    EXPECT_EQ(labels.totalScore->text(),
              services::AppService::formatNumber(stored().value("totalScore").toLongLong()));
    EXPECT_EQ(labels.totalTime->text(), services::AppService::formatTime(3642));
    // A loss stores its time only, and the column says so.
    play(1, 3, false, 18, 900);
    EXPECT_EQ(labels.totalTime->text(), services::AppService::formatTime(3660));
    EXPECT_EQ(labels.totalScore->text(),
              services::AppService::formatNumber(stored().value("totalScore").toLongLong()));
    // So does a boss fight's.
    fightBoss(10, true, 40, 300);
    EXPECT_EQ(labels.totalTime->text(), services::AppService::formatTime(3700));
}

// A loss adds its 30 seconds to the seeded 100 and changes nothing else. Its 250 points are shown
// on the panel but do not reach the total.
TEST_F(gEndTest, LossAddsOnlyThePlayTime) {
    setColumn(QStringLiteral("SCORE"), QStringLiteral("700"));
    setColumn(QStringLiteral("PLAYTIME"), QStringLiteral("100"));
    const services::ProfileMap before = stored();
    play(1, 1, false, 30, 250);
    services::ProfileMap after = stored();

    EXPECT_EQ(after.value("totalTime"), QStringLiteral("130"));
    EXPECT_EQ(after.value("totalScore"), QStringLiteral("700"));
    // These columns change on a first win, so comparing each with its earlier value shows that no
    // part of the win path ran.
    for (const char* key : {"prc", "puzz", "cmp", "found", "pct"})
        EXPECT_EQ(after.value(key), before.value(key)) << key;
    EXPECT_TRUE(app->dao->getPuzzlePieces(slot, QStringLiteral("reactor1")).isEmpty());
    EXPECT_EQ(app->profile.value("totalScore"), QStringLiteral("700"));

    EXPECT_TRUE(texts().contains(services::AppService::formatNumber(250)));
    // Cuts the bonus line at its plus sign and looks for the words before it, which catches a
    // bonus of any amount.
    EXPECT_FALSE(
        texts().join(QLatin1Char('|')).contains(bonusLine(0).section(QLatin1Char('+'), 0, 0)));
    // Neither card is even created after a loss; it is not enough for them to be hidden.
    EXPECT_EQ(end->findChild<level::gStatus*>(), nullptr);
    EXPECT_EQ(end->findChild<level::gGift*>(), nullptr);
    EXPECT_TRUE(shows(labels.medal->icon(), app->images.getIcon(QStringLiteral("aw_none"))));
}

// Wins all three games of level 1 out of their numeric order. The medal depends on how many are
// won, while the piece depends on which game it was.
TEST_F(gEndTest, MedalGrowsWithEachGameOfTheLevel) {
    const struct {
        int game;
        const char* medal;
        const char* piece;
    } steps[] = {{2, "bronze", "p_r2_c5"}, {3, "silver", "p_r4_c1"}, {1, "gold", "p_r1_c5"}};
    QStringList pieces;
    for (const auto& s : steps) {
        SCOPED_TRACE(s.medal);
        play(1, s.game, true, 10, 0);
        EXPECT_EQ(entries(stored().value("cmp"))[0], QString::fromLatin1(s.medal));
        pieces << QString::fromLatin1(s.piece);
        // Both lists are sorted before comparing, so the order in which the database returns the
        // pieces does not matter.
        QStringList got = app->dao->getPuzzlePieces(slot, QStringLiteral("reactor1"));
        got.sort();
        QStringList want = pieces;
        want.sort();
        EXPECT_EQ(got, want);
        EXPECT_EQ(end->findChild<level::gStatus*>()->medalText()->text(),
                  app->getText(QStringLiteral("menu.") + QString::fromLatin1(s.medal)));
    }
    // Three pieces of the first puzzle are counted, and 3 of 240 games make 1.25 percent.
    EXPECT_EQ(stored().value("found"), QStringLiteral("3,0,0,0,0,0,0,0"));
    EXPECT_EQ(stored().value("pct"), QStringLiteral("(1.25%)"));
}

// Gifts are picked by game number, so on a level with two gifts game 3 has none. The win must
// still be stored.
TEST_F(gEndTest, GameBeyondTheGiftListGetsNothing) {
    int levelId = 0;
    // Stops at the first level with exactly two gifts; levelId stays 0 if there is none, which the
    // assertion below reports.
    for (int id = 1; id <= 80 && !levelId; ++id)
        if (app->dao->getLevel(id)->gift.split(QLatin1Char(',')).size() == 2)
            levelId = id;
    ASSERT_NE(levelId, 0) << "no level with two gifts";
    const int n = levelId - 1;
    QStringList seq = entries(app->profile.value("seq"));
    // Deals match, binary, pipes. With match in the first chest its won flag lands at 3 * n, which
    // for level 5 would be index 12.
    seq[3 * n] = QStringLiteral("3");
    seq[3 * n + 1] = QStringLiteral("1");
    seq[3 * n + 2] = QStringLiteral("2");
    setColumn(QStringLiteral("SEQ"), seq.join(QLatin1Char(',')));
    const services::ProfileMap before = stored();

    play(levelId, 3, true, 10, 0);
    const services::ProfileMap after = stored();
    EXPECT_EQ(entries(after.value("prc"))[3 * n], QStringLiteral("1"));
    EXPECT_EQ(after.value("puzz"), before.value("puzz"));
    EXPECT_EQ(after.value("found"), before.value("found"));
    // The card does exist after this win but stays hidden, so visibility is checked and not
    // absence.
    EXPECT_FALSE(end->findChild<level::gGift*>()->isVisibleTo(end.get()));
}

TEST_F(gEndTest, CloakBringsItsSecondHalf) {
    const int levelId = 54;
    // Guards the level data this test relies on: the cloak has to be the last gift, which is the
    // one game 3 brings.
    ASSERT_TRUE(app->dao->getLevel(levelId)->gift.endsWith(QLatin1String(",cloak1")));
    play(levelId, 3, true, 10, 0);

    QStringList owned;
    const db::RowSet gear = app->dao->getProfileGear(slot);
    for (int i = 0; i < gear.size(); ++i)
        owned << gear.get(i).get(QStringLiteral("DOLL_ITEM"));
    // Sorted, so the order of the two gear rows does not matter.
    owned.sort();
    EXPECT_EQ(owned, (QStringList{QStringLiteral("cloak1"), QStringLiteral("cloak2")}));
    auto* gift = end->findChild<level::gGift*>();
    EXPECT_TRUE(gift->isVisibleTo(end.get()));
    EXPECT_EQ(gift->giftText()->text(), app->getText(QStringLiteral("gift.gear")));
    // Only the half named in the gift list is pictured, although two were stored.
    EXPECT_TRUE(
        shows(gift->picture()->icon(), app->images.getGiftIcon(1, QStringLiteral("cloak1"))));
    // Gear is no piece: the piece lists stay.
    EXPECT_EQ(stored().value("found"), QStringLiteral("0,0,0,0,0,0,0,0"));
}

// 98900 + 200 points + 1000 bonus = 100100. Boss 30 is the third boss, so it sets index 2 of the
// flags and brings achievement 3.
TEST_F(gEndTest, BossWinAddsItsBonusAndMarksTheBoss) {
    setColumn(QStringLiteral("SCORE"), QStringLiteral("98900"));
    fightBoss(30, true, 20, 200);
    const services::ProfileMap row = stored();
    EXPECT_EQ(row.value("totalScore"), QStringLiteral("100100"));
    EXPECT_EQ(row.value("totalTime"), QStringLiteral("20"));
    EXPECT_EQ(row.value("boss"), QStringLiteral("0,0,1,0,0,0,0,0"));
    // The bonus is what takes the total past 99999: the score achievement comes with it.
    EXPECT_EQ(app->dao->getAchievements(slot),
              (QStringList{QStringLiteral("9"), QStringLiteral("3")}));
    EXPECT_TRUE(texts().contains(bonusLine(1000)));
    // The panel shows the fight's own score with its bonus, 200 + 1000, and not the new total.
    EXPECT_TRUE(texts().contains(services::AppService::formatNumber(1200)));
}

TEST_F(gEndTest, BossLossStillCountsAsAFight) {
    setColumn(QStringLiteral("SCORE"), QStringLiteral("5000"));
    // Two losses in a row: their times add up to 25, while score and boss flag stay.
    fightBoss(10, false, 20, 200);
    fightBoss(10, false, 5, 0);
    const services::ProfileMap row = stored();
    EXPECT_EQ(row.value("totalScore"), QStringLiteral("5000"));
    EXPECT_EQ(row.value("totalTime"), QStringLiteral("25"));
    EXPECT_EQ(row.value("boss"), QStringLiteral("0,0,0,0,0,0,0,0"));
    // Recorded after every fight.
    EXPECT_EQ(app->dao->getAchievements(slot),
              (QStringList{QStringLiteral("1"), QStringLiteral("1")}));
    // The cast also checks the kind of card on top: an achievement, as a loss has no medal or gift
    // to show.
    auto* card = dynamic_cast<level::gAch::Panel*>(topCard());
    ASSERT_TRUE(card);
    EXPECT_EQ(card->id(), QStringLiteral("1"));
    EXPECT_FALSE(
        texts().join(QLatin1Char('|')).contains(bonusLine(0).section(QLatin1Char('+'), 0, 0)));
}

// A lost fight's score is never stored, so it cannot earn the achievement for a total
// of 100,000 points either.
TEST_F(gEndTest, ALostBossFightEarnsNothingOnTheScoreItDoesNotStore) {
    setColumn(QStringLiteral("SCORE"), QStringLiteral("95000"));
    // Counting the lost points would give 95000 + 9990 = 104990, past the limit, so achievement 9
    // would appear if they were used.
    fightBoss(20, false, 30, 9990);
    EXPECT_EQ(stored().value("totalScore"), QStringLiteral("95000"));
    EXPECT_EQ(app->dao->getAchievements(slot), QStringList{QStringLiteral("2")});
    // Won, the same fight does take the total past 100,000.
    fightBoss(20, true, 30, 9990);
    // The list still holds the entry of the lost fight; the win adds 9 and then the boss's own 2
    // again.
    EXPECT_EQ(app->dao->getAchievements(slot),
              (QStringList{QStringLiteral("2"), QStringLiteral("9"), QStringLiteral("2")}));
}

// One win earns four achievements at once, which makes both the stored order and the stacking
// order visible.
TEST_F(gEndTest, AchievementCardsStackInCheckOrder) {
    setColumn(QStringLiteral("SCORE"), QStringLiteral("99600")); // over 99999 with any bonus
    play(1, 1, true, 10, 0);

    EXPECT_EQ(app->dao->getAchievements(slot),
              (QStringList{QStringLiteral("9"), QStringLiteral("14"), QStringLiteral("16"),
                           QStringLiteral("15")}));
    const services::ProfileMap row = stored();
    // The same win also sets these unlock columns, in the row that holds the result.
    for (const char* unlocked : {"hints", "multi", "clocks"})
        EXPECT_EQ(row.value(unlocked), QStringLiteral("1")) << unlocked;

    // Closing each card reveals the next: achievements, then the medal, then the gift.
    QStringList order;
    // Six rounds for four achievements, the medal and the gift. A round that finds no known card
    // adds nothing, so a missing card makes the list too short.
    for (int i = 0; i < 6; ++i) {
        level::gPopup* top = topCard();
        if (auto* ach = dynamic_cast<level::gAch::Panel*>(top))
            order << ach->id();
        else if (dynamic_cast<level::gStatus*>(top))
            order << QStringLiteral("status");
        else if (dynamic_cast<level::gGift*>(top))
            order << QStringLiteral("gift");
        closeTopCard();
    }
    EXPECT_EQ(order, (QStringList{QStringLiteral("9"), QStringLiteral("14"), QStringLiteral("16"),
                                  QStringLiteral("15"), QStringLiteral("status"),
                                  QStringLiteral("gift")}));
    // Nothing may be left below the gift.
    EXPECT_EQ(topCard(), nullptr);
}

// Wins pipes and then match for the same player. The first brings no achievement; the second
// brings 14 and the hints unlock, both in the database and in the loaded copy.
TEST_F(gEndTest, PipesWinUnlocksNothing) {
    setColumn(QStringLiteral("SCORE"), QStringLiteral("3000"));
    play(1, 2, true, 10, 0);
    EXPECT_TRUE(app->dao->getAchievements(slot).isEmpty());
    EXPECT_EQ(stored().value("hints"), QStringLiteral("0"));
    play(1, 3, true, 10, 0);
    EXPECT_EQ(app->dao->getAchievements(slot), QStringList{QStringLiteral("14")});
    EXPECT_EQ(app->profile.value("hints"), QStringLiteral("1"));
}

TEST_F(gEndTest, GameThatCompletesTheMedalsEarnsTheirAchievements) {
    // Every level gold but the first, which lacks its match game.
    QStringList cmp = entries(list(80, QStringLiteral("gold")));
    // The medal column and the won flags have to agree: silver for level 1 goes with two of its
    // three flags set. Index 2 is match in the known deal.
    cmp[0] = QStringLiteral("silver");
    setColumn(QStringLiteral("CMP"), cmp.join(QLatin1Char(',')));
    QStringList prc = entries(list(240, QStringLiteral("1")));
    prc[2] = QStringLiteral("0");
    setColumn(QStringLiteral("PRC"), prc.join(QLatin1Char(',')));
    // Achievements 11 and 12 are already held, so the final list shows that only 13 is new and
    // that neither is recorded a second time.
    app->dao->addAchievement(slot, QStringLiteral("11"));
    app->dao->addAchievement(slot, QStringLiteral("12"));

    play(1, 3, true, 10, 0);
    EXPECT_EQ(app->dao->getAchievements(slot),
              (QStringList{QStringLiteral("11"), QStringLiteral("12"), QStringLiteral("13")}));
    EXPECT_EQ(stored().value("pct"), QStringLiteral("(100.0%)"));
}

// The piece has no table to go to, so its insert fails and the whole result has to stay out of the
// database and out of memory.
TEST_F(gEndTest, FailedWriteIsReportedAndTheStoredPlayerKept) {
    app->dao->database().execute(QStringLiteral("DROP TABLE PUZZLEPIECES"));
    const services::ProfileMap before = stored();
    // Capturing starts before the game is stored, so the message of the failed write is caught.
    console::Capture console;
    play(1, 1, true, 42, 100); // the piece cannot be stored

    EXPECT_TRUE(console.contains(QStringLiteral("level result not stored")));
    const services::ProfileMap after = stored();
    for (const char* key : {"totalScore", "totalTime", "prc", "puzz", "cmp", "found"})
        EXPECT_EQ(after.value(key), before.value(key)) << key;
    // Nothing the database does not hold stays in memory.
    EXPECT_EQ(app->profile.value("prc"), before.value("prc"));
    EXPECT_EQ(app->profile.value("totalScore"), before.value("totalScore"));
}

// A win whose result cannot be stored must not keep its gift, and a gift that cannot
// be stored must not leave the result behind: the database refuses one of the writes.
TEST_F(gEndTest, GiftAndResultAreStoredTogetherOrNotAtAll) {
    // Covers both kinds of gift, and for each a refusal of the gift's own row and one of the
    // profile row. Whichever of the two is written first, the other must not remain alone.
    const struct {
        const char* name;
        int levelId;
        int game;
        const char* refusal; // the trigger that makes one write fail
    } cases[] = {
        {"piece, result refused", 1, 1, "BEFORE UPDATE ON PROFILES"},
        {"piece refused", 1, 1, "BEFORE INSERT ON PUZZLEPIECES"},
        {"gear, result refused", 54, 3, "BEFORE UPDATE ON PROFILES"},
        {"gear refused", 54, 3, "BEFORE INSERT ON AVATAR_PROFILE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // RAISE(ABORT) undoes only the statement that fired the trigger and leaves an open
        // transaction open. Earlier writes of the same result disappear only if the storing code
        // rolls them back.
        app->dao->database().execute(QStringLiteral("CREATE TRIGGER APP.REFUSE ") +
                                     QLatin1String(c.refusal) +
                                     QStringLiteral(" BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        const services::ProfileMap before = stored();
        console::Capture console;
        play(c.levelId, c.game, true, 42, 100);

        EXPECT_TRUE(console.contains(QStringLiteral("level result not stored")));
        const services::ProfileMap after = stored();
        for (const char* key :
             {"totalScore", "totalTime", "started", "prc", "puzz", "cmp", "found", "pct"})
            EXPECT_EQ(after.value(key), before.value(key)) << key;
        // Pieces and gear are both checked in each case, although a case refuses at most one of
        // them.
        EXPECT_TRUE(app->dao->getPuzzlePieces(slot, QStringLiteral("reactor1")).isEmpty());
        EXPECT_TRUE(app->dao->getProfileGear(slot).isEmpty());
        // The trigger has to go before the next case, which creates one with the same name, and
        // before the wins below.
        app->dao->database().execute(QStringLiteral("DROP TRIGGER APP.REFUSE"));
    }
    // With nothing refused the same wins store both.
    play(1, 1, true, 42, 100);
    play(54, 3, true, 42, 100);
    EXPECT_EQ(app->dao->getPuzzlePieces(slot, QStringLiteral("reactor1")).size(), 1);
    EXPECT_EQ(app->dao->getProfileGear(slot).size(), 2); // cloak1 and cloak2
    EXPECT_EQ(entries(stored().value("prc"))[1], QStringLiteral("1"));
}

// Achievements and their unlocks belong to the result that earned them: when the
// result cannot be stored, neither can they, for a game as for a boss.
TEST_F(gEndTest, AchievementsLandWithTheirResultOrNotAtAll) {
    const struct {
        bool boss;
        const char* failure;
    } cases[] = {{false, "level result not stored"}, {true, "boss result not stored"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.boss ? "boss" : "game");
        // Both cases pass 99999: the boss win gives 99600 + 200 + 1000 = 100800, the game at least
        // 99600 + 400 = 100000.
        const auto win = [&] { c.boss ? fightBoss(30, true, 20, 200) : play(1, 1, true, 10, 0); };
        setColumn(QStringLiteral("SCORE"), QStringLiteral("99600")); // any win passes 99999
        // The game case ends with a win that sets unlocks, so they are put back before the boss
        // case.
        for (const char* unlock : {"HINTS", "MULTI", "CLOCKS"})
            setColumn(QLatin1String(unlock), QStringLiteral("0"));
        // Only the score is refused: the unlocks alone would go through.
        app->dao->database().execute(
            QStringLiteral("CREATE TRIGGER APP.REFUSE BEFORE UPDATE OF SCORE ON PROFILES "
                           "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        // Read before the refused win, so the comparison covers additions as well as losses.
        const QStringList before = app->dao->getAchievements(slot);
        console::Capture console;
        win();

        EXPECT_TRUE(console.contains(QString::fromLatin1(c.failure)));
        EXPECT_EQ(app->dao->getAchievements(slot), before);
        for (const char* unlock : {"hints", "multi", "clocks"})
            EXPECT_EQ(stored().value(unlock), QStringLiteral("0")) << unlock;
        app->dao->database().execute(QStringLiteral("DROP TRIGGER APP.REFUSE"));

        // The same win once more with the trigger gone, which shows that the refusal alone kept
        // the achievement out.
        win();
        EXPECT_TRUE(app->dao->getAchievements(slot).contains(QStringLiteral("9")));
        // Leaves the table empty for the next case, so achievement 9 cannot be there from this
        // one.
        app->dao->database().execute(QStringLiteral("DELETE FROM ACHIEVEMENTS"));
    }
}

// A win the store refuses is not shown as a win: no medal, no gift, no new share, the
// totals as stored; a card says in the player's words that it could not be saved and
// why, and its button stores the same result once the cause is gone, without a replay.
TEST_F(gEndTest, ARefusedWinClaimsNothingAndCanBeStoredLater) {
    // Declared outside the table because the lambdas of the first case refer to it, and because
    // the lock has to last from refuse() to allow().
    std::unique_ptr<db::Connection> holder;
    const struct {
        const char* name;
        const char* reasonId;
        std::function<void()> refuse;
        std::function<void()> allow;
    } cases[] = {
        {"another copy holds the store", "save.busy",
         [&] {
             holder = db::Connection::open(app->dao->database().file(),
                                           db::Connection::Mode::OpenExisting);
             // Takes SQLite's write lock at once. Other connections can still read, so stored()
             // works while the result cannot be written.
             holder->execute(QStringLiteral("BEGIN IMMEDIATE"));
         },
         [&] { holder.reset(); }},
        {"the store refuses the row", "save.other",
         [&] {
             app->dao->database().execute(
                 QStringLiteral("CREATE TRIGGER APP.REFUSE BEFORE UPDATE ON PROFILES BEGIN "
                                "SELECT RAISE(ABORT, 'refused'); END"));
         },
         [&] { app->dao->database().execute(QStringLiteral("DROP TRIGGER APP.REFUSE")); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case ended with a stored win, so its flag and score are put back. This has
        // to come before refuse(), which blocks updates of the profile.
        setColumn(QStringLiteral("PRC"), list(240, QStringLiteral("0")));
        setColumn(QStringLiteral("SCORE"), QStringLiteral("500"));
        // Emptied so that the total found later was written by this round's panel.
        labels.totalScore->setText(QString());
        labels.medal->hide();
        c.refuse();
        console::Capture console;
        play(1, 1, true, 42, 100);

        EXPECT_TRUE(console.contains(QStringLiteral("level result not stored")));
        level::gUnsaved* card = end->unsavedCard();
        ASSERT_TRUE(card);
        EXPECT_TRUE(card->isVisibleTo(end.get()));
        EXPECT_EQ(card->reason()->text(), app->getText(QLatin1String(c.reasonId)));
        // The medal and gift cards are absent while the result is not stored; they may come only
        // after a successful retry.
        EXPECT_FALSE(end->findChild<level::gStatus*>());
        EXPECT_FALSE(end->findChild<level::gGift*>());
        EXPECT_FALSE(labels.medal->isVisibleTo(&labels.screen));
        EXPECT_FALSE(texts().contains(app->getText(QStringLiteral("menu.completed")) +
                                      QStringLiteral(" 0.42%")));
        // The column falls back to the stored 500, without the game's 100 points or its bonus.
        EXPECT_EQ(labels.totalScore->text(), services::AppService::formatNumber(500));
        EXPECT_EQ(app->profile.value("prc"), list(240, QStringLiteral("0")));

        // Still refused: the card stays and says so again.
        QTest::mouseClick(card->retryButton(), Qt::LeftButton);
        // The same card object remains after a failed retry, so the pointer can be used again
        // below.
        EXPECT_EQ(end->unsavedCard(), card);
        EXPECT_EQ(stored().value("totalScore"), QStringLiteral("500"));

        c.allow();
        QTest::mouseClick(card->retryButton(), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(end->unsavedCard());
        // Taken from the result after it was stored, because the bonus is not a fixed number. With
        // 450 the total is 500 + 100 + 450 = 1050.
        const int bonus = end->result().bonus;
        EXPECT_GE(bonus, 400);
        EXPECT_EQ(stored().value("totalScore"), QString::number(500 + 100 + bonus));
        EXPECT_EQ(entries(stored().value("prc"))[1], QStringLiteral("1"));
        // Three attempts were made, yet the 42 seconds count once.
        EXPECT_EQ(stored().value("totalTime"), QStringLiteral("42"));
        auto* status = end->findChild<level::gStatus*>();
        ASSERT_TRUE(status);
        EXPECT_TRUE(status->isVisibleTo(end.get()));
        EXPECT_TRUE(labels.medal->isVisibleTo(&labels.screen));
        EXPECT_EQ(labels.totalScore->text(), services::AppService::formatNumber(500 + 100 + bonus));
        // Piece and play time go back to their starting state, so the next case's checks on a
        // single win hold again.
        app->dao->database().execute(QStringLiteral("DELETE FROM PUZZLEPIECES"));
        setColumn(QStringLiteral("PLAYTIME"), QStringLiteral("0"));
    }
}

// A refused boss fight claims no beaten boss either.
TEST_F(gEndTest, ARefusedBossWinIsNotShownAsBeaten) {
    // Refuses each update of the profile row, so the boss flag, score and time of the fight cannot
    // be stored.
    app->dao->database().execute(
        QStringLiteral("CREATE TRIGGER APP.REFUSE BEFORE UPDATE ON PROFILES BEGIN "
                       "SELECT RAISE(ABORT, 'refused'); END"));
    fightBoss(30, true, 20, 200);
    ASSERT_TRUE(end->unsavedCard());
    // The bonus line is a claim of victory too, so it may appear only after the retry has stored
    // the fight.
    EXPECT_FALSE(texts().contains(bonusLine(1000)));
    app->dao->database().execute(QStringLiteral("DROP TRIGGER APP.REFUSE"));
    QTest::mouseClick(end->unsavedCard()->retryButton(), Qt::LeftButton);
    EXPECT_FALSE(end->unsavedCard());
    EXPECT_TRUE(texts().contains(bonusLine(1000)));
    // A new player's 0 + 200 + 1000; the refused attempt added nothing.
    EXPECT_EQ(stored().value("totalScore").toInt(), 1200);
}

// Two copies of the game on one data folder, each with the player as it was when they
// loaded it: each result is applied to what is stored, so neither loses the other's.
TEST_F(gEndTest, AResultIsAppliedToTheStoredPlayerNotToAStaleCopy) {
    // A second service on the same data, loaded before the first one stores its win, so its copy
    // of the player is out of date from then on.
    services::AppService other(1024, 768, nullptr);
    other.loadProfile();
    play(1, 1, true, 42, 100); // this copy wins the binary game of level 1
    const long long afterFirst = stored().value("totalScore").toLongLong();

    GameLabels otherLabels;
    level::gEnd otherEnd(other);
    // The other copy still holds the player from before that win.
    ASSERT_FALSE(other.progress.won(0, 1));
    // A pipes win with 10 seconds and 50 points, stored through the stale service.
    otherEnd.showGameResult(otherLabels.caption, otherLabels.score, otherLabels.medal, 2,
                            *other.dao->getLevel(1), true, 10, otherLabels.totalTime,
                            otherLabels.totalScore, 50);

    const services::ProfileMap row = stored();
    EXPECT_EQ(entries(row.value("prc"))[0], QStringLiteral("1")); // pipes, the other copy
    EXPECT_EQ(entries(row.value("prc"))[1], QStringLiteral("1")); // binary, this copy
    // 42 + 10. Writing from the stale copy would have left 10.
    EXPECT_EQ(row.value("totalTime"), QStringLiteral("52"));
    // The second result builds on the total the first one left, plus its own 50 points and bonus.
    EXPECT_EQ(row.value("totalScore").toLongLong(), afterFirst + 50 + otherEnd.result().bonus);
    // The first copy's piece keeps its flag.
    EXPECT_TRUE(app->dao->getPuzzlePieces(slot, QStringLiteral("reactor1"))
                    .contains(QStringLiteral("p_r1_c5")));
    EXPECT_EQ(entries(row.value("puzz"))[1], QStringLiteral("1"));
}

// The panel's way on follows the level as stored: the lost game again, the next closed
// chest, the level a second medal opens, the boss again. (Level 1 holds pipes, binary
// and match behind its chests.)
TEST_F(gEndTest, TheWayOnFollowsTheStoredLevel) {
    // The steps run in order on one player, so each starts from what the previous ones stored.
    // CHEST_ actions carry the game's number, not the chest's position: match is CHEST_3. After
    // binary and match the level has silver and level 2 opens, although pipes is not won yet.
    struct Step {
        int game; // 0: boss 10
        bool won;
        const char* action;
        const char* textId;
    } const steps[] = {
        {1, false, "CHEST_1", "menu.again"},
        {1, true, "CHEST_3", "menu.nextchest"}, // the chest after binary's
        {3, true, "LEVEL_2", "menu.nextlevel"},
        {0, false, "BOSS_10", "menu.again"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.action);
        // Game 0 selects the boss fight; both branches return the panel, which is not needed here.
        step.game ? play(1, step.game, step.won, 10, 100) : fightBoss(10, step.won, 10, 100);
        items::gLabel* next = end->nextStepButton();
        ASSERT_TRUE(next);
        // A label's object name is its action, which decides where a press leads.
        EXPECT_EQ(next->objectName(), QString::fromLatin1(step.action));
        EXPECT_EQ(next->text(), app->getText(QString::fromLatin1(step.textId)));
        // With the service's listener attached, a press on the label goes through the app's
        // ordinary navigation.
        EXPECT_EQ(next->listener(), app->actionListener);
    }
}

} // namespace
