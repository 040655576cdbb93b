// The timer every game screen keeps its countdown, clock, end sequence and bonus
// schedules on.

#include "layout/games/level/TickTimer.h"
#include "util/console/Console.h"

#include <gtest/gtest.h>

#include <QObject>
#include <QTest>

#include <memory>
#include <stdexcept>
#include <vector>

namespace {

using level::TickTimer;

TEST(TickTimerTest, CountsItsFiringsUntilStopped) {
    QObject screen;
    std::vector<int> firings;
    TickTimer timer(screen, [&](int firing) { firings.push_back(firing); });
    EXPECT_FALSE(timer.running());

    timer.start(2);
    EXPECT_TRUE(timer.running());
    EXPECT_EQ(timer.interval(), 2);
    QTRY_VERIFY(firings.size() >= 3);
    timer.stop();
    EXPECT_FALSE(timer.running());
    const size_t stoppedAt = firings.size();
    // Twenty milliseconds is ten intervals of 2, so a timer still running after stop() would add
    // firings here.
    QTest::qWait(20);
    EXPECT_EQ(firings.size(), stoppedAt);
    for (size_t i = 0; i < firings.size(); ++i)
        EXPECT_EQ(firings[i], static_cast<int>(i) + 1);

    // A second start goes on counting: the count belongs to the timer, not to a run.
    timer.start(2);
    QTRY_VERIFY(firings.size() > stoppedAt);
    // With three firings before the stop, index 3 must hold 4; a count restarted by start() would
    // put 1 there.
    EXPECT_EQ(firings[stoppedAt], static_cast<int>(stoppedAt) + 1);
}

TEST(TickTimerTest, OnceFiresOnceEvenAfterRepeating) {
    QObject screen;
    int firings = 0;
    TickTimer timer(screen, [&](int) { ++firings; });
    timer.start(1);
    QTRY_VERIFY(firings >= 1);
    timer.startOnce(5);
    // No events are processed between startOnce() and this reset, so the single firing cannot be
    // lost; it comes while the next line waits.
    firings = 0;
    QTRY_COMPARE(firings, 1);
    QTest::qWait(30);
    EXPECT_EQ(firings, 1);
    EXPECT_FALSE(timer.running());
}

TEST(TickTimerTest, NewIntervalHoldsFromTheNextFiring) {
    QObject screen;
    // Declared before the callback exists because the callback reaches the timer through this
    // pointer, which is set by the time start() lets it fire.
    std::unique_ptr<TickTimer> timer;
    int firings = 0;
    timer = std::make_unique<TickTimer>(screen, [&](int) {
        ++firings;
        timer->setInterval(40);
    });
    timer->start(1);
    QTRY_COMPARE(firings, 1);
    EXPECT_EQ(timer->interval(), 40);
    EXPECT_TRUE(timer->running());
}

TEST(TickTimerTest, AFailingStepIsReportedAndTheTimerGoesOn) {
    QObject screen;
    console::Capture console;
    int firings = 0;
    TickTimer timer(screen, [&](int firing) {
        ++firings;
        // The first firing throws a standard exception with a message, the second a plain int
        // without one; reaching a third shows that the timer outlasts both kinds.
        if (firing == 1)
            throw std::runtime_error("the step broke");
        if (firing == 2)
            throw 42;
    });
    timer.start(1);
    QTRY_VERIFY(firings >= 3);
    timer.stop();
    EXPECT_TRUE(console.contains(QStringLiteral("the step broke")));
    EXPECT_TRUE(console.contains(QStringLiteral("A game step failed")));
}

TEST(TickTimerTest, AReplacedTimerNoLongerFires) {
    QObject screen;
    int oldFirings = 0;
    auto timer = std::make_unique<TickTimer>(screen, [&](int) { ++oldFirings; });
    timer->start(1);
    QTRY_VERIFY(oldFirings >= 1);
    // The way a screen replaces one: the old helper goes, its screen stays.
    int newFirings = 0;
    // The new timer is built before the assignment destroys the old one, so for a moment both
    // exist on the same screen.
    timer = std::make_unique<TickTimer>(screen, [&](int) { ++newFirings; });
    const int before = oldFirings;
    timer->start(1);
    QTRY_VERIFY(newFirings >= 3);
    EXPECT_EQ(oldFirings, before);
}

TEST(TickTimerTest, OutlivingItsScreenIsHarmless) {
    auto screen = std::make_unique<QObject>();
    int firings = 0;
    TickTimer timer(*screen, [&](int) { ++firings; });
    timer.start(1);
    screen.reset(); // the screen takes its timer with it
    EXPECT_FALSE(timer.running());
    EXPECT_EQ(timer.interval(), 0);
    // With the screen gone these calls must neither crash nor start anything; the wait gives a
    // stray firing time to show. The start before the reset has not fired either, as no events ran
    // in between.
    timer.start(1);
    timer.startOnce(1);
    timer.setInterval(3);
    timer.stop();
    QTest::qWait(10);
    EXPECT_EQ(firings, 0);
}

} // namespace
