// Which markers the level map opens, from the stored progress alone.

#include "rules/level/MapOpening.h"
#include "level/LevelProgress.h"

#include <gtest/gtest.h>

namespace {

using level::MapOpening;
using level_testing::allNumbers;
using profile::Medal;
using profile::Progress;

// A player with these medals (the rest "none"), pieces found and bosses beaten.
Progress progressOf(const QStringList& medals, const QString& found = "0,0,0,0,0,0,0,0",
                    const QString& boss = "0,0,0,0,0,0,0,0") {
    std::mt19937 random(1);
    // Starts with all 80 levels at "none" and writes the given medals over the front, so a test
    // names just the levels it cares about. More than 80 medals would run past the end of the
    // list.
    QStringList cmp(80, QStringLiteral("none"));
    for (int i = 0; i < medals.size(); ++i)
        cmp[i] = medals[i];
    // The lists are replaced as text, with no wins behind them. Medals, pieces and bosses can
    // therefore be combined freely, even in ways that play alone would not produce.
    return level_testing::withLists(Progress::fresh(random),
                                    {{"cmp", cmp.join(',')}, {"found", found}, {"boss", boss}});
}

// Turns each step into a short word, in the order of the plan, so that a whole map compares as one
// list. Rows count from 0 and the names from 1: row 0 is "L1", boss 10 is "B10", and a hint
// carries the number of pieces found, as in "hint20".
QStringList described(const std::vector<MapOpening::Step>& steps) {
    QStringList out;
    for (const auto& s : steps) {
        switch (s.kind) {
        case MapOpening::Kind::Level:
            out << QStringLiteral("L%1").arg(s.row + 1);
            break;
        case MapOpening::Kind::Boss:
            out << QStringLiteral("B%1").arg(s.bossId);
            break;
        case MapOpening::Kind::PiecesHint:
            out << QStringLiteral("hint%1").arg(s.found);
            break;
        }
    }
    return out;
}

// Both ends are included: levels(1, 10) gives the ten names of the first world. The list is
// returned by value, so callers append the boss or hint to it with <<.
QStringList levels(int from, int to) {
    QStringList out;
    for (int n = from; n <= to; ++n)
        out << QStringLiteral("L%1").arg(n);
    return out;
}

TEST(MapOpening, ANewPlayerSeesTheFirstLevelOnly) {
    const auto steps = MapOpening::plan(allNumbers(), progressOf({}), play::Mode::Play);
    EXPECT_EQ(described(steps), QStringList({"L1"}));
    EXPECT_EQ(steps[0].medal, Medal::None);
}

TEST(MapOpening, BronzeKeepsTheNextLevelClosedSilverOpensIt) {
    EXPECT_EQ(described(MapOpening::plan(allNumbers(), progressOf({"bronze"}), play::Mode::Play)),
              QStringList({"L1"}));
    // Silver on level 1 opens level 2, and gold there opens level 3, which is shown although it
    // has no medal yet.
    EXPECT_EQ(
        described(MapOpening::plan(allNumbers(), progressOf({"silver", "gold"}), play::Mode::Play)),
        QStringList({"L1", "L2", "L3"}));
}

TEST(MapOpening, TheBossWaitsForTwentyFourPiecesAndOpensTheNextWorld) {
    // Ten levels make a world, so every level of world 1 is done and just the pieces and the boss
    // decide what follows.
    const QStringList tenGold(10, "gold");
    // 20 pieces: the hint, no boss, nothing of world 2.
    const auto short20 =
        MapOpening::plan(allNumbers(), progressOf(tenGold, "20,0,0,0,0,0,0,0"), play::Mode::Play);
    EXPECT_EQ(described(short20), levels(1, 10) << "hint20");
    // 24 pieces: the boss marker.
    EXPECT_EQ(described(MapOpening::plan(allNumbers(), progressOf(tenGold, "24,0,0,0,0,0,0,0"),
                                         play::Mode::Play)),
              levels(1, 10) << "B10");
    // Beaten, with fewer pieces (a store from before): world 2 opens, the boss hides.
    EXPECT_EQ(described(MapOpening::plan(allNumbers(),
                                         progressOf(tenGold, "20,0,0,0,0,0,0,0", "1,0,0,0,0,0,0,0"),
                                         play::Mode::Play)),
              levels(1, 10) << "hint20"
                            << "L11");
    // Test mode shows the boss whatever was found.
    EXPECT_EQ(described(MapOpening::plan(allNumbers(), progressOf(tenGold), play::Mode::Test)),
              levels(1, 10) << "B10");
}

TEST(MapOpening, TheDesignModesShowTheWholeCampaignInGold) {
    for (play::Mode mode : {play::Mode::BoardDesign, play::Mode::MapDesign}) {
        // The progress is empty, so the gold must come from the mode; in Play mode the same
        // progress gives an empty plan.
        const auto steps = MapOpening::plan(allNumbers(), Progress(), mode);
        // 80 levels and 8 bosses. An ASSERT, since the lines below index into the steps.
        ASSERT_EQ(steps.size(), 88u);
        EXPECT_EQ(steps[0].medal, Medal::Gold);
        // Index 10 follows the ten levels of world 1, so each boss stands after its own world and
        // not at the end of the list.
        EXPECT_EQ(described(steps)[10], QStringLiteral("B10"));
    }
}

TEST(MapOpening, TheMapPointsAtWhatThePlayerCanDoNext) {
    const QStringList tenGold(10, "gold");
    // Index 3 is level 4. Silver leaves one of its games unwon, which makes it the level to go
    // back to while pieces are short.
    QStringList goldButFourth = tenGold;
    goldButFourth[3] = "silver";
    QStringList nineGoldThenSilver = QStringList(9, "gold") << "silver";
    struct Case {
        const char* name;
        Progress progress;
        const char* expected; // the marker pointed at, as `described` names it
    } const cases[] = {
        {"a new player: level 1", progressOf({}), "L1"},
        {"bronze keeps the level in front", progressOf({"gold", "bronze"}), "L2"},
        {"silver: the level it opened", progressOf({"gold", "silver"}), "L3"},
        {"the boss once it is ready", progressOf(tenGold, "24,0,0,0,0,0,0,0"), "B10"},
        {"short of pieces: the first level with a game left",
         progressOf(goldButFourth, "20,0,0,0,0,0,0,0"), "L4"},
        {"short of pieces, all gold but the last",
         progressOf(nineGoldThenSilver, "23,0,0,0,0,0,0,0"), "L10"},
        {"a beaten boss: the next world",
         progressOf(tenGold, "24,0,0,0,0,0,0,0", "1,0,0,0,0,0,0,0"), "L11"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto steps = MapOpening::plan(allNumbers(), c.progress, play::Mode::Play);
        // The result is an index into the steps and not a level number, because hints and bosses
        // take places in the list too. With 20 pieces the hint stands at index 10, yet the answer
        // is index 3, the marker of level 4.
        const int next = MapOpening::nextPlayable(steps, c.progress);
        // -1 means that nothing is left to play, and would be no valid index below.
        ASSERT_GE(next, 0);
        EXPECT_EQ(described(steps)[next], QString::fromLatin1(c.expected));
    }
    // Every level gold and every boss beaten: nothing left to point at.
    const QStringList allGold(80, "gold");
    // One entry per world in both lists: 24 pieces found and the boss beaten in all eight.
    const Progress done = progressOf(allGold, "24,24,24,24,24,24,24,24", "1,1,1,1,1,1,1,1");
    EXPECT_EQ(
        MapOpening::nextPlayable(MapOpening::plan(allNumbers(), done, play::Mode::Play), done), -1);
}

TEST(MapOpening, APlayerWithoutListsSeesNothing) {
    // A player with no lists at all differs from a new one, whose lists exist and who sees level
    // 1.
    EXPECT_TRUE(MapOpening::plan(allNumbers(), Progress(), play::Mode::Play).empty());
}

} // namespace
