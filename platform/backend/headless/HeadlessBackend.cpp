/*
 * Runs the engine on a virtual clock, with input that comes from calls or a script. StepFrame is
 * the one place here that runs an engine frame; the pointer, key and text methods queue their
 * input and then step, so that a frame follows each event. RunScript turns script steps into these
 * calls, and Run steps until a quit, a limit or a stop request. framesRun_ and gameSeconds_ count
 * only frames that really ran, and the limits are tested against them.
 */
#include "platform/backend/headless/HeadlessBackend.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include <fmt/format.h>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/NamedTargets.h"
#include "platform/engine/ScreenCapture.h"
#include "platform/engine/Screen.h"

namespace plat::headless {

using namespace plat::engine;

HeadlessBackend::HeadlessBackend(Time::WallClock::time_point utcStart, std::optional<std::int32_t> localOffsetSeconds) {
    // Without a given offset the machine's own time zone is used, as it stands at utcStart, so
    // daylight saving follows the start date. tm_gmtoff is in seconds: 7200 for UTC+2.
    if (!localOffsetSeconds) {
        const std::time_t t = Time::WallClock::to_time_t(utcStart);
        std::tm local{};
        localtime_r(&t, &local);
        localOffsetSeconds = static_cast<std::int32_t>(local.tm_gmtoff);
    }
    Time::UseVirtualClock(utcStart, *localOffsetSeconds);
}

double HeadlessBackend::frameSeconds() const { return 1.0 / Engine::EffectiveFrameRate(); }

void HeadlessBackend::StepFrame() {
    const double dt = frameSeconds();
    // The clock moves before the frame runs, so code inside the frame already reads the new time.
    Time::AdvanceVirtual(dt);
    // A paused app is in the background: its clock goes on, its frames do not.
    if (Application::isPaused()) return;
    Engine::RunFrame(dt);
    ++framesRun_;
    gameSeconds_ += dt;
}

void HeadlessBackend::StepFrames(int count) {
    for (int i = 0; i < count && !Application::IsQuitRequested(); ++i) StepFrame();
}

void HeadlessBackend::Advance(double seconds) {
    if (Application::isPaused()) {
        Time::AdvanceVirtual(seconds);
        return;
    }
    // Whole frames; a wait that ends between two frames ends on the later one.
    const double frames = std::ceil(seconds / frameSeconds() - 1e-9);
    // At 60 frames a second, 0.1 s is 6 frames, and 0.11 s is 6.6 and so 7. The 1e-9 keeps a
    // quotient that rounding left a hair above 6 from becoming 7, and a negative wait gives no
    // frames.
    StepFrames(static_cast<int>(std::max(0.0, frames)));
}

void HeadlessBackend::Queue(int kind, Vector2 p) {
    // Flips y, because callers count from the opposite edge to the one Input uses: on a screen
    // 1920 high, 100 is queued as 1820.
    Input::QueuePointerEvent({static_cast<PointerEventKind>(kind), {p.x, float(Screen::height()) - p.y}, 0});
}

void HeadlessBackend::PointerDown(Vector2 p) {
    Queue(static_cast<int>(PointerEventKind::Down), p);
    StepFrame();
}
void HeadlessBackend::PointerUp(Vector2 p) {
    Queue(static_cast<int>(PointerEventKind::Up), p);
    StepFrame();
}
void HeadlessBackend::PointerMove(Vector2 p) {
    Queue(static_cast<int>(PointerEventKind::Move), p);
    StepFrame();
}
// Takes two frames, so the press and the release never fall in the same one; PressKey does the
// same for keys.
void HeadlessBackend::Tap(Vector2 p) {
    PointerDown(p);
    PointerUp(p);
}

void HeadlessBackend::Drag(Vector2 from, Vector2 to, double seconds) {
    PointerDown(from);
    // At least one move, even for a drag of 0 s. At 60 frames a second, 0.5 s gives 30 moves, plus
    // one frame each for the press and the release.
    const int moves = std::max(1, static_cast<int>(std::ceil(seconds / frameSeconds() - 1e-9)));
    for (int i = 1; i <= moves && !Application::IsQuitRequested(); ++i) {
        // With 4 moves t is 0.25, 0.5, 0.75 and 1, so the pointer has reached the end before it is
        // released there.
        const float t = static_cast<float>(i) / static_cast<float>(moves);
        PointerMove({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    }
    PointerUp(to);
}

void HeadlessBackend::PressKey(KeyCode key) {
    Input::QueueKeyEvent(key, true);
    StepFrame();
    Input::QueueKeyEvent(key, false);
    StepFrame();
}

void HeadlessBackend::Type(const std::string& utf8) {
    Input::QueueText(utf8);
    StepFrame();
}

namespace {

std::string LineOf(const ScriptStep& step) { return "script line " + std::to_string(step.line) + ": "; }

std::string Where() {
    std::string names;
    for (const auto& name : NamedTargets::ProviderNames()) names += (names.empty() ? "" : ", ") + name;
    return names.empty() ? "nothing on the screen can be named" : "looked among: " + names;
}

}  // namespace

bool HeadlessBackend::TapNamed(const ScriptStep& step) {
    const auto target = NamedTargets::Find(step.path);
    std::string problem;
    // Tested from not found, through hidden, to out of a tap's reach, so the message names the
    // first thing that fails.
    if (!target) problem = "nothing is named \"" + step.pathText + "\" (" + Where() + ")";
    else if (!target->visible) problem = "\"" + step.pathText + "\" is not visible";
    else if (!target->touchable)
        problem = "\"" + step.pathText + "\" is visible, but a tap at its centre (" +
                  std::to_string(static_cast<int>(target->center.x)) + ", " +
                  std::to_string(static_cast<int>(target->center.y)) + ") does not reach it";
    if (!problem.empty()) {
        Debug::LogError(LineOf(step) + "tap-ui: no visible, touchable object matches: " + problem);
        return false;
    }
    Tap(target->center);
    return true;
}

bool HeadlessBackend::WaitNamed(const ScriptStep& step, const HeadlessRunLimits& limits) {
    double waited = 0;
    // Looks before it waits: a target already visible costs no frame, and a wait of 0 s is a
    // single look.
    for (;;) {
        const auto target = NamedTargets::Find(step.path);
        if (target && target->visible) return true;
        if (Application::IsQuitRequested() || LimitReached(limits)) return true;  // the run ends anyway
        if (waited + 1e-9 >= step.seconds) {
            Debug::LogError(LineOf(step) + "wait-ui: \"" + step.pathText + "\" is not visible after " +
                            fmt::format("{:g}", step.seconds) + " s of game time" +
                            (target ? "" : " (nothing is named so; " + Where() + ")"));
            return false;
        }
        StepFrame();
        // Summed here rather than read from gameSeconds_, which stands still while the app is
        // paused, so the wait still runs out.
        waited += frameSeconds();
    }
}

bool HeadlessBackend::LimitReached(const HeadlessRunLimits& limits) const {
    if (limits.frames && framesRun_ >= *limits.frames) return true;
    // Sixty frames of 1/60 s may add up to a hair under 1; the 1e-9 still counts that as a limit
    // of 1 s reached.
    if (limits.seconds && gameSeconds_ + 1e-9 >= *limits.seconds) return true;
    return false;
}

bool HeadlessBackend::RunScript(const HeadlessScript& script, const std::filesystem::path& screenshotDir,
                                const HeadlessRunLimits& limits) {
    // A failed screenshot only clears this and the script goes on, while a failed tap-ui, wait-ui
    // or language step returns at once. Stopping early for a quit or a limit is not a failure.
    bool ok = true;
    for (const ScriptStep& step : script.steps()) {
        if (Application::IsQuitRequested() || LimitReached(limits)) break;
        switch (step.kind) {
            case ScriptStepKind::WaitSeconds: {
                // While paused, StepFrame leaves gameSeconds_ as it is, so the loop below would
                // not reach its end time; Advance moves the clock alone.
                if (Application::isPaused()) {
                    Advance(step.seconds);
                    break;
                }
                const double end = gameSeconds_ + step.seconds;
                while (gameSeconds_ + 1e-9 < end && !Application::IsQuitRequested() && !LimitReached(limits))
                    StepFrame();
                break;
            }
            case ScriptStepKind::WaitFrames:
                for (int i = 0; i < step.frames && !Application::IsQuitRequested() && !LimitReached(limits); ++i)
                    StepFrame();
                break;
            case ScriptStepKind::Down: PointerDown(step.position); break;
            case ScriptStepKind::Up: PointerUp(step.position); break;
            case ScriptStepKind::Move: PointerMove(step.position); break;
            case ScriptStepKind::Tap: Tap(step.position); break;
            case ScriptStepKind::Drag: Drag(step.position, step.end, step.seconds); break;
            case ScriptStepKind::TapUI:
                if (!TapNamed(step)) return false;
                break;
            case ScriptStepKind::WaitUI:
                if (!WaitNamed(step, limits)) return false;
                break;
            case ScriptStepKind::Type: Type(step.text); break;
            case ScriptStepKind::Key: PressKey(step.key); break;
            case ScriptStepKind::Language: {
                if (!languageHandler_) {
                    Debug::LogError(LineOf(step) + "language: this run has no game whose language could be set");
                    return false;
                }
                // Set only after the handler has returned, so a handler that throws inside
                // GuardCallback leaves it false and the step fails.
                bool done = false;
                GuardCallback([&] {
                    languageHandler_(step.code);
                    done = true;
                });
                if (!done) {
                    Debug::LogError(LineOf(step) + "language: setting language " + std::to_string(step.code) + " failed");
                    return false;
                }
                break;
            }
            case ScriptStepKind::Pause: Engine::SetPaused(true); break;
            case ScriptStepKind::Resume: Engine::SetPaused(false); break;
            case ScriptStepKind::Screenshot: {
                // With an error_code, create_directories reports a failure without throwing; the
                // step's outcome rests on the capture's own result.
                std::error_code ec;
                std::filesystem::create_directories(screenshotDir, ec);
                const auto path = (screenshotDir / step.name).string();
                if (!ScreenCapture::CaptureScreenshot(path)) {
                    Debug::LogError(LineOf(step) + "screenshot failed");
                    ok = false;
                }
                break;
            }
            // Only makes the request: the test at the top of the loop ends the script before the
            // next step.
            case ScriptStepKind::Quit: Application::Quit(); break;
        }
    }
    return ok;
}

void HeadlessBackend::Run(const HeadlessRunLimits& limits, const volatile std::sig_atomic_t* stopRequested) {
    // stopRequested may be null. It is read again before each frame, since a signal handler may
    // set a volatile sig_atomic_t at any moment; the frame in progress is finished first.
    while (!Application::IsQuitRequested() && !LimitReached(limits) && !(stopRequested && *stopRequested))
        StepFrame();
}

}  // namespace plat::headless
