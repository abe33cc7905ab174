#include "core/timers/TimerUtil.h"

#include <cmath>

#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"

namespace seekpix {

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

namespace {

constexpr std::int64_t kDaySeconds = 86400;

// Seconds from the local epoch to the start of the local day that holds the moment `seconds` after it.
std::int64_t DayStartSeconds(std::int64_t seconds) {
    const std::int64_t local = seconds + TimerUtil::LocalEpochOffsetSeconds;
    const std::int64_t dayStart =
        local >= 0 ? local / kDaySeconds * kDaySeconds : -((-local + kDaySeconds - 1) / kDaySeconds) * kDaySeconds;
    return dayStart - TimerUtil::LocalEpochOffsetSeconds;
}

// The local time now, in whole seconds from the local epoch, cut down (not rounded), so that a moment late in
// the evening stays in its own day.
std::int64_t NowWholeSeconds() {
    const auto now = std::chrono::floor<std::chrono::seconds>(LocalClock::Now());
    return now.time_since_epoch().count() - TimerUtil::LocalEpochOffsetSeconds;
}

}  // namespace

std::int64_t TimerUtil::NowSeconds() {
    const double localMs = TimerManager::NowMs() + plat::engine::Time::LocalUtcOffsetSeconds() * 1000.0;
    // nearbyint rounds in the default mode, to nearest with ties to even.
    return static_cast<std::int64_t>(std::nearbyint(localMs / 1000.0)) - LocalEpochOffsetSeconds;
}

std::int64_t TimerUtil::NextDayStartSeconds(std::int64_t seconds) { return DayStartSeconds(seconds + kDaySeconds); }

std::int64_t TimerUtil::NowMilliSeconds() {
    return LocalClock::Now().time_since_epoch().count() - LocalEpochOffsetSeconds * 1000;
}

std::int64_t TimerUtil::TodayStartSeconds() { return DayStartSeconds(NowWholeSeconds()); }

std::int64_t TimerUtil::TomorrowStartSeconds() { return NextDayStartSeconds(NowWholeSeconds()); }

std::int64_t TimerUtil::DateToSeconds(LocalDateTime date) {
    const double localMs = static_cast<double>(date.time_since_epoch().count());
    return static_cast<std::int64_t>(std::nearbyint(localMs / 1000.0)) - LocalEpochOffsetSeconds;
}

}  // namespace seekpix
