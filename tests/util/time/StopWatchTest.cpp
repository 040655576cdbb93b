/*
 * Drives a stop watch with a millisecond clock moved by hand, so counting, freezing and restarting
 * are checked without any waiting.
 */
#include "util/time/StopWatch.h"

#include <gtest/gtest.h>

using timing::StopWatch;

namespace {

// A clock the test moves by hand.
struct HandClock {
    qint64 now = 1'700'000'000'000;
    StopWatch::Clock clock() {
        // The function captures this, so a HandClock must outlive the watch that got it; each test
        // declares the clock first for that reason.
        return [this] { return now; };
    }
};

} // namespace

TEST(StopWatch, CountsWholeSecondsWhileRunningAndFreezesOnStop) {
    HandClock time;
    StopWatch watch(time.clock());
    EXPECT_EQ(watch.elapsedSeconds(), 0);
    time.now += 5000;
    EXPECT_EQ(watch.elapsedSeconds(), 0); // never started

    watch.start();
    EXPECT_TRUE(watch.isRunning());
    const struct {
        qint64 after;
        qint64 seconds;
    } steps[] = {{0, 0}, {999, 0}, {1000, 1}, {1999, 1}, {61'500, 61}};
    // Steps are offsets from this moment, not from the previous step. The last one, 61'500, leaves
    // the 61 seconds expected after the stop.
    const qint64 started = time.now;
    for (const auto& s : steps) {
        time.now = started + s.after;
        EXPECT_EQ(watch.elapsedSeconds(), s.seconds) << s.after;
    }
    watch.stop();
    EXPECT_FALSE(watch.isRunning());
    time.now += 3'600'000;
    EXPECT_EQ(watch.elapsedSeconds(), 61);

    // A new start measures from the new moment.
    watch.start();
    time.now += 2500;
    EXPECT_EQ(watch.elapsedSeconds(), 2);
}

TEST(StopWatch, StopWithoutStartStaysZero) {
    HandClock time;
    StopWatch watch(time.clock());
    watch.stop();
    time.now += 10'000;
    EXPECT_EQ(watch.elapsedSeconds(), 0);
}
