/*
 * Drives `GameTimer` objects by hand through a `TimerSet`, with no real waiting. Time is handed in
 * as milliseconds, the set passes it on in steps up to each due timer, and the handlers note what
 * fired and when. The tests cover the firing order, handlers that change timers during a run, and
 * the shortest interval.
 */
#include "rules/play/GameTimer.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

using play::GameTimer;
using play::TimerSet;

struct Clocked {
    TimerSet set;
    long long now = 0;
    QStringList fired;
    void advance(int ms) {
        // The set reports each stretch of time before it fires what is due then, so a handler
        // reads its own moment in `now` and not the end of the whole advance.
        set.advance(ms, [this](int passed) { now += passed; });
    }
    GameTimer::Handler note(const char* name) {
        return [this, name] { fired << QStringLiteral("%1@%2").arg(name).arg(now); };
    }
};

TEST(GameTimer, FiresInTimeOrderAsTimeIsHandedIn) {
    Clocked c;
    GameTimer fast(c.note("fast"));
    GameTimer slow(c.note("slow"));
    GameTimer once(c.note("once"));
    c.set.add(slow);
    c.set.add(fast);
    c.set.add(once);
    fast.start(3);
    slow.start(5);
    once.startOnce(4);
    EXPECT_EQ(c.set.nextDue(), 3);
    c.advance(10);
    // Due together (at 15 below) they go in the order they were added.
    EXPECT_EQ(c.fired, QStringList({"fast@3", "once@4", "slow@5", "fast@6", "fast@9", "slow@10"}));
    EXPECT_FALSE(once.running());
    c.fired.clear();
    c.advance(5);
    EXPECT_EQ(c.fired, QStringList({"fast@12", "slow@15", "fast@15"}));
    EXPECT_EQ(c.now, 15);
}

TEST(GameTimer, AHandlerMayRetimeOrStopTimers) {
    Clocked c;
    // The handler needs the timer that is still being constructed, so it reaches it through a
    // pointer set afterwards and before any firing.
    GameTimer* selfRef = nullptr;
    int firings = 0;
    GameTimer growing([&] {
        ++firings;
        selfRef->setInterval(10 * (firings + 1)); // the next delay is drawn anew
    });
    selfRef = &growing;
    GameTimer stopper(c.note("stopper"));
    GameTimer victim(c.note("victim"));
    GameTimer killer([&] { victim.stop(); });
    for (GameTimer* t : {&growing, &stopper, &victim, &killer})
        c.set.add(*t);
    growing.start(10);
    victim.start(7);
    // The victim fires at 7 and would be due again at 14; it is stopped at 8.
    killer.startOnce(8);
    c.advance(60); // growing: 10, 30, 60
    EXPECT_EQ(firings, 3);
    EXPECT_EQ(c.fired, QStringList({"victim@7"}));
    // Counted from the present, not from the start: the third firing at 60 set an interval of 40.
    EXPECT_EQ(c.set.nextDue(), 40);
    growing.stop();
    EXPECT_EQ(c.set.nextDue(), -1);
}

TEST(GameTimer, NothingFiresFasterThanAMillisecond) {
    Clocked c;
    int firings = 0;
    GameTimer zero([&] { ++firings; });
    c.set.add(zero);
    zero.start(0);
    // An interval of zero counts as one millisecond. Without that floor the timer would stay due
    // and this call would not return.
    c.advance(5);
    EXPECT_EQ(firings, 5);
}

} // namespace
