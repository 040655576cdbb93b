/*
 * Checks the campaign map: which markers a player's progress opens, how they look and where they
 * sit, and what the design modes change. The tests write progress into the profile's columns and
 * set the mode first, then construct a menu::Levels and look for its labels by action name. A
 * change of progress or mode is therefore followed by a new map. The last test goes the other way,
 * from a dragged marker back to the stored position.
 */
#include "layout/menu/Levels.h"
#include "layout/games/level/FlowFixture.h"
#include "layout/items/gTextZone.h"
#include "rules/level/gBoss.h"
#include "support/TestSupport.h"

#include <QMessageBox>
#include <QTest>

#include <algorithm>
#include <set>

namespace {

using flow_testing::FlowFixture;

// The action names of all markers on a map, in no particular order.
std::set<QString> markers(QWidget& map) {
    // A set, so the order in which Qt finds the children does not matter. Other labels, such as
    // the way back, are left out by their names.
    std::set<QString> names;
    for (auto* label : map.findChildren<items::gLabel*>()) {
        const QString name = label->objectName();
        if (name.startsWith(QLatin1String("LEVEL_")) || name.startsWith(QLatin1String("BOSS_")))
            names.insert(name);
    }
    return names;
}

// The markers expected when levels 1 to last are open, without bosses: levelsUpTo(2) is LEVEL_1
// and LEVEL_2.
std::set<QString> levelsUpTo(int last) {
    std::set<QString> names;
    for (int id = 1; id <= last; ++id)
        names.insert(QStringLiteral("LEVEL_") + QString::number(id));
    return names;
}

// The texts of the text zones on a map.
QStringList zoneTexts(QWidget& map) {
    QStringList texts;
    for (auto* zone : map.findChildren<items::gTextZone*>())
        texts << zone->text();
    return texts;
}

bool anyEndsWith(const QStringList& texts, const QString& end) {
    return std::any_of(texts.begin(), texts.end(),
                       [&](const QString& t) { return t.endsWith(end); });
}

class LevelsTest : public FlowFixture {};

// Silver opens the next level and bronze does not. The boss of world 1 needs its tenth level won
// with silver and 24 pieces; with 20 the map shows a hint instead. Once the boss is beaten its
// marker goes and level 11 opens, though the hint stays while pieces are missing. Test mode shows
// the boss without any pieces.
TEST_F(LevelsTest, MarkersOpenByMedalsPiecesAndBosses) {
    const QString silver = QStringLiteral("silver");
    const QString gold = QStringLiteral("gold");
    const QStringList world1Silver(10, silver);
    const QStringList world1Gold(10, gold);
    const struct Case {
        const char* what;
        QStringList cmp;
        QStringList found;
        QStringList boss;
        play::Mode mode;
        std::set<QString> shown;
        const char* hint; // the pieces hint ends with this, or nullptr for no hint
    } cases[] = {
        {"new player", {}, {}, {}, play::Mode::Play, levelsUpTo(1), nullptr},
        {"bronze on level 1",
         {QStringLiteral("bronze")},
         {},
         {},
         play::Mode::Play,
         levelsUpTo(1),
         nullptr},
        {"silver on level 1", {silver}, {}, {}, play::Mode::Play, levelsUpTo(2), nullptr},
        {"gold on level 1", {gold}, {}, {}, play::Mode::Play, levelsUpTo(2), nullptr},
        {"level 10 gold, 20 pieces",
         world1Gold,
         {QStringLiteral("20")},
         {},
         play::Mode::Play,
         levelsUpTo(10),
         " 20/24"},
        {"level 10 silver, 24 pieces",
         world1Silver,
         {QStringLiteral("24")},
         {},
         play::Mode::Play,
         [] {
             // Built in place by a lambda, since the boss's marker has to be added to the ten
             // levels.
             auto s = levelsUpTo(10);
             s.insert(QStringLiteral("BOSS_10"));
             return s;
         }(),
         nullptr},
        {"boss beaten, 20 pieces",
         world1Silver,
         {QStringLiteral("20")},
         {QStringLiteral("1")},
         play::Mode::Play,
         levelsUpTo(11),
         " 20/24"},
        {"25 pieces",
         world1Gold,
         {QStringLiteral("25")},
         {},
         play::Mode::Play,
         [] {
             // 25 pieces: more than the 24 needed must work like exactly 24.
             auto s = levelsUpTo(10);
             s.insert(QStringLiteral("BOSS_10"));
             return s;
         }(),
         nullptr},
        {"mode 3, no pieces",
         world1Silver,
         {},
         {},
         play::Mode::Test,
         [] {
             auto s = levelsUpTo(10);
             s.insert(QStringLiteral("BOSS_10"));
             return s;
         }(),
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All three columns are written for every case, with defaults after the given entries, so
        // nothing of the case before remains.
        setColumn(QStringLiteral("CMP"), list(80, QStringLiteral("none"), c.cmp));
        setColumn(QStringLiteral("FND"), list(8, QStringLiteral("0"), c.found));
        setColumn(QStringLiteral("BOSS"), list(8, QStringLiteral("0"), c.boss));
        app->mode = c.mode;
        menu::Levels map(*app);
        EXPECT_EQ(markers(map), c.shown);
        const QStringList texts = zoneTexts(map);
        const QString joined = texts.join(QLatin1Char('|'));
        // The hint is matched with its leading blank, so " 20/24" cannot be met by a larger number
        // that merely ends in 20. Where none is expected, no zone may mention "/24" at all.
        if (c.hint)
            EXPECT_TRUE(anyEndsWith(texts, QString::fromLatin1(c.hint))) << joined.toStdString();
        else
            EXPECT_FALSE(joined.contains(QStringLiteral("/24"))) << joined.toStdString();
    }
}

TEST_F(LevelsTest, MarkersSitOnTheirLevelAndShowTheMedal) {
    setColumn(QStringLiteral("CMP"), list(80, QStringLiteral("none"), {QStringLiteral("gold")}));
    menu::Levels map(*app);
    auto* first = qobject_cast<items::gLabel*>(testing_support::findByAction(&map, "LEVEL_1"));
    auto* second = qobject_cast<items::gLabel*>(testing_support::findByAction(&map, "LEVEL_2"));
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(shows(first->icon(), app->images.getIcon(QStringLiteral("gold_"))));
    EXPECT_TRUE(shows(second->icon(), app->images.getIcon(QStringLiteral("none_"))));
    // While the mouse is over it the marker shows the plain picture, even on a level won with
    // gold.
    EXPECT_TRUE(shows(first->hoverIcon(), app->images.getIcon(QStringLiteral("none"))));
    // Level 1 lies at (242, 451) on the map; the marker is centred there.
    EXPECT_EQ(first->geometry(), QRect(app->x0 + 242 - 10, app->y0 + 451 - 10, 20, 20));
    EXPECT_EQ(first->listener(), &navigation);
}

TEST_F(LevelsTest, BossMarkerShowsTheWorldsElement) {
    setColumn(QStringLiteral("CMP"),
              list(80, QStringLiteral("none"), QStringList(10, QStringLiteral("gold"))));
    // Ten gold medals alone would not bring up the boss's marker; the 24 pieces are needed as
    // well.
    setColumn(QStringLiteral("FND"), list(8, QStringLiteral("0"), {QStringLiteral("24")}));
    menu::Levels map(*app);
    auto* boss = qobject_cast<items::gLabel*>(testing_support::findByAction(&map, "BOSS_10"));
    ASSERT_TRUE(boss);
    const auto record = app->dao->getBoss(10);
    // The name with the underscore is the normal picture and the one without it the picture under
    // the mouse. The position check below takes half of the 120 pixel marker, 60, from the boss's
    // place.
    EXPECT_TRUE(shows(boss->icon(), app->images.getElemIcon(record->LVL_TYPE + "_", 1)));
    EXPECT_TRUE(shows(boss->hoverIcon(), app->images.getElemIcon(record->LVL_TYPE, 1)));
    // Centred on the boss's place on the map.
    EXPECT_EQ(boss->geometry(),
              QRect(app->x0 + record->LVL_X - 60, app->y0 + record->LVL_Y - 60, 120, 120));
    EXPECT_EQ(boss->listener(), &navigation);
}

TEST_F(LevelsTest, BackButtonMovesInFullScreen) {
    for (bool full : {false, true}) {
        // Set before the map is made, because the button is expected in its place right after
        // construction.
        app->fullScreen = full;
        menu::Levels map(*app);
        QWidget* back = testing_support::findByAction(&map, "MAIN");
        ASSERT_TRUE(back);
        EXPECT_EQ(back->geometry(), full ? QRect(830, 720, 190, 45) : QRect(820, 690, 190, 45));
    }
}

TEST_F(LevelsTest, FirstTimeOverlayUntilTheFirstWin) {
    {
        menu::Levels map(*app);
        EXPECT_TRUE(zoneTexts(map).contains(app->getText(QStringLiteral("help4"))));
    }
    // A single entry of 1 among the 240 is enough to keep the overlay away.
    setColumn(QStringLiteral("PRC"), list(240, QStringLiteral("0"), {QStringLiteral("1")}));
    {
        menu::Levels map(*app);
        EXPECT_FALSE(zoneTexts(map).contains(app->getText(QStringLiteral("help4"))));
    }
    // The column is set back to zeros, so that in the last check only the map design mode can be
    // what keeps the overlay away.
    setColumn(QStringLiteral("PRC"), list(240, QStringLiteral("0")));
    app->mode = play::Mode::MapDesign;
    menu::Levels map(*app);
    EXPECT_FALSE(zoneTexts(map).contains(app->getText(QStringLiteral("help4"))));
}

// The test sets no medals of its own, so the gold has to come from the mode. All 80 levels and the
// 8 bosses must be there, 88 markers in all.
TEST_F(LevelsTest, DesignModesShowTheWholeCampaignInGold) {
    for (play::Mode mode : {play::Mode::BoardDesign, play::Mode::MapDesign}) {
        SCOPED_TRACE(static_cast<int>(mode));
        app->mode = mode;
        menu::Levels map(*app);
        std::set<QString> all = levelsUpTo(80);
        for (int boss = 10; boss <= 80; boss += 10)
            all.insert(QStringLiteral("BOSS_") + QString::number(boss));
        EXPECT_EQ(markers(map), all);
        auto* marker =
            qobject_cast<items::gLabel*>(testing_support::findByAction(&map, "LEVEL_40"));
        ASSERT_TRUE(marker);
        EXPECT_TRUE(shows(marker->icon(), app->images.getIcon(QStringLiteral("gold_"))));
        // Unlike in play, the picture does not change under the mouse here.
        EXPECT_TRUE(shows(marker->hoverIcon(), app->images.getIcon(QStringLiteral("gold_"))));
        // Only map design mode stops the markers from navigating and offers SAVE.
        EXPECT_EQ(marker->listener() == nullptr, mode == play::Mode::MapDesign);
        EXPECT_EQ(testing_support::findByAction(&map, "SAVE") != nullptr,
                  mode == play::Mode::MapDesign);
    }
}

TEST_F(LevelsTest, DraggedMarkerPositionIsSaved) {
    app->mode = play::Mode::MapDesign;
    menu::Levels map(*app);
    map.show();
    auto* marker = qobject_cast<items::gLabel*>(testing_support::findByAction(&map, "LEVEL_3"));
    ASSERT_TRUE(marker);
    const QPoint before = marker->pos();
    // The points are relative to the marker: pressed at (5, 5) and moved to (35, 17), it has to
    // travel by (30, 12).
    QTest::mousePress(marker, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseMove(marker, QPoint(5 + 30, 5 + 12));
    QTest::mouseRelease(marker, Qt::LeftButton, {}, QPoint(5 + 30, 5 + 12));
    // The release repeats the point of the move, and the marker must still have moved only once.
    ASSERT_EQ(marker->pos(), before + QPoint(30, 12));

    auto* save = testing_support::findByAction(&map, "SAVE");
    ASSERT_TRUE(save);
    QTest::mouseClick(save, Qt::LeftButton);

    // Rows count from 0, so row 2 is level 3.
    const auto level = app->dao->getLevels().get(2);
    // The store keeps the centre without the page's origin, the reverse of how markers are placed.
    // For level 1 a left edge at x0 + 232 and a width of 20 give 242.
    const int x = marker->x() + marker->width() / 2 - app->x0;
    const int y = marker->y() + marker->height() / 2 - app->y0;
    EXPECT_EQ(level.get(QStringLiteral("LVL_X")).toInt(), x);
    EXPECT_EQ(level.get(QStringLiteral("LVL_Y")).toInt(), y);
    // The message is still open when the click returns, so it must not run a loop of its own; a
    // blocking box would hang the test at the click.
    auto* box = map.findChild<QMessageBox*>();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->text(), QStringLiteral("All positions are saved"));
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Save"));

    // An untouched marker keeps its stored place through a save.
    const auto untouched = app->dao->getLevels().get(0);
    // Saving goes there and back through the marker's corner, so a rounding slip would move even
    // markers nobody dragged.
    EXPECT_EQ(untouched.get(QStringLiteral("LVL_X")), QStringLiteral("242"));
    EXPECT_EQ(untouched.get(QStringLiteral("LVL_Y")), QStringLiteral("451"));
}

} // namespace
