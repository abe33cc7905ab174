#pragma once
// Runs the engine without a window: the clock is virtual and moves one frame at a time (1 / the effective
// frame rate), so a run is exactly repeatable and never sleeps; the pointer comes from a script or from
// calls. The screen keeps its size (by default the design size, 1080 x 1920).
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/backend/headless/HeadlessScript.h"
#include "platform/engine/Time.h"

namespace plat::headless {

struct HeadlessRunLimits {
    std::optional<double> seconds;       // stop once this much game time has passed
    std::optional<std::int64_t> frames;  // stop after this many frames
};

class HeadlessBackend {
public:
    // Switches the engine to the virtual clock, starting at the given UTC instant.
    explicit HeadlessBackend(plat::engine::Time::WallClock::time_point utcStart = plat::engine::Time::WallClock::now());

    double frameSeconds() const;
    // One frame; while the app is paused only the clock moves by a frame's time.
    void StepFrame();
    void StepFrames(int count);
    // Runs frames until that much game time has passed; while the app is paused only the clock moves,
    // as for an app in the background.
    void Advance(double seconds);

    // Pointer at pixels from the top-left corner; each queues the event and runs one frame.
    void PointerDown(plat::engine::Vector2 topLeftPixels);
    void PointerUp(plat::engine::Vector2 topLeftPixels);
    void PointerMove(plat::engine::Vector2 topLeftPixels);
    void Tap(plat::engine::Vector2 topLeftPixels);

    // Runs a script's steps in order, within the limits. Returns false when a step failed (a screenshot
    // that could not be taken); the reason is in the log. Stops early on quit or at a limit.
    bool RunScript(const HeadlessScript& script, const std::filesystem::path& screenshotDir,
                   const HeadlessRunLimits& limits = {});
    // Runs frames until a limit is reached or the app asks to quit; with no limit, until it quits or
    // stopRequested (a signal) is set.
    void Run(const HeadlessRunLimits& limits, const volatile std::sig_atomic_t* stopRequested = nullptr);

    bool LimitReached(const HeadlessRunLimits& limits) const;
    std::int64_t framesRun() const { return framesRun_; }

private:
    void Queue(int kind, plat::engine::Vector2 topLeftPixels);

    std::int64_t framesRun_ = 0;
    double gameSeconds_ = 0;
};

}  // namespace plat::headless
