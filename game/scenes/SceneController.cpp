/*
 * Runs scene switches as a coroutine around one current state. SwitchState requests the load, lets
 * the old state exit and stores the new one; LoadSceneAsync resumes after the engine's load and
 * enters whichever state is stored by then. isLoading_ admits one load at a time, and
 * isSceneDataFinished_ both holds the load until the data is ready and pauses Tick meanwhile. Init
 * must run before a load, as the finished event reaches the flag only through its listener.
 */
#include "game/scenes/SceneController.h"

#include "core/assets/ObjectManager.h"
#include "core/constants/SceneNames.h"
#include "core/events/EventCenter.h"
#include "game/scenes/SceneState.h"
#include "platform/async/Delay.h"
#include "platform/async/NextFrame.h"
#include "platform/async/WaitUntil.h"
#include "platform/engine/SceneManager.h"
#include "ui/UIManager.h"

namespace seekpix {
namespace {

// Frees the controller for the next load when a load ends before it reached the step that frees it: the
// engine refused the scene, or a step threw. Without it no scene could ever load again.
class LoadingRelease {
public:
    explicit LoadingRelease(bool& flag) : flag_(&flag) {}
    ~LoadingRelease() { Release(); }
    LoadingRelease(const LoadingRelease&) = delete;
    LoadingRelease& operator=(const LoadingRelease&) = delete;
    void Release() {
        if (flag_) *flag_ = false;
        // Once this is cleared the destructor does nothing, so a finished load cannot free the
        // flag of a newer one begun during the show delay.
        flag_ = nullptr;
    }

private:
    bool* flag_;
};

}  // namespace

SceneController::~SceneController() {
    if (instance_ == this) instance_ = nullptr;
}

void SceneController::Init() {
    instance_ = this;
    EventCenter::AddListener(EventId::SwitchScene_LoadSceneDataFinished, this, &SceneController::OnSceneDataFinished);
}

void SceneController::SwitchState(std::shared_ptr<SceneState> state, const std::string& sceneName, bool immediate) {
    if (immediate) state->OnEnter(std::nullopt);
    else StartLoad(sceneName);
    if (currentState_) {
        // Example: Login to Main records Login. Main to Login then records Main, but an immediate
        // switch leaves currentSceneName_ at Main, so the next Login to Main finds equal names and
        // still passes Main as the previous scene.
        if (currentSceneName_ != sceneName) previousSceneName_ = currentState_->SceneName;
        currentState_->OnExit();
        // The state being left may be the listener whose handler asked for this switch.
        EventCenter::KeepAliveWhileBroadcasting(currentState_);
    }
    currentState_ = std::move(state);
    if (immediate && sceneName == SceneNames::Login)
        EventCenter::Broadcast<std::string>(EventId::SwitchScene_SwitchSceneComplete, sceneName);
}

void SceneController::StartLoad(const std::string& sceneName) {
    if (isLoading_) return;
    isLoading_ = true;
    LoadSceneAsync(sceneName).Forget();
}

// The name is taken by value because the coroutine goes on after its caller has returned, when a
// reference could dangle.
plat::async::Task SceneController::LoadSceneAsync(std::string sceneName) {
    LoadingRelease release(isLoading_);
    isSceneDataFinished_ = false;
    const auto operation = plat::engine::SceneManager::LoadSceneAsync(sceneName);
    co_await operation;
    if (!operation || !operation->isDone()) co_return;
    // Purging comes before OnEnter, so it runs before the new state builds its modules.
    ObjectManager::Instance().PurgeForSceneChange();
    currentSceneName_ = sceneName;
    if (currentState_) currentState_->OnEnter(previousSceneName_);
    co_await plat::async::WaitUntil([this] { return isSceneDataFinished_; });
    EventCenter::Broadcast(EventId::SwitchScene_LoadSceneAndDataCompleted);
    UIManager::Instance().OnSceneChanged();
    release.Release();
    co_await plat::async::Delay(ShowDelaySeconds);
    // Checked again, because Shutdown may have dropped the state during the delay.
    if (currentState_) currentState_->OnShown();
    co_await plat::async::NextFrame();
}

void SceneController::OnSceneDataFinished() { isSceneDataFinished_ = true; }

void SceneController::Tick() {
    if (isSceneDataFinished_ && currentState_) currentState_->OnTick();
}

void SceneController::Shutdown() {
    currentState_.reset();
    previousSceneName_ = std::string();
    EventCenter::RemoveListener(EventId::SwitchScene_LoadSceneDataFinished, this, &SceneController::OnSceneDataFinished);
}

}  // namespace seekpix
