/*
 * Runs one frame as a fixed sequence of hook slots and passes over the World, and handles pause,
 * shutdown and reset around it. Hooks and the fixed-step counts share one state object, which has
 * no lock.
 */
#include "platform/engine/Engine.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Input.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/engine/overlay/OverlayLayer.h"
#include "platform/engine/widgets/UIEventSystem.h"

namespace plat::engine {
namespace {

struct Hook {
    int token;
    FrameSlot slot;
    std::function<void()> run;
};

struct LoopState {
    std::vector<Hook> hooks;
    int nextToken = 1;
    // Steps are counted against the game time gathered since the start rather than by subtracting from a
    // remainder, so rounding never drifts: 120 frames of 1/120 s give exactly 50 steps of 0.02 s.
    double gatheredSeconds = 0;
    std::int64_t fixedStepsRun = 0;
};

LoopState& State() {
    static LoopState state;
    return state;
}

// Absorbs the rounding of sums of frame times that should land exactly on a step boundary.
constexpr double StepTolerance = 1e-7;

// Works on a copy, so a hook may add or remove hooks while the slot runs; one added meanwhile
// waits for the slot's next run.
void RunSlot(FrameSlot slot) {
    std::vector<Hook> hooks;
    for (const auto& h : State().hooks)
        if (h.slot == slot) hooks.push_back(h);
    for (auto& h : hooks) {
        // A hook removed by an earlier hook of this frame does not run.
        const bool present = std::any_of(State().hooks.begin(), State().hooks.end(),
                                         [&](const Hook& x) { return x.token == h.token; });
        if (present) GuardCallback(h.run);
    }
}

}  // namespace

int Engine::AddFrameHook(FrameSlot slot, std::function<void()> hook) {
    const int token = State().nextToken++;
    State().hooks.push_back({token, slot, std::move(hook)});
    return token;
}

void Engine::RemoveFrameHook(int token) {
    std::erase_if(State().hooks, [&](const Hook& h) { return h.token == token; });
}

int Engine::EffectiveFrameRate() {
    const int target = Application::targetFrameRate();
    return target > 0 ? target : DefaultFrameRate;
}

void Engine::RunFrame(double deltaSeconds) {
    // A NaN or infinite delta counts as 0, which the clamp alone would not ensure for NaN; a
    // negative one becomes 0, and a two-second stall advances the game by a third of a second.
    const double delta = std::clamp(std::isfinite(deltaSeconds) ? deltaSeconds : 0.0, 0.0, MaximumDeltaTime);
    Time::BeginFrame(delta);
    World& world = World::Get();

    RunSlot(FrameSlot::Input);
    Input::BeginFrame();

    SceneManager::ProcessPendingLoads();
    world.RunStarts();

    State().gatheredSeconds += delta;
    // This is the total due since the start, not this frame's share: with 0.02 s steps, 0.05 s
    // gathered gives 2, and at 0.06 s the total is 3, so one more step runs.
    const auto due =
        static_cast<std::int64_t>(std::floor(State().gatheredSeconds / Time::fixedDeltaTime() + StepTolerance));
    while (State().fixedStepsRun < due) {
        ++State().fixedStepsRun;
        world.RunFixedUpdates();
    }

    world.RunUpdates();
    RunSlot(FrameSlot::TaskContinuations);
    GuardCallback([] { UIEventSystem::Process(); });
    RunSlot(FrameSlot::UIUpdate);
    // Comes before the Render slot, so that objects whose destruction was deferred are gone when
    // its hooks run.
    world.ProcessDestroys();
    RunSlot(FrameSlot::Render);
}

void Engine::SetPaused(bool paused) {
    if (Application::isPaused() == paused) return;
    // Set before the notification, so a component that checks isPaused in its callback sees the
    // new state.
    Application::SetPaused(paused);
    World::Get().NotifyPause(paused);
}

void Engine::Shutdown() {
    // Quit is announced while the objects still exist, and preferences are saved last to include
    // changes made during the teardown.
    World::Get().NotifyQuit();
    World::Get().DestroyAll();
    GuardCallback([] { PlayerPrefs::SaveIfChanged(); });
}

void Engine::Reset() {
    World::Get().DestroyAll();
    SceneManager::Reset();
    Input::Reset();
    OverlayLayer::Reset();
    UIEventSystem::Reset();
    Application::Reset();
    // Both counts go back together: with fixedStepsRun left high, no fixed step would run until
    // the gathered time caught up.
    State().gatheredSeconds = 0;
    State().fixedStepsRun = 0;
    Time::ResetGameTime();
}

}  // namespace plat::engine
