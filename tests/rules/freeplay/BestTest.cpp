/*
 * Feeds six games in turn through Best and compares the running record and the newly beaten bests
 * after each.
 */
#include "rules/freeplay/Best.h"

#include <gtest/gtest.h>

using freeplay::Best;

// Games played one after another against the record, and what each one beat.
TEST(FreeBest, OnlyWinsSetBestsAndEachBestIsBeatenOnlyByABetterOne) {
    // A loss raises only the played count, so 900 points in the first game leave both bests unset.
    // Time and score are kept apart: the win in 150 s with 250 points takes the time and leaves
    // 300 standing.
    const struct {
        bool won;
        long long seconds;
        int score;
        Best expected;
        bool newTime;
        bool newScore;
    } games[] = {
        {false, 30, 900, {1, 0, std::nullopt, std::nullopt}, false, false},
        {true, 200, 300, {2, 1, 200, 300}, true, true},
        {true, 200, 300, {3, 2, 200, 300}, false, false}, // a tie is no new best
        {true, 150, 250, {4, 3, 150, 300}, true, false},
        {true, 400, 350, {5, 4, 150, 350}, false, true},
        {false, 10, 9999, {6, 4, 150, 350}, false, false},
    };
    Best record;
    for (const auto& g : games) {
        const Best next = record.after(g.won, g.seconds, g.score);
        EXPECT_EQ(next, g.expected) << "after " << next.played << " games";
        const Best::Beaten beaten = Best::beaten(record, next);
        EXPECT_EQ(beaten.time, g.newTime) << "game " << next.played;
        EXPECT_EQ(beaten.score, g.newScore) << "game " << next.played;
        record = next;
    }
}
