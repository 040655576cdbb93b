// Which pipe tiles are joined to their neighbours, on a hand-made board and on a stored
// solution.

#include "rules/pipes/Joints.h"
#include "RulesFixtures.h"
#include "rules/pipes/Turning.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using pipes::Grid;
using pipes::Joints;

// Five flat rings stacked on each other: every tile joined.
std::vector<std::vector<int>> stackedRings() {
    std::vector<std::vector<int>> rows;
    for (int ring = 0; ring < Grid::kSide / 2; ++ring) {
        std::vector<int> top(Grid::kSide, 1), bottom(Grid::kSide, 1);
        top.front() = 6;    // right and bottom
        top.back() = 3;     // bottom and left
        bottom.front() = 5; // top and right
        bottom.back() = 4;  // top and left
        rows.push_back(top);
        rows.push_back(bottom);
    }
    return rows;
}

std::set<int> unjoined(const Joints& joints) {
    std::set<int> found;
    for (int cell = 0; cell < joints.cellCount(); ++cell)
        if (!joints.joined(cell))
            found.insert(cell);
    return found;
}

TEST(Joints, OpeningsTurnWithTheTiles) {
    // A quarter turn clockwise: top to right, right to bottom, bottom to left, left to top.
    const auto turned = [](unsigned sides) { return ((sides << 1) | (sides >> 3)) & 15u; };
    for (int code = 0; code < 15; ++code)
        EXPECT_EQ(Joints::openings(pipes::Turning::clockwise(code)), turned(Joints::openings(code)))
            << code;
    EXPECT_EQ(Joints::openings(0), 15u);
    EXPECT_EQ(Joints::openings(1), unsigned(Joints::Left | Joints::Right));
    EXPECT_EQ(Joints::openings(7), unsigned(Joints::Top | Joints::Right | Joints::Bottom));
    EXPECT_EQ(Joints::openings(12), unsigned(Joints::Top));
    EXPECT_EQ(Joints::openings(15), 0u);
    EXPECT_EQ(Joints::openings(-1), 0u);
}

TEST(Joints, AJoinedBoardAndTheStoredSolutionAreJoinedAllOver) {
    const Joints rings{Grid(stackedRings())};
    EXPECT_EQ(rings.count(), 100);
    EXPECT_TRUE(unjoined(rings).empty());
    const Joints stored(*rules_testing::levelOne().pipesGrid());
    EXPECT_EQ(stored.count(), 100);
}

TEST(Joints, ATileTurnedAwayUnjoinsItselfAndTheNeighboursItLeft) {
    const struct {
        const char* what;
        int cell;
        int code;
        std::set<int> unjoined;
    } cases[] = {
        // The top ring's straight stands up: its top leads off the board, its bottom into
        // a straight that does not open upwards, and its neighbours lose their partner.
        {"a straight turned", 4, 2, {3, 4, 5}},
        // The corner opens to the left edge; the tile below still meets its bottom.
        {"a corner pointing off the board", 0, 3, {0, 1}},
        // A T in the corner leads off the board twice and closes where the ring above
        // comes down.
        {"a T in the corner", 90, 8, {80, 90}},
        // A dead end whose one opening meets is joined; the straight it turned its back
        // on is not.
        {"a dead end", 55, 13, {54}},
        // A code without openings carries nothing: the pipes that lead into it leak.
        {"no tile at all", 55, 15, {54, 55, 56}},
        // A cross in a ring opens up and down into straights lying flat: only it leaks.
        {"a cross", 45, 0, {45}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::vector<int>> codes = stackedRings();
        codes[c.cell / Grid::kSide][c.cell % Grid::kSide] = c.code;
        const Joints joints{Grid(codes)};
        EXPECT_EQ(unjoined(joints), c.unjoined);
        EXPECT_EQ(joints.count(), 100 - static_cast<int>(c.unjoined.size()));
    }
}

TEST(Joints, ATurnOnTheSessionsBoardIsSeenAtOnce) {
    auto s = rules_testing::pipesSession({}, true, play::Mode::BoardDesign);
    rules_testing::startPlay(*s);
    const auto& board = static_cast<const pipes::PipesBoard&>(s->board());
    ASSERT_EQ(Joints(board.player()).count(), 100); // designing: the board as stored
    int bend = 0;
    while (board.value(bend) < 3 || board.value(bend) > 6)
        ++bend;
    // A bend turned opens where its neighbour is closed.
    s->release(bend, Qt::LeftButton);
    EXPECT_FALSE(Joints(board.player()).joined(bend));
    EXPECT_LT(Joints(board.player()).count(), 100);
    for (int i = 0; i < 3; ++i)
        s->release(bend, Qt::LeftButton);
    EXPECT_EQ(Joints(board.player()).count(), 100);
}

} // namespace
