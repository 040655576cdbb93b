// The binary puzzle's rules as its session plays them on the first level.

#include "RulesFixtures.h"
#include "rules/binary/BinaryRules.h"

#include <gtest/gtest.h>

namespace {

using namespace rules_testing;
using binary::BinaryBoard;
using play::Mark;
using play::Phase;

const BinaryBoard& boardOf(const play::TileSession& s) {
    return static_cast<const BinaryBoard&>(s.board());
}

std::vector<int> cellsWhere(const play::TileSession& s, const std::function<bool(int)>& test) {
    std::vector<int> found;
    for (int cell = 0; cell < s.board().cellCount(); ++cell)
        if (test(cell))
            found.push_back(cell);
    return found;
}

std::vector<int> freeEmpty(const play::TileSession& s) {
    const BinaryBoard& b = boardOf(s);
    return cellsWhere(s, [&](int c) { return !b.given(c) && b.value(c) == -1; });
}

// Clicks a cell until it holds `value`.
void setTo(play::TileSession& s, int cell, int value) {
    for (int i = 0; i < 4 && boardOf(s).value(cell) != value; ++i)
        s.release(cell, Qt::LeftButton);
}

TEST(BinaryRules, PlayCyclesAndDesignToggles) {
    EXPECT_EQ(binary::BinaryRules::next(-1), 0);
    EXPECT_EQ(binary::BinaryRules::next(0), 1);
    EXPECT_EQ(binary::BinaryRules::next(1), -1);
    EXPECT_EQ(binary::BinaryRules::designToggle(-1, 1), 1);
    EXPECT_EQ(binary::BinaryRules::designToggle(-1, 0), 0);
    EXPECT_EQ(binary::BinaryRules::designToggle(0, 1), -1);
    EXPECT_EQ(binary::BinaryRules::designToggle(1, 1), -1);
}

TEST(BinarySession, LevelOneHas34GivenCellsThatStayAndFreeCellsThatCycle) {
    auto s = binarySession();
    startPlay(*s);
    const BinaryBoard& b = boardOf(*s);
    EXPECT_EQ(cellsWhere(*s, [&](int c) { return b.given(c); }).size(), 34u);
    EXPECT_EQ(freeEmpty(*s).size(), 30u);

    const int value = b.value(0);
    ASSERT_TRUE(b.given(0));
    s->release(0, Qt::LeftButton);
    EXPECT_EQ(b.value(0), value);

    ASSERT_FALSE(b.given(2));
    std::vector<int> seen;
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        s->release(2, button);
        seen.push_back(b.value(2));
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, -1})); // any button, back to empty after three
}

TEST(BinarySession, ACoinIsCollectedInsteadOfTheMove) {
    auto s = binarySession();
    Recorder seen;
    s->setListener(&seen);
    startPlay(*s);
    s->release(2, Qt::LeftButton);
    ASSERT_EQ(boardOf(*s).value(2), 0);
    // The first coin comes 23 ticks into play on a cell the generator picks.
    s->advance(23 * kTick);
    const std::vector<int> coins =
        cellsWhere(*s, [&](int c) { return s->bonus(c) == play::Bonus::Coin; });
    ASSERT_EQ(coins.size(), 1u);
    const int cell = coins[0];
    const int value = boardOf(*s).value(cell);
    s->release(cell, Qt::LeftButton);
    EXPECT_EQ(boardOf(*s).value(cell), value);
    EXPECT_EQ(s->score(), 15);
    EXPECT_EQ(seen.bonuses, QList<play::Bonus>({play::Bonus::Coin}));
    EXPECT_EQ(s->bonus(cell), play::Bonus::None);
    EXPECT_FALSE(s->expiryRunning(cell));
}

TEST(BinarySession, OnlyTheStoredSolutionWins) {
    // A 4 x 4 board without givens keeps the rules in more than one filling.
    const std::vector<std::vector<int>> empty(4, std::vector<int>(4, -1));
    const QString stored = QStringLiteral("0,1,0,1,1,0,1,0,0,1,1,0,1,0,0,1");
    const int other[16] = {1, 0, 1, 0, 0, 1, 0, 1, 1, 0, 0, 1, 0, 1, 1, 0};
    play::TileSession s(setupOf(1, 660.f), {},
                        std::make_unique<BinaryBoard>(
                            empty, binary::Grid(board::BoardList::decode(stored, 4, 4), 4, 4),
                            stored, play::Mode::Play),
                        std::mt19937(1));
    startPlay(s);
    for (int cell = 0; cell < 16; ++cell)
        setTo(s, cell, other[cell]);
    s.checkWin();
    EXPECT_EQ(s.phase(), Phase::Playing);
    for (int cell = 0; cell < 16; ++cell)
        setTo(s, cell, 1 - other[cell]);
    s.checkWin();
    EXPECT_EQ(s.phase(), Phase::Ending);
    EXPECT_TRUE(s.victory());
    EXPECT_FALSE(s.boardActive());
}

TEST(BinarySession, AHintFillsAnEmptyCellAndOnAFullBoardPutsAWrongOneRight) {
    auto s = binarySession({/*hints*/ true});
    startPlay(*s);
    ASSERT_EQ(s->hintTokens(), 3); // the countdown fills the slots
    const BinaryBoard& b = boardOf(*s);
    std::vector<int> wrong = freeEmpty(*s);
    const int last = wrong.back();
    wrong.pop_back();
    for (int cell : wrong)
        setTo(*s, cell, 1 - b.solutionValue(cell));

    // While a cell is empty, a hint fills it and leaves the wrong ones alone.
    s->useHint();
    EXPECT_EQ(s->hintTokens(), 2);
    EXPECT_EQ(b.value(last), b.solutionValue(last));
    EXPECT_EQ(s->mark(last), Mark::Right);
    for (int cell : wrong)
        EXPECT_NE(b.value(cell), b.solutionValue(cell));
    // The board is full: the next hint puts one wrong cell right.
    s->useHint();
    EXPECT_EQ(s->hintTokens(), 1);
    int fixed = -1;
    for (int cell : wrong)
        if (b.value(cell) == b.solutionValue(cell)) {
            EXPECT_EQ(fixed, -1) << "one cell only";
            fixed = cell;
        }
    ASSERT_NE(fixed, -1);
    EXPECT_EQ(s->mark(fixed), Mark::Right);
    // A right board leaves the hint nothing to do: it keeps its token.
    for (int cell : wrong)
        setTo(*s, cell, b.solutionValue(cell));
    ASSERT_EQ(s->phase(), Phase::Playing); // not checked yet
    s->useHint();
    EXPECT_EQ(s->hintTokens(), 1);
    // The player may still change a revealed cell.
    s->release(last, Qt::LeftButton);
    EXPECT_NE(b.value(last), b.solutionValue(last));
}

TEST(BinarySession, DisturbancesStrikeFreeCellsOnlyAndStayAmberUntilPressed) {
    auto s = binarySession({false, false, false, /*disturb*/ true});
    startPlay(*s);
    const BinaryBoard& b = boardOf(*s);
    const std::vector<int> empty = freeEmpty(*s);
    for (int i = 0; i < 60; ++i)
        s->disturb();
    const auto amber = cellsWhere(*s, [&](int c) { return s->mark(c) == Mark::Disturbed; });
    ASSERT_GT(amber.size(), 10u);
    bool hitAnEmptyOne = false;
    for (int cell : amber) {
        EXPECT_FALSE(b.given(cell));
        EXPECT_TRUE(b.value(cell) == 0 || b.value(cell) == 1);
        hitAnEmptyOne = hitAnEmptyOne || std::count(empty.begin(), empty.end(), cell) > 0;
    }
    EXPECT_TRUE(hitAnEmptyOne);
    s->release(amber.front(), Qt::LeftButton);
    EXPECT_EQ(s->mark(amber.front()), Mark::Plain);
}

TEST(BinarySession, AnUnsolvedEndFramesRightAndWrongWithoutGivingTheAnswer) {
    auto s = binarySession({}, true, play::Mode::Test);
    startPlay(*s);
    const BinaryBoard& b = boardOf(*s);
    const std::vector<int> empty = freeEmpty(*s);
    const int right = empty[0], wrong = empty[1], untouched = empty[2];
    setTo(*s, right, b.solutionValue(right));
    setTo(*s, wrong, 1 - b.solutionValue(wrong));
    // Test mode ends the game at the next check, solved or not, and calls it won.
    s->checkWin();
    ASSERT_EQ(s->phase(), Phase::Ending);
    EXPECT_FALSE(s->victory());
    EXPECT_TRUE(s->reportedWin());
    // The board shows what the player left, so the next game cannot be copied from it.
    for (int cell = 0; cell < b.cellCount(); ++cell) {
        EXPECT_EQ(b.shown(cell), b.value(cell)) << cell;
        if (b.given(cell)) {
            EXPECT_EQ(s->mark(cell), Mark::Right);
        }
    }
    EXPECT_EQ(s->mark(right), Mark::Right);
    EXPECT_EQ(s->mark(wrong), Mark::Wrong);
    EXPECT_EQ(s->mark(untouched), Mark::Wrong);
    EXPECT_NE(b.shown(wrong), b.solutionValue(wrong));
    EXPECT_EQ(b.shown(untouched), -1);
    // The player's own board stays as it was and takes no more moves.
    EXPECT_EQ(b.value(wrong), 1 - b.solutionValue(wrong));
    s->release(wrong, Qt::LeftButton);
    EXPECT_EQ(b.value(wrong), 1 - b.solutionValue(wrong));
}

TEST(BinarySession, TheDesignModeMarksNothingGivenAndTogglesCellsToTheirSolution) {
    auto s = binarySession({}, true, play::Mode::BoardDesign);
    startPlay(*s);
    const BinaryBoard& b = boardOf(*s);
    EXPECT_TRUE(cellsWhere(*s, [&](int c) { return b.given(c); }).empty());
    ASSERT_NE(b.value(0), -1);
    s->release(0, Qt::LeftButton);
    EXPECT_EQ(b.value(0), -1);
    ASSERT_EQ(b.value(2), -1);
    s->release(2, Qt::LeftButton);
    EXPECT_EQ(b.value(2), b.solutionValue(2));
    s->release(2, Qt::LeftButton);
    s->release(2, Qt::LeftButton);
    EXPECT_EQ(b.value(2), b.solutionValue(2));
    // A design board is never won.
    solve<BinaryBoard>(*s);
    s->checkWin();
    EXPECT_EQ(s->phase(), Phase::Playing);
}

} // namespace
