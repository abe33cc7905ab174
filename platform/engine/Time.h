#pragma once
// The one engine clock: game time, real time since start, and the UTC and local wall clocks. In the app it
// follows the machine's clocks; in headless runs and tests it is virtual and moves only when advanced, so
// tests step time exactly and never sleep.
#include <chrono>
#include <cstdint>

namespace plat::engine {

class Time {
public:
    using WallClock = std::chrono::system_clock;

    // --- reading ---------------------------------------------------------------------------------------
    static double time();                  // game time of the current frame, seconds since start
    static double deltaTime();             // game time of the last frame
    static double fixedDeltaTime();        // the fixed step, 0.02 s
    static double realtimeSinceStartup();  // real seconds since start (virtual seconds when virtual)
    static std::int64_t frameCount();      // frames begun since start
    static WallClock::time_point UtcNow();
    static std::int64_t UtcNowMilliseconds();  // milliseconds since the Unix epoch, UTC
    // Offset of the local wall clock from UTC, in seconds, at the current instant (virtual: as set).
    static std::int32_t LocalUtcOffsetSeconds();

    // --- driving (the main loop and tests) -------------------------------------------------------------
    // Switches to the virtual clock, starting at the given UTC instant and local offset.
    static void UseVirtualClock(WallClock::time_point utcStart, std::int32_t localOffsetSeconds = 0);
    static void UseRealClock();
    static bool IsVirtual();
    // Virtual clock only: moves real time and the wall clock forward (game time moves with frames).
    static void AdvanceVirtual(double seconds);
    // Virtual clock only: sets the wall clock (for example across a day boundary) without moving real time.
    static void SetVirtualUtc(WallClock::time_point utc);
    static void SetVirtualLocalOffset(std::int32_t localOffsetSeconds);

    // Called by the main loop at the start of each frame with the game time that frame covers.
    static void BeginFrame(double deltaSeconds);
    // Resets game time and frame count to zero (a new engine run, or a test's fixture).
    static void ResetGameTime();
};

}  // namespace plat::engine
