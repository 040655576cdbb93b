/*
 * Builds the treasure screen for level 1 on data written column by column, then checks which
 * pictures, places and texts its labels have and how they answer the pointer. Labels are found by
 * their action string, and pictures are compared as icons. What the screen shows is settled when
 * it is constructed, so each test writes its columns and sets the mode first. The level object is
 * shared with the screen, and the tests read the game states back through it.
 */
#include "layout/menu/Treasures.h"
#include "layout/games/level/FlowFixture.h"
#include "layout/items/gTextZone.h"
#include "rules/level/gLevel.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QEnterEvent>
#include <QTest>

namespace {

using flow_testing::FlowFixture;

class TreasuresTest : public FlowFixture {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        // Level 1's games: pipes, binary, match behind chests 0, 1, 2.
        setColumn(QStringLiteral("SEQ"),
                  list(240, QStringLiteral("1"),
                       {QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("3")}));
        // Fetched after SEQ is written, so the level is read with the sequence set above. PRC, CMP
        // and FND are written later by the tests, after this call.
        level = app->dao->getLevel(1);
    }

    // Gives null when the widget found is not a gLabel, so tests that go on to use the result
    // several times assert it first.
    items::gLabel* label(QWidget& screen, const char* action) {
        return qobject_cast<items::gLabel*>(testing_support::findByAction(&screen, action));
    }

    // Goes by picture instead of action, for labels that are told apart only by their icon.
    // findChildren searches at every depth and ignores visibility, so a hidden label with this
    // icon counts too.
    int countShowing(QWidget& screen, const QString& picture) {
        const auto icon = app->images.getIcon(picture);
        int n = 0;
        for (auto* l : screen.findChildren<items::gLabel*>())
            n += shows(l->icon(), icon) ? 1 : 0;
        return n;
    }

    std::shared_ptr<level::gLevel> level;
};

// SEQ is 2, 1, 3, so the action follows the game in each place while the picture follows the
// place: the second place holds game 1, giving CHEST_1 with picture chest3.
TEST_F(TreasuresTest, NewPlayerSeesClosedChestsInSeqOrder) {
    menu::Treasures screen(level, *app);
    const struct {
        const char* action;
        const char* picture;
        QRect bounds;
    } chests[] = {{"CHEST_2", "chest1", {404, 330, 185, 176}},
                  {"CHEST_1", "chest3", {664, 349, 185, 174}},
                  {"CHEST_3", "chest2", {573, 228, 138, 168}}};
    for (const auto& c : chests) {
        SCOPED_TRACE(c.action);
        auto* chest = label(screen, c.action);
        ASSERT_TRUE(chest);
        // The table's bounds are relative to the screen's origin, which x0 and y0 shift.
        EXPECT_EQ(chest->geometry(), c.bounds.translated(app->x0, app->y0));
        EXPECT_TRUE(shows(chest->icon(), app->images.getIcon(QString::fromLatin1(c.picture))));
        // A closed chest's hover picture is its own name plus one underscore, such as chest1_ for
        // chest1.
        EXPECT_TRUE(shows(chest->hoverIcon(), app->images.getIcon(QString::fromLatin1(c.picture) +
                                                                  QStringLiteral("_"))));
    }
    EXPECT_EQ(countShowing(screen, QStringLiteral("aw_none")), 1);
    EXPECT_EQ(countShowing(screen, QStringLiteral("point_bottom")), 3);
    auto* bag = label(screen, "PUZZLEBAG");
    ASSERT_TRUE(bag);
    EXPECT_EQ(bag->text(), QStringLiteral("\n\n0/24"));
    EXPECT_EQ(level->gameStates.value(QStringLiteral("1")), QStringLiteral("0"));
    EXPECT_EQ(label(screen, "LEVELS")->listener(), &navigation);
}

TEST_F(TreasuresTest, WonGameOpensItsChestAndPutsTheGameInReview) {
    // PRC goes by place in the sequence, not by game number. Its second entry is 1, and the second
    // place holds game 1, so CHEST_1 is the one that opens.
    setColumn(QStringLiteral("PRC"),
              list(240, QStringLiteral("0"), {QStringLiteral("0"), QStringLiteral("1")}));
    setColumn(QStringLiteral("CMP"), list(80, QStringLiteral("none"), {QStringLiteral("bronze")}));
    setColumn(QStringLiteral("FND"), list(8, QStringLiteral("0"), {QStringLiteral("1")}));
    menu::Treasures screen(level, *app);

    auto* won = label(screen, "CHEST_1");
    ASSERT_TRUE(won);
    EXPECT_TRUE(shows(won->icon(), app->images.getIcon(QStringLiteral("chest3__"))));
    // An open chest has the same picture with and without hover, so it no longer changes under the
    // pointer.
    EXPECT_TRUE(shows(won->hoverIcon(), app->images.getIcon(QStringLiteral("chest3__"))));
    EXPECT_TRUE(
        shows(label(screen, "CHEST_2")->icon(), app->images.getIcon(QStringLiteral("chest1"))));
    EXPECT_EQ(level->gameStates.value(QStringLiteral("1")), QStringLiteral("1"));
    EXPECT_EQ(level->gameStates.value(QStringLiteral("2")), QStringLiteral("0"));
    EXPECT_EQ(countShowing(screen, QStringLiteral("aw_bronze")), 1);
    // One win removes all three pointers, also those of the two chests that are still closed.
    EXPECT_EQ(countShowing(screen, QStringLiteral("point_bottom")), 0);
    EXPECT_EQ(label(screen, "PUZZLEBAG")->text(), QStringLiteral("\n\n1/24"));
}

// A world gives its 25th piece too; the bag counts against the 24 the boss waits for
// and never reads 25/24.
TEST_F(TreasuresTest, TheBagNeverCountsAboveItsTotal) {
    for (const char* found : {"24", "25"}) {
        setColumn(QStringLiteral("FND"), list(8, QStringLiteral("0"), {QLatin1String(found)}));
        menu::Treasures screen(level, *app);
        EXPECT_EQ(label(screen, "PUZZLEBAG")->text(), QStringLiteral("\n\n24/24")) << found;
    }
}

// The first two places are marked as won in PRC, which would open CHEST_2 and CHEST_1 in a normal
// game. The mode has to be set before the screen is constructed to have its effect.
TEST_F(TreasuresTest, BoardDesignModeKeepsEveryChestClosed) {
    setColumn(QStringLiteral("PRC"),
              list(240, QStringLiteral("0"), {QStringLiteral("1"), QStringLiteral("1")}));
    app->mode = play::Mode::BoardDesign;
    menu::Treasures screen(level, *app);
    EXPECT_TRUE(
        shows(label(screen, "CHEST_2")->icon(), app->images.getIcon(QStringLiteral("chest1"))));
    EXPECT_TRUE(
        shows(label(screen, "CHEST_1")->icon(), app->images.getIcon(QStringLiteral("chest3"))));
    EXPECT_EQ(level->gameStates.value(QStringLiteral("1")), QStringLiteral("0"));
    EXPECT_EQ(level->gameStates.value(QStringLiteral("2")), QStringLiteral("0"));
}

TEST_F(TreasuresTest, HoveringTheBagExplainsIt) {
    menu::Treasures screen(level, *app);
    const QString story = app->getStoryText(1);
    ASSERT_EQ(screen.storyZone()->text(), story);
    auto* bag = label(screen, "PUZZLEBAG");
    const QString info = app->getText(QStringLiteral("info.bag"));
    // If both texts were equal, the hover checks below would pass without the zone ever changing.
    ASSERT_NE(info, story);
    // The pointer look as the toolkit delivers it: enter, then leave.
    QEnterEvent enter(QPointF(10, 10), QPointF(10, 10), bag->mapToGlobal(QPointF(10, 10)));
    // sendEvent delivers the event before it returns and does not take ownership, so the event can
    // live on the stack and the text can be checked at once.
    QCoreApplication::sendEvent(bag, &enter);
    EXPECT_EQ(screen.storyZone()->text(), info);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(bag, &leave);
    EXPECT_EQ(screen.storyZone()->text(), story);
}

TEST_F(TreasuresTest, ChestsAndBagOpenOnPress) {
    menu::Treasures screen(level, *app);
    screen.show();
    QTest::mousePress(label(screen, "CHEST_3"), Qt::LeftButton);
    // Checked before the release, so the action must come from the press itself. The later list of
    // exactly two entries also shows that the release adds none.
    EXPECT_EQ(navigation.performed, QStringList{QStringLiteral("CHEST_3")});
    QTest::mouseRelease(label(screen, "CHEST_3"), Qt::LeftButton);
    QTest::mousePress(label(screen, "PUZZLEBAG"), Qt::LeftButton);
    EXPECT_EQ(navigation.performed,
              (QStringList{QStringLiteral("CHEST_3"), QStringLiteral("PUZZLEBAG")}));
}

} // namespace
