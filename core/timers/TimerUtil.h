#pragma once
// The game's one timer service (a TimerManager kept for the process), and the local-clock day arithmetic of
// the daily counters. Main thread only, except that ids are allocated under a lock.
#include <cstdint>
#include <functional>

#include "core/timers/TimerManager.h"
#include "core/clock/LocalClock.h"

namespace seekpix {

class TimerUtil {
public:
    static constexpr const char* LogPrefix = "[Timer] ";
    // The local-clock epoch is 1970-01-01 08:00:00 local time.
    static constexpr std::int64_t LocalEpochOffsetSeconds = 8 * 3600;

    static int AddTimer(std::function<void()> action, double interval, TimerUnit unit, int count,
                        std::function<void(int)> onCatchUp = nullptr);
    static bool RemoveTimer(int id);
    static void ResetTimer(int id, std::function<void()> action, double interval, TimerUnit unit, int count,
                           std::function<void(int)> onCatchUp = nullptr);
    static bool IsRunning(int id);
    static int AddFrameTimer(std::function<void()> action, int frames, int count);
    static void ResetFrameTimer(int id, std::function<void()> action, int frames, int count);
    static bool RemoveFrameTimer(int id);

    static void Tick();
    // A resume (paused false) makes the timers catch up; a pause does nothing.
    static void OnPause(bool paused);
    // Errors of timer actions go to the engine's debug log with LogPrefix.
    static void SetLogger();

    // Seconds from the local epoch to the local time now, rounded to the nearest (ties to even).
    static std::int64_t NowSeconds();
    // The start (00:00 local) of the day after the moment `seconds` after the local epoch, in the same measure.
    static std::int64_t NextDayStartSeconds(std::int64_t seconds);
    // Milliseconds from the local epoch to the local time now.
    static std::int64_t NowMilliSeconds();
    // The start (00:00 local) of today and of tomorrow, in seconds from the local epoch.
    static std::int64_t TodayStartSeconds();
    static std::int64_t TomorrowStartSeconds();
    // A local date and time in seconds from the local epoch, rounded like NowSeconds, so that
    // DateToSeconds(LocalClock::Now()) is NowSeconds().
    static std::int64_t DateToSeconds(LocalDateTime date);

    static TimerManager& Manager();
};

}  // namespace seekpix
