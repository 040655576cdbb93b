// The one step the result panel offers after a game, for each state a level can be in.

#include "rules/level/NextStep.h"
#include "level/LevelProgress.h"

#include <gtest/gtest.h>

namespace {

using level::NextStep;
using level_testing::allNumbers;
using profile::Progress;

// A player who has won the games behind these chests of these levels; found and boss
// lists as given (pieces counted from gifts do not matter here).
struct Player {
    QList<std::pair<int, int>> won; // (level NBR, chest 0..2)
    QString found = "0,0,0,0,0,0,0,0";
    QString boss = "0,0,0,0,0,0,0,0";

    Progress progress() const {
        std::mt19937 random(7);
        Progress p = Progress::fresh(random);
        for (auto [level, chest] : won)
            p.recordWin(level, p.gameBehind(level, chest), QString());
        return level_testing::withLists(p, {{"found", found}, {"boss", boss}});
    }
};

// Every chest of the levels before `level` won: gold all the way.
QList<std::pair<int, int>> goldUpTo(int level) {
    QList<std::pair<int, int>> won;
    for (int n = 0; n < level; ++n)
        for (int k = 0; k < 3; ++k)
            won.append({n, k});
    return won;
}

QString described(const NextStep& s, const Progress& p, int level) {
    switch (s.kind) {
    case NextStep::Kind::Chest:
        for (int k = 0; k < 3; ++k)
            if (p.gameBehind(level, k) == s.game)
                return QStringLiteral("chest%1").arg(k);
        return QStringLiteral("chest?");
    case NextStep::Kind::Level:
        return QStringLiteral("L%1").arg(s.row + 1);
    case NextStep::Kind::Boss:
        return QStringLiteral("B%1").arg(s.bossId);
    case NextStep::Kind::Map:
        return QStringLiteral("map");
    }
    return QString();
}

TEST(NextStep, AfterALevelGameEachStateOfTheLevelLeadsOn) {
    const QString twentyFound = "20,0,0,0,0,0,0,0";
    const QString allFound = "24,0,0,0,0,0,0,0";
    const QString firstBeaten = "1,0,0,0,0,0,0,0";
    struct Case {
        const char* name;
        Player player; // after the game
        int level;     // NBR
        int chest;     // the chest whose game was played
        bool won;
        const char* expected;
    };
    auto plus = [](QList<std::pair<int, int>> won, QList<std::pair<int, int>> more) {
        return won << more;
    };
    const Case cases[] = {
        {"a loss plays the same game again", {{}}, 0, 1, false, "chest1"},
        {"a loss with the level gold still asks for the game",
         {goldUpTo(1)},
         0,
         2,
         false,
         "chest2"},
        {"bronze: the next closed chest", {{{0, 0}}}, 0, 0, true, "chest1"},
        {"bronze from the last chest wraps round", {{{0, 2}}}, 0, 2, true, "chest0"},
        {"silver opens the next level", {{{0, 1}, {0, 2}}}, 0, 2, true, "L2"},
        {"gold with the next level open", {goldUpTo(1)}, 0, 1, true, "L2"},
        {"bronze on a later level", {plus(goldUpTo(4), {{4, 1}})}, 4, 1, true, "chest2"},
        {"the world's last level, silver, too few pieces: the closed chest",
         {plus(goldUpTo(9), {{9, 0}, {9, 1}}), twentyFound},
         9,
         1,
         true,
         "chest2"},
        {"the world's last level, gold, too few pieces: the map tells how many",
         {goldUpTo(10), twentyFound},
         9,
         2,
         true,
         "map"},
        {"the world's last level with every piece: the boss",
         {plus(goldUpTo(9), {{9, 0}, {9, 2}}), allFound},
         9,
         2,
         true,
         "B10"},
        {"the boss beaten before: the next world",
         {plus(goldUpTo(9), {{9, 0}, {9, 2}}), allFound, firstBeaten},
         9,
         0,
         true,
         "L11"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Progress p = c.player.progress();
        const NextStep step = NextStep::afterGame(
            allNumbers(), p, c.level, p.gameBehind(c.level, c.chest), c.won, play::Mode::Play);
        EXPECT_EQ(described(step, p, c.level), QString::fromLatin1(c.expected));
    }
}

TEST(NextStep, TheStepNeverLeadsWhereTheMapIsClosed) {
    // Level 3 turns silver while level 1 is still bronze: level 4 stays off the map, so
    // the step is the one chest left, past the one already open.
    Player player{{{0, 0}, {2, 0}, {2, 2}}};
    const Progress p = player.progress();
    const NextStep step =
        NextStep::afterGame(allNumbers(), p, 2, p.gameBehind(2, 2), true, play::Mode::Play);
    EXPECT_EQ(described(step, p, 2), QStringLiteral("chest1"));
}

TEST(NextStep, AfterABoss) {
    const Player beaten{goldUpTo(10), "24,0,0,0,0,0,0,0", "1,0,0,0,0,0,0,0"};
    const Player notYet{goldUpTo(10), "24,0,0,0,0,0,0,0"};
    struct Case {
        const char* name;
        Progress progress;
        int bossId;
        bool won;
        const char* expected;
    } const cases[] = {
        {"a loss fights again", notYet.progress(), 10, false, "B10"},
        {"a win opens the next world", beaten.progress(), 10, true, "L11"},
        {"the last boss leaves nothing to open", beaten.progress(), 80, true, "map"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(described(NextStep::afterBoss(allNumbers(), c.progress, c.bossId, c.won,
                                                play::Mode::Play),
                            c.progress, 0),
                  QString::fromLatin1(c.expected));
    }
}

} // namespace
