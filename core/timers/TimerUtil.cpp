/*
 * Forwards the static timer calls to one shared TimerManager and does day arithmetic on the local
 * clock. The arithmetic counts seconds from 08:00 on the first local day, so it adds eight hours
 * to reach a midnight-based count and takes them off again for the result.
 */
#include "core/timers/TimerUtil.h"

#include <cmath>

#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"

namespace seekpix {

// Created by whichever call comes first, and never deleted, so other static objects can still
// reach it while the process exits.
TimerManager& TimerUtil::Manager() {
    static TimerManager* const manager = new TimerManager();  // lives as long as the process
    return *manager;
}

int TimerUtil::AddTimer(std::function<void()> action, double interval, TimerUnit unit, int count,
                        std::function<void(int)> onCatchUp) {
    return Manager().AddTimer(std::move(action), interval, unit, count, std::move(onCatchUp));
}

bool TimerUtil::RemoveTimer(int id) { return Manager().RemoveTimer(id); }

void TimerUtil::ResetTimer(int id, std::function<void()> action, double interval, TimerUnit unit, int count,
                           std::function<void(int)> onCatchUp) {
    Manager().ResetTimer(id, std::move(action), interval, unit, count, std::move(onCatchUp));
}

bool TimerUtil::IsRunning(int id) { return Manager().IsRunning(id); }

int TimerUtil::AddFrameTimer(std::function<void()> action, int frames, int count) {
    return Manager().AddFrameTimer(std::move(action), frames, count);
}

void TimerUtil::ResetFrameTimer(int id, std::function<void()> action, int frames, int count) {
    Manager().ResetFrameTimer(id, std::move(action), frames, count);
}

bool TimerUtil::RemoveFrameTimer(int id) { return Manager().RemoveFrameTimer(id); }

void TimerUtil::Tick() { Manager().Tick(); }

void TimerUtil::OnPause(bool paused) {
    if (!paused) Manager().CatchUp();
}

void TimerUtil::SetLogger() {
    Manager().SetLogger([](const std::string& text) { plat::engine::Debug::Log(std::string(LogPrefix) + text); });
}

std::int64_t TimerUtil::NowSeconds() {
    // The offset is in seconds and the clock in milliseconds, hence the factor; rounding comes
    // after the sum.
    const double localMs = TimerManager::NowMs() + plat::engine::Time::LocalUtcOffsetSeconds() * 1000.0;
    // nearbyint rounds in the default mode, to nearest with ties to even.
    return static_cast<std::int64_t>(std::nearbyint(localMs / 1000.0)) - LocalEpochOffsetSeconds;
}

std::int64_t TimerUtil::NextDayStartSeconds(std::int64_t seconds) {
    constexpr std::int64_t day = 86400;
    // Adding a day first means that rounding down lands on the next midnight: for 0, local is
    // 115200, dayStart 86400 and the result 57600, 16 hours after 08:00.
    const std::int64_t local = seconds + LocalEpochOffsetSeconds + day;
    // Integer division truncates toward zero, so negative values need their own rounding down: -1
    // gives -86400, not 0.
    const std::int64_t dayStart = local >= 0 ? local / day * day : -((-local + day - 1) / day) * day;
    return dayStart - LocalEpochOffsetSeconds;
}

}  // namespace seekpix
