#pragma once
// Runs the engine without a window: the clock is virtual and moves one frame at a time (1 / the effective
// frame rate), so a run is exactly repeatable and never sleeps; the pointer comes from a script or from
// calls. The screen keeps its size (by default the design size, 1080 x 1920).
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <functional>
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
    // Switches the engine to the virtual clock, starting at the given UTC instant, with the local wall clock
    // that far from UTC (by default the machine's offset at that instant).
    explicit HeadlessBackend(plat::engine::Time::WallClock::time_point utcStart = plat::engine::Time::WallClock::now(),
                             std::optional<std::int32_t> localOffsetSeconds = std::nullopt);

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
    // Down at from, then one move a frame along the line for the given seconds (at least one), up at to.
    void Drag(plat::engine::Vector2 from, plat::engine::Vector2 to, double seconds);
    // A key goes down in one frame and up in the next.
    void PressKey(plat::engine::KeyCode key);
    // The text reaches the engine's input in the next frame, which runs.
    void Type(const std::string& utf8);

    // What the script's "language CODE" does; the game sets it, as only it knows its settings. Without one the
    // step fails.
    void SetLanguageHandler(std::function<void(int code)> handler) { languageHandler_ = std::move(handler); }

    // Runs a script's steps in order, within the limits. Returns false when a step failed: a screenshot that
    // could not be taken (the script goes on), or a named object that is not there or not shown in time, or a
    // language the game cannot set (the script stops there). The reason is in the log as an error naming the
    // script line. Stops early on quit or at a limit.
    bool RunScript(const HeadlessScript& script, const std::filesystem::path& screenshotDir,
                   const HeadlessRunLimits& limits = {});
    // Runs frames until a limit is reached or the app asks to quit; with no limit, until it quits or
    // stopRequested (a signal) is set.
    void Run(const HeadlessRunLimits& limits, const volatile std::sig_atomic_t* stopRequested = nullptr);

    bool LimitReached(const HeadlessRunLimits& limits) const;
    std::int64_t framesRun() const { return framesRun_; }

private:
    void Queue(int kind, plat::engine::Vector2 topLeftPixels);
    // False when the step failed in a way that ends the script.
    bool TapNamed(const ScriptStep& step);
    bool WaitNamed(const ScriptStep& step, const HeadlessRunLimits& limits);

    std::function<void(int)> languageHandler_;

    std::int64_t framesRun_ = 0;
    double gameSeconds_ = 0;
};

}  // namespace plat::headless
