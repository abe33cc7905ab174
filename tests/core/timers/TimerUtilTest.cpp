/*
 * Checks TimerUtil's day arithmetic and its handling of pause and resume on a virtual clock with a
 * chosen offset from UTC. SetLocal and Local let the tests write local wall-clock times, and the
 * expected second counts start from 08:00 local time on 1 January 1970, whatever the offset. The
 * timers behind TimerUtil are reached through static functions, so a test that adds one must
 * remove it again.
 */
#include "core/timers/TimerUtil.h"

#include <gtest/gtest.h>

#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"

namespace seekpix {
namespace {

using namespace std::chrono;
using plat::engine::Time;

// Sets the virtual clock so that the local time reads `local` with the given offset from UTC.
void SetLocal(local_time<milliseconds> local, seconds offset) {
    // UTC is local time minus the offset: 08:00 at +8 h is 00:00 UTC.
    Time::UseVirtualClock(sys_time<milliseconds>(local.time_since_epoch() - offset), static_cast<std::int32_t>(offset.count()));
}

local_time<milliseconds> Local(year_month_day day, hours h = hours{0}, minutes m = minutes{0}, seconds s = seconds{0},
                               milliseconds ms = milliseconds{0}) {
    return local_time<milliseconds>(local_days(day).time_since_epoch() + h + m + s + ms);
}

class TimerUtilTest : public ::testing::Test {
protected:
    void TearDown() override { Time::UseRealClock(); }
};

TEST_F(TimerUtilTest, NowSecondsCountsFromEightOClockLocalOnNewYearsDay1970) {
    const year_month_day jan2 = year{1970} / 1 / 2;
    for (seconds offset : {seconds{hours{8}}, seconds{0}, seconds{hours{-5}}, seconds{hours{5} + minutes{30}}}) {
        // One day after the counting start, so 86400 for each offset, including the one with a
        // half hour.
        SetLocal(Local(jan2, hours{8}), offset);
        EXPECT_EQ(TimerUtil::NowSeconds(), 24 * 60 * 60) << offset.count();
    }
    // Rounded to the nearest second, ties to even.
    const year_month_day jan1 = year{1970} / 1 / 1;
    // 0.5 s is a tie and goes to the even 0, 1.5 s to the even 2; 1.501 s is past the tie.
    SetLocal(Local(jan1, hours{8}, minutes{0}, seconds{0}, milliseconds{500}), hours{8});
    EXPECT_EQ(TimerUtil::NowSeconds(), 0);
    SetLocal(Local(jan1, hours{8}, minutes{0}, seconds{1}, milliseconds{500}), hours{8});
    EXPECT_EQ(TimerUtil::NowSeconds(), 2);
    SetLocal(Local(jan1, hours{8}, minutes{0}, seconds{1}, milliseconds{501}), hours{8});
    EXPECT_EQ(TimerUtil::NowSeconds(), 2);
    SetLocal(Local(jan1, hours{7}), hours{0});
    EXPECT_EQ(TimerUtil::NowSeconds(), -3600);
}

TEST_F(TimerUtilTest, NextDayStartIsMidnightOfTheFollowingLocalDay) {
    const auto epoch = local_days(year{1970} / 1 / 1) + hours{8};
    // The cast truncates toward zero, which changes nothing here because the moments passed in are
    // whole seconds.
    auto secondsOf = [&](local_time<milliseconds> t) { return duration_cast<seconds>(t - epoch).count(); };
    const auto march6 = secondsOf(Local(year{2024} / 3 / 6));
    for (auto moment : {Local(year{2024} / 3 / 5), Local(year{2024} / 3 / 5, hours{12}, minutes{34}, seconds{56}),
                        Local(year{2024} / 3 / 5, hours{23}, minutes{59}, seconds{59})}) {
        // Midnight itself belongs to the day it starts: 5 March 00:00 gives 6 March.
        EXPECT_EQ(TimerUtil::NextDayStartSeconds(secondsOf(moment)), march6);
    }
    // Month, year and leap-day boundaries, and moments before the epoch.
    EXPECT_EQ(TimerUtil::NextDayStartSeconds(secondsOf(Local(year{2024} / 2 / 28, hours{20}))),
              secondsOf(Local(year{2024} / 2 / 29)));
    EXPECT_EQ(TimerUtil::NextDayStartSeconds(secondsOf(Local(year{2023} / 12 / 31, hours{23}))),
              secondsOf(Local(year{2024} / 1 / 1)));
    EXPECT_EQ(TimerUtil::NextDayStartSeconds(secondsOf(Local(year{1970} / 1 / 1, hours{7}))),
              secondsOf(Local(year{1970} / 1 / 2)));
    // This moment is -104400 and the expected midnight -28800. Days must be counted by rounding
    // down, since truncation toward zero would pick a wrong day for such negative counts.
    EXPECT_EQ(TimerUtil::NextDayStartSeconds(secondsOf(Local(year{1969} / 12 / 31, hours{3}))),
              secondsOf(Local(year{1970} / 1 / 1)));
}

TEST_F(TimerUtilTest, ANewCountingDayStartsAtLocalMidnight) {
    for (seconds offset : {seconds{hours{8}}, seconds{hours{-7}}}) {
        SetLocal(Local(year{2024} / 3 / 5, hours{23}, minutes{59}, seconds{59}), offset);
        const auto stamp = TimerUtil::NowSeconds();
        const auto nextDay = TimerUtil::NextDayStartSeconds(stamp);
        EXPECT_LT(TimerUtil::NowSeconds(), nextDay);
        Time::AdvanceVirtual(1);
        EXPECT_EQ(TimerUtil::NowSeconds(), nextDay) << offset.count();
    }
}

TEST_F(TimerUtilTest, ResumeCatchesUpAndErrorsGoToTheEngineLogWithThePrefix) {
    Time::UseVirtualClock(sys_days{year{2024} / 3 / 5});
    std::vector<std::string> lines;
    const int token = plat::engine::Debug::AddLogMessageReceivedThreaded(
        [&](const std::string& message, const std::string&, plat::engine::LogType) { lines.push_back(message); });
    TimerUtil::SetLogger();
    int told = -1;
    const int id = TimerUtil::AddTimer([] { throw std::runtime_error("late"); }, 1, TimerUnit::Second, -1,
                                       [&](int missed) { told = missed; });
    // Lets an update see the timer first, then 5.5 s pass: due at 1, it has missed the runs at 1,
    // 2, 3 and 4, and the one at 5 is left for the Tick after the resume.
    TimerUtil::Tick();
    Time::AdvanceVirtual(5.5);
    TimerUtil::OnPause(true);
    EXPECT_EQ(told, -1);
    TimerUtil::OnPause(false);
    EXPECT_EQ(told, 4);
    TimerUtil::Tick();
    // The handler refers to the local lines, so it must be gone before the test returns.
    plat::engine::Debug::RemoveLogMessageReceivedThreaded(token);
    EXPECT_EQ(lines, (std::vector<std::string>{"[Timer] late"}));
    EXPECT_TRUE(TimerUtil::RemoveTimer(id));
    TimerUtil::Tick();
    EXPECT_FALSE(TimerUtil::IsRunning(id));
}

}  // namespace
}  // namespace seekpix
