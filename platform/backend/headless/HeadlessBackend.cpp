#include "platform/backend/headless/HeadlessBackend.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/ScreenCapture.h"
#include "platform/engine/Screen.h"

namespace plat::headless {

using namespace plat::engine;

HeadlessBackend::HeadlessBackend(Time::WallClock::time_point utcStart) {
    const std::time_t t = Time::WallClock::to_time_t(utcStart);
    std::tm local{};
    localtime_r(&t, &local);
    Time::UseVirtualClock(utcStart, static_cast<std::int32_t>(local.tm_gmtoff));
}

double HeadlessBackend::frameSeconds() const { return 1.0 / Engine::EffectiveFrameRate(); }

void HeadlessBackend::StepFrame() {
    const double dt = frameSeconds();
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
    StepFrames(static_cast<int>(std::max(0.0, frames)));
}

void HeadlessBackend::Queue(int kind, Vector2 p) {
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
void HeadlessBackend::Tap(Vector2 p) {
    PointerDown(p);
    PointerUp(p);
}

bool HeadlessBackend::LimitReached(const HeadlessRunLimits& limits) const {
    if (limits.frames && framesRun_ >= *limits.frames) return true;
    if (limits.seconds && gameSeconds_ + 1e-9 >= *limits.seconds) return true;
    return false;
}

bool HeadlessBackend::RunScript(const HeadlessScript& script, const std::filesystem::path& screenshotDir,
                                const HeadlessRunLimits& limits) {
    bool ok = true;
    for (const ScriptStep& step : script.steps()) {
        if (Application::IsQuitRequested() || LimitReached(limits)) break;
        switch (step.kind) {
            case ScriptStepKind::WaitSeconds: {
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
            case ScriptStepKind::Pause: Engine::SetPaused(true); break;
            case ScriptStepKind::Resume: Engine::SetPaused(false); break;
            case ScriptStepKind::Screenshot: {
                std::error_code ec;
                std::filesystem::create_directories(screenshotDir, ec);
                const auto path = (screenshotDir / step.name).string();
                if (!ScreenCapture::CaptureScreenshot(path)) {
                    Debug::LogError("script line " + std::to_string(step.line) + ": screenshot failed");
                    ok = false;
                }
                break;
            }
            case ScriptStepKind::Quit: Application::Quit(); break;
        }
    }
    return ok;
}

void HeadlessBackend::Run(const HeadlessRunLimits& limits, const volatile std::sig_atomic_t* stopRequested) {
    while (!Application::IsQuitRequested() && !LimitReached(limits) && !(stopRequested && *stopRequested))
        StepFrame();
}

}  // namespace plat::headless
