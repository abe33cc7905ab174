/*
 * Drives a TimerManager by hand on a virtual clock and checks when actions run, which ids stay
 * reserved and what a catch-up after a pause does. A test adds timers, moves the clock with At or
 * TickAt, and compares counters or recorded run times with the expected ones. Moving the clock
 * runs nothing by itself: actions run inside Tick, and missed runs are reported inside CatchUp.
 * Several tests call Tick once before moving the clock, because CatchUp passes over a timer that
 * no update has looked at yet.
 */
#include "core/timers/TimerManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Time.h"

namespace seekpix {
namespace {

using plat::engine::Time;

// A manager on the virtual clock, with time counted in seconds from the fixture's start.
class TimerManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::UseVirtualClock(start);
        manager.SetLogger([this](const std::string& text) { logged.push_back(text); });
    }
    void TearDown() override { Time::UseRealClock(); }

    // Sets the clock to `seconds` after the start, to the nanosecond.
    void At(double seconds) {
        // Rounds instead of truncating: a product such as 1.16 * 1e9 may land just below the whole
        // nanosecond, and a clock one nanosecond short would miss a due time.
        Time::SetVirtualUtc(start + std::chrono::nanoseconds(std::llround(seconds * 1e9)));
        now = seconds;
    }
    void TickAt(double seconds) {
        At(seconds);
        manager.Tick();
    }
    // Captures the counter by reference, so the counter must outlive the last Tick that can run
    // the action.
    std::function<void()> Count(int& runs) {
        return [&runs] { ++runs; };
    }
    bool IdActive(int id) const {
        const auto& ids = manager.ActiveIds();
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }

    const std::chrono::sys_days start{std::chrono::year{2024} / 3 / 5};
    double now = 0;
    TimerManager manager;
    std::vector<std::string> logged;
};

TEST_F(TimerManagerTest, OneShotRunsOnceAtTheFirstUpdateAtOrAfterItsDueTimeThenFreesItsId) {
    int runs = 0;
    const int id = manager.AddTimer(Count(runs), 1.5, TimerUnit::Second, 1);
    for (double t : {0.5, 1.0, 1.499}) {
        TickAt(t);
        EXPECT_EQ(runs, 0) << t;
    }
    TickAt(1.5);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(manager.IsRunning(id));
    EXPECT_FALSE(IdActive(id));
    TickAt(10);
    EXPECT_EQ(runs, 1);
}

TEST_F(TimerManagerTest, UnitsConvertToMilliseconds) {
    struct Case {
        double interval;
        TimerUnit unit;
        double dueSeconds;
    };
    // The cases share one manager and the clock keeps moving forward, so each due time counts from
    // the moment its timer is added. The value 9 is none of the units named here and is expected
    // to count as milliseconds: 40 becomes 0.04 s.
    for (const Case& c : {Case{250, TimerUnit::MilliSecond, 0.25}, Case{2, TimerUnit::Second, 2},
                          Case{1, TimerUnit::Minute, 60}, Case{1, TimerUnit::Hour, 3600},
                          Case{1, TimerUnit::Day, 86400}, Case{40, static_cast<TimerUnit>(9), 0.04}}) {
        int runs = 0;
        manager.AddTimer(Count(runs), c.interval, c.unit, 1);
        const double start = now;
        TickAt(start + c.dueSeconds - 0.001);
        EXPECT_EQ(runs, 0) << c.dueSeconds;
        TickAt(start + c.dueSeconds);
        EXPECT_EQ(runs, 1) << c.dueSeconds;
    }
}

TEST_F(TimerManagerTest, LateEndlessTimerRunsOncePerUpdateAndStaysOnItsGrid) {
    std::vector<double> runTimes;
    // Records the time of the update, not the due time. The next due time is the old one plus the
    // interval, so after the run at 1.16 it is 1 + 1 = 2.0.
    manager.AddTimer([&] { runTimes.push_back(now); }, 1, TimerUnit::Second, -1);
    TickAt(1.16);  // ten frames late
    TickAt(1.99);  // next due at 2.0, not 2.16
    TickAt(2.0);
    EXPECT_EQ(runTimes, (std::vector<double>{1.16, 2.0}));
    // Far behind: one run per update until it has caught up with its grid.
    runTimes.clear();
    TickAt(5.5);
    TickAt(5.51);
    TickAt(5.52);
    TickAt(5.53);
    TickAt(5.54);
    EXPECT_EQ(runTimes, (std::vector<double>{5.5, 5.51, 5.52}));  // due 3, 4, 5; then 6 is ahead
}

TEST_F(TimerManagerTest, CountsAndRemoval) {
    int three = 0, zero = 0, removedEarly = 0;
    manager.AddTimer(Count(three), 1, TimerUnit::Second, 3);
    manager.AddTimer(Count(zero), 1, TimerUnit::Second, 0);  // once, then without end
    const int early = manager.AddTimer(Count(removedEarly), 1, TimerUnit::Second, 1);
    EXPECT_TRUE(manager.RemoveTimer(early));  // before any update
    EXPECT_FALSE(manager.IsRunning(early));
    for (int s = 1; s <= 6; ++s) TickAt(s);
    EXPECT_EQ(three, 3);
    EXPECT_EQ(zero, 6);
    EXPECT_EQ(removedEarly, 0);
    EXPECT_FALSE(IdActive(early));
    EXPECT_FALSE(manager.RemoveTimer(12345));
}

TEST_F(TimerManagerTest, ChangesMadeByActionsDuringAnUpdate) {
    std::vector<std::string> order;
    int laterId = 0;
    int addedId = 0;
    manager.AddTimer(
        [&] {
            order.push_back("first");
            manager.RemoveTimer(laterId);
            addedId = manager.AddTimer([&] { order.push_back("added"); }, 0, TimerUnit::Second, 1);
        },
        1, TimerUnit::Second, 1);
    laterId = manager.AddTimer([&] { order.push_back("later"); }, 1, TimerUnit::Second, 1);
    TickAt(1);
    EXPECT_EQ(order, (std::vector<std::string>{"first"}));  // removed before its turn; added one waits
    EXPECT_TRUE(manager.IsRunning(addedId));
    // The clock has not moved: the added timer has interval 0 and was already due, but an update
    // doesn't run timers added during it.
    TickAt(1);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "added"}));
}

TEST_F(TimerManagerTest, ActionResettingItsOwnTimerKeepsTheIdAndTheNewSchedule) {
    int runs = 0;
    int id = 0;
    id = manager.AddTimer(
        [&] {
            ++runs;
            // Replaces the callable that is running at this moment. The run would use up the count
            // of 1 and end the timer, so the manager must notice the reset and leave the new
            // schedule alone: due at 1 + 5 = 6 s.
            manager.ResetTimer(id, [&] { runs += 100; }, 5, TimerUnit::Second, 1);
        },
        1, TimerUnit::Second, 1);
    TickAt(1);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(manager.IsRunning(id));
    EXPECT_TRUE(IdActive(id));
    TickAt(5.9);
    EXPECT_EQ(runs, 1);
    TickAt(6);
    EXPECT_EQ(runs, 101);
    EXPECT_FALSE(IdActive(id));
}

// Changes made between updates to timers that an update has already seen must still be seen.
TEST_F(TimerManagerTest, ResetAndRemovalBetweenUpdatesTakeEffect) {
    int slow = 0, doomed = 0;
    // The update at 1 s sees these timers with due times of 10 s and 2 s. The reset must bring the
    // first forward to 1 + 1 = 2 s; a due time remembered from that update would miss it.
    const int slowId = manager.AddTimer(Count(slow), 10, TimerUnit::Second, -1);
    const int doomedId = manager.AddTimer(Count(doomed), 2, TimerUnit::Second, -1);
    TickAt(1);
    manager.ResetTimer(slowId, Count(slow), 1, TimerUnit::Second, -1);  // now due at 2 s, not 10 s
    manager.RemoveTimer(doomedId);
    TickAt(2);
    EXPECT_EQ(slow, 1);
    EXPECT_EQ(doomed, 0);
    EXPECT_FALSE(IdActive(doomedId));
    TickAt(3);
    EXPECT_EQ(slow, 2);
}

TEST_F(TimerManagerTest, ActionErrorsAreLoggedAndTheTimerKeepsItsSchedule) {
    int runs = 0;
    manager.AddTimer(
        [&] {
            ++runs;
            throw std::runtime_error("boom");
        },
        1, TimerUnit::Second, 2);
    // A frame timer's error takes the same path to the logger. It runs once, on the first update,
    // so its text falls between the two from the other timer.
    manager.AddFrameTimer([] { throw std::runtime_error("frame boom"); }, 1, 1);
    TickAt(1);
    TickAt(2);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(logged, (std::vector<std::string>{"boom", "frame boom", "boom"}));
}

// Catch-up after a pause: repeating timers are told what they missed; the missed runs do not run.
TEST_F(TimerManagerTest, CatchUpTellsRepeatingTimersWhatTheyMissed) {
    At(9.2);
    std::vector<int> told;
    std::vector<double> runs;
    // Due at 9.2 + 1 = 10.2. At 13.7 the runs due at 10.2, 11.2 and 12.2 count as missed, while
    // the latest one, due at 13.2, stays for the next update. After it the grid goes on to 14.2,
    // so the update at 14.1 runs nothing.
    manager.AddTimer([&] { runs.push_back(now); }, 1, TimerUnit::Second, -1, [&](int missed) { told.push_back(missed); });
    manager.Tick();  // now running, due at 10.2
    At(13.7);        // paused until here
    manager.CatchUp();
    EXPECT_EQ(told, (std::vector<int>{3}));
    EXPECT_TRUE(runs.empty());
    TickAt(13.71);
    EXPECT_EQ(runs, (std::vector<double>{13.71}));  // once, the run that was due at 13.2
    TickAt(14.1);
    TickAt(14.2);
    EXPECT_EQ(runs, (std::vector<double>{13.71, 14.2}));
}

TEST_F(TimerManagerTest, CatchUpRemovesAFiniteTimerThatMissedAllItsRuns) {
    struct Case {
        int count;
        int expectedTold;
        int expectedRuns;  // after the resume, with the default catch-up
    };
    // Due at 1 s; resumed at 4.5 s: three runs missed (1, 2, 3), the fourth due at 4 runs at the next update.
    for (const Case& c : {Case{2, 2, 0}, Case{3, 3, 0}, Case{4, 3, 1}, Case{6, 3, 3}}) {
        for (const bool custom : {true, false}) {
            // A manager of its own per case, since the clock goes back to 0 each time and no timer
            // may carry over.
            TimerManager local;
            At(0);
            std::vector<int> told;
            int runs = 0;
            std::function<void(int)> onCatchUp;
            if (custom) onCatchUp = [&](int m) { told.push_back(m); };
            const int id = local.AddTimer(Count(runs), 1, TimerUnit::Second, c.count, onCatchUp);
            local.Tick();
            At(4.5);
            local.CatchUp();
            // Eight updates, at 4.5 to 11.5 s, are enough for the longest case, six runs due from
            // 4 to 9 s.
            for (int s = 5; s <= 12; ++s) {
                At(s - 0.5);
                local.Tick();
            }
            if (custom) {
                // A caller's own catch-up replaces the default: the count is the caller's to adjust.
                EXPECT_EQ(told, (std::vector<int>{c.expectedTold})) << c.count;
                // With count 4, three runs are reported but not taken off, so all four still
                // happen; with count 2 or 3 the missed runs reach the count and the timer is
                // removed.
                EXPECT_EQ(runs, c.expectedTold == c.count ? 0 : c.count) << c.count;
            } else {
                EXPECT_EQ(runs, c.expectedRuns) << c.count;
            }
            EXPECT_TRUE(local.ActiveIds().empty()) << c.count;
            EXPECT_FALSE(local.IsRunning(id));
        }
    }
}

TEST_F(TimerManagerTest, OverdueOneShotRunsOnceAfterTheResume) {
    int runs = 0;
    bool told = false;
    // A one-shot is left out of the catch-up: its callback isn't told and the overdue run isn't
    // dropped, but comes at the next update.
    const int id = manager.AddTimer(Count(runs), 1, TimerUnit::Second, 1, [&](int) { told = true; });
    manager.Tick();
    At(12);  // five intervals overdue
    manager.CatchUp();
    EXPECT_FALSE(told);
    EXPECT_TRUE(manager.IsRunning(id));
    TickAt(12.01);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(IdActive(id));
}

TEST_F(TimerManagerTest, DefaultCatchUpTakesMissedRunsOffFiniteCountsOnly) {
    int finite = 0, endless = 0;
    manager.AddTimer(Count(finite), 1, TimerUnit::Second, 10);
    manager.AddTimer(Count(endless), 1, TimerUnit::Second, -1);
    manager.Tick();
    At(4.5);
    manager.CatchUp();  // 3 missed: 7 runs left
    At(20.5);
    manager.CatchUp();  // 15 more missed than it has: finished
    // The endless timer survives any number of pauses.
    At(40.5);
    manager.CatchUp();
    TickAt(40.6);
    EXPECT_EQ(finite, 0);
    EXPECT_EQ(endless, 1);
    EXPECT_EQ(manager.ActiveIds().size(), 1u);
}

TEST_F(TimerManagerTest, CatchUpIgnoresTimersNotYetLookedAtAndRemovedOnes) {
    int fresh = 0;
    bool toldRemoved = false;
    const int removed = manager.AddTimer([] {}, 1, TimerUnit::Second, 5, [&](int) { toldRemoved = true; });
    manager.Tick();
    manager.RemoveTimer(removed);
    manager.AddTimer(Count(fresh), 1, TimerUnit::Second, 5, [&](int) { FAIL() << "not yet looked at"; });
    At(10);
    manager.CatchUp();
    EXPECT_FALSE(toldRemoved);
    manager.Tick();
    EXPECT_EQ(fresh, 1);
    EXPECT_FALSE(IdActive(removed));
}

TEST_F(TimerManagerTest, CatchUpErrorEndsTheCatchUpAndReachesTheCaller) {
    std::vector<int> told;
    int failures = 0;
    // Fails on the first call only. Due at 1 s and caught up at 3.5 s, each timer has missed two
    // runs.
    manager.AddTimer([] {}, 1, TimerUnit::Second, -1, [&](int) {
        if (failures++ == 0) throw std::runtime_error("catch-up failed");
    });
    manager.AddTimer([] {}, 1, TimerUnit::Second, -1, [&](int m) { told.push_back(m); });
    manager.Tick();
    At(3.5);
    // An action's error is logged by Tick, but a catch-up error leaves CatchUp, and the second
    // timer isn't reached.
    EXPECT_THROW(manager.CatchUp(), std::runtime_error);
    EXPECT_TRUE(told.empty());
    manager.CatchUp();  // the failing timer still has its callable and its old due time
    EXPECT_EQ(failures, 2);
    EXPECT_EQ(told, (std::vector<int>{2}));
}

TEST_F(TimerManagerTest, IdsCountUpWrapAndSkipActiveOnes) {
    EXPECT_EQ(manager.AddTimer(nullptr, 1, TimerUnit::Second, -1), 1);
    EXPECT_EQ(manager.AddTimer(nullptr, 1, TimerUnit::Second, -1), 2);
    // Frame timers draw on the same ids as time timers.
    EXPECT_EQ(manager.AddFrameTimer(nullptr, 1, 0), 3);
    // The next id is one above the last and wraps from MaxId to 0.
    manager.SetLastId(TimerManager::MaxId - 1);
    EXPECT_EQ(manager.AddTimer(nullptr, 1, TimerUnit::Second, -1), TimerManager::MaxId);
    EXPECT_EQ(manager.AddTimer(nullptr, 1, TimerUnit::Second, -1), 0);
    EXPECT_EQ(manager.AddTimer(nullptr, 1, TimerUnit::Second, -1), 4);  // 1, 2 and 3 are in use
}

// A one-shot finishing frees its id; if the id is handed out again in the same update, the new timer's id
// must stay reserved.
TEST_F(TimerManagerTest, FinishedIdIsFreedExactlyOnce) {
    manager.SetLastId(4);
    const int oneShot = manager.AddTimer([] {}, 1, TimerUnit::Second, 1);
    ASSERT_EQ(oneShot, 5);
    int reused = 0;
    manager.AddFrameTimer(
        [&] {
            // By now the one-shot has finished and 5 is free again, so the new timer gets it.
            // Freeing 5 once more at the end of the update would let a later timer share it.
            manager.SetLastId(4);
            reused = manager.AddTimer([] {}, 1, TimerUnit::Second, -1);
        },
        1, 1);
    TickAt(1);
    ASSERT_EQ(reused, 5);
    EXPECT_TRUE(IdActive(5));
    manager.SetLastId(4);
    EXPECT_NE(manager.AddTimer([] {}, 1, TimerUnit::Second, 1), 5);
}

TEST_F(TimerManagerTest, FrameTimers) {
    std::vector<std::string> order;
    // Runs on frames 2, 4 and 6; the next timer runs on 3 and 6 and would run on 9 if frame 7 did
    // not remove it. A frame count of 0 repeats until removal, and the clock plays no part.
    const int three = manager.AddFrameTimer([&] { order.push_back("three"); }, 2, 3);
    int endlessId = 0;
    endlessId = manager.AddFrameTimer([&] { order.push_back("endless"); }, 3, 0);
    manager.AddFrameTimer(
        [&] {
            order.push_back("remover");
            manager.RemoveFrameTimer(endlessId);
        },
        7, 1);
    for (int frame = 1; frame <= 12; ++frame) {
        order.push_back(std::to_string(frame));
        manager.Tick();
    }
    EXPECT_EQ(order, (std::vector<std::string>{"1", "2", "three", "3", "endless", "4", "three", "5", "6", "three",
                                               "endless", "7", "remover", "8", "9", "10", "11", "12"}));
    EXPECT_TRUE(manager.ActiveIds().empty());
    EXPECT_FALSE(manager.RemoveFrameTimer(three));
}

}  // namespace
}  // namespace seekpix
