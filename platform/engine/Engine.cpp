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
    // Whole nanoseconds, so that sixty frames of 1/60 s give exactly fifty fixed steps.
    std::int64_t accumulatorNs = 0;
};

LoopState& State() {
    static LoopState state;
    return state;
}

constexpr std::int64_t FixedStepNs = 20'000'000;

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
    const double delta = std::clamp(std::isfinite(deltaSeconds) ? deltaSeconds : 0.0, 0.0, MaximumDeltaTime);
    Time::BeginFrame(delta);
    World& world = World::Get();

    RunSlot(FrameSlot::Input);
    Input::BeginFrame();

    SceneManager::ProcessPendingLoads();
    world.RunStarts();

    State().accumulatorNs += std::llround(delta * 1e9);
    while (State().accumulatorNs >= FixedStepNs) {
        State().accumulatorNs -= FixedStepNs;
        world.RunFixedUpdates();
    }

    world.RunUpdates();
    RunSlot(FrameSlot::TaskContinuations);
    RunSlot(FrameSlot::UIUpdate);
    world.ProcessDestroys();
    RunSlot(FrameSlot::Render);
}

void Engine::SetPaused(bool paused) {
    if (Application::isPaused() == paused) return;
    Application::SetPaused(paused);
    World::Get().NotifyPause(paused);
}

void Engine::Shutdown() {
    World::Get().NotifyQuit();
    World::Get().DestroyAll();
    GuardCallback([] { PlayerPrefs::SaveIfChanged(); });
}

void Engine::Reset() {
    World::Get().DestroyAll();
    SceneManager::Reset();
    Input::Reset();
    Application::Reset();
    State().accumulatorNs = 0;
    Time::ResetGameTime();
}

}  // namespace plat::engine
