/*
 * Holds all clock state behind one mutex and serves either the machine's clocks or a virtual one,
 * depending on a flag. Game time is separate from both: it moves in BeginFrame alone, whichever
 * clock is in use. The mutex is not recursive, so a method holding it must not call another that
 * locks.
 */
#include "platform/engine/Time.h"

#include <atomic>
#include <ctime>
#include <mutex>

namespace plat::engine {
namespace {

struct ClockState {
    std::mutex mutex;
    bool isVirtual = false;
    // Taken when the state is first used, so real time counts from the first call into the clock.
    std::chrono::steady_clock::time_point realStart = std::chrono::steady_clock::now();
    double virtualReal = 0.0;
    Time::WallClock::time_point virtualUtc{};
    std::int32_t virtualOffset = 0;
    double gameTime = 0.0;
    double delta = 0.0;
    std::int64_t frames = 0;
};

ClockState& State() {
    static ClockState state;
    return state;
}

std::int32_t MachineLocalOffset(Time::WallClock::time_point at) {
    const std::time_t t = Time::WallClock::to_time_t(at);
    std::tm local{};
    localtime_r(&t, &local);
    // tm_gmtoff is seconds east of UTC and includes daylight saving in force at that instant.
    return static_cast<std::int32_t>(local.tm_gmtoff);
}

}  // namespace

double Time::time() {
    std::lock_guard lock(State().mutex);
    return State().gameTime;
}

double Time::deltaTime() {
    std::lock_guard lock(State().mutex);
    return State().delta;
}

double Time::fixedDeltaTime() { return 0.02; }

double Time::realtimeSinceStartup() {
    std::lock_guard lock(State().mutex);
    if (State().isVirtual) return State().virtualReal;
    // The steady clock keeps elapsed time unaffected by changes to the system's date.
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - State().realStart).count();
}

std::int64_t Time::frameCount() {
    std::lock_guard lock(State().mutex);
    return State().frames;
}

Time::WallClock::time_point Time::UtcNow() {
    std::lock_guard lock(State().mutex);
    return State().isVirtual ? State().virtualUtc : WallClock::now();
}

std::int64_t Time::UtcNowMilliseconds() {
    // UtcNow takes the lock itself, so none is held here.
    return std::chrono::duration_cast<std::chrono::milliseconds>(UtcNow().time_since_epoch()).count();
}

std::int32_t Time::LocalUtcOffsetSeconds() {
    {
        // The inner block releases the lock before the system's time zone lookup.
        std::lock_guard lock(State().mutex);
        if (State().isVirtual) return State().virtualOffset;
    }
    return MachineLocalOffset(WallClock::now());
}

// Restarts virtual real time at 0 but leaves game time and the frame count alone; ResetGameTime
// clears those.
void Time::UseVirtualClock(WallClock::time_point utcStart, std::int32_t localOffsetSeconds) {
    std::lock_guard lock(State().mutex);
    State().isVirtual = true;
    State().virtualReal = 0.0;
    State().virtualUtc = utcStart;
    State().virtualOffset = localOffsetSeconds;
}

void Time::UseRealClock() {
    std::lock_guard lock(State().mutex);
    // Real time continues from the original start, so it includes the time spent on the virtual
    // clock.
    State().isVirtual = false;
}

bool Time::IsVirtual() {
    std::lock_guard lock(State().mutex);
    return State().isVirtual;
}

void Time::AdvanceVirtual(double seconds) {
    std::lock_guard lock(State().mutex);
    // Zero and negative steps are ignored, so virtual real time can't run backwards.
    if (!State().isVirtual || seconds <= 0) return;
    State().virtualReal += seconds;
    // The cast cuts off fractions smaller than a wall clock tick.
    State().virtualUtc += std::chrono::duration_cast<WallClock::duration>(std::chrono::duration<double>(seconds));
}

void Time::SetVirtualUtc(WallClock::time_point utc) {
    std::lock_guard lock(State().mutex);
    // May move the wall clock backwards too, as virtualReal is kept apart from it.
    if (State().isVirtual) State().virtualUtc = utc;
}

void Time::SetVirtualLocalOffset(std::int32_t localOffsetSeconds) {
    std::lock_guard lock(State().mutex);
    State().virtualOffset = localOffsetSeconds;
}

void Time::BeginFrame(double deltaSeconds) {
    std::lock_guard lock(State().mutex);
    State().delta = deltaSeconds;
    // Two frames of 0.5 give a time of 1.0, a delta of 0.5 and a count of 2. The virtual clock
    // needs its own AdvanceVirtual call.
    State().gameTime += deltaSeconds;
    ++State().frames;
}

void Time::ResetGameTime() {
    std::lock_guard lock(State().mutex);
    State().gameTime = 0.0;
    State().delta = 0.0;
    State().frames = 0;
}

}  // namespace plat::engine
