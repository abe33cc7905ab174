#pragma once
// Decides which of the three engine scenes is shown. A switch goes through SwitchState with the new state:
// an immediate switch enters it at once in the scene already loaded; any other starts an asynchronous load of
// the state's scene (unless one is under way), and the new state is entered when the load completes. Each
// stage of a switch is announced by broadcasts, so modules build and close their screens at the right moment:
// the new state's entry (its build events, then SwitchScene_LoadSceneDataFinished),
// SwitchScene_LoadSceneAndDataCompleted at the next frame, the UI manager's scene-change cleanup, and 100 ms
// later the state's OnShown.
//
// However a load ends (done, refused by the engine, or a step that throws), the controller is free to load
// again afterwards. Main thread only.
#include <memory>
#include <optional>
#include <string>

#include "platform/async/Task.h"

namespace seekpix {

class SceneState;

class SceneController {
public:
    // The wait between the scene data being complete and the state being shown, in seconds of game time.
    static constexpr double ShowDelaySeconds = 0.1;

    static SceneController* Instance() { return instance_; }

    ~SceneController();

    void Init();
    void SwitchState(std::shared_ptr<SceneState> state, const std::string& sceneName, bool immediate);
    void StartLoad(const std::string& sceneName);
    void OnSceneDataFinished();
    void Tick();
    void Shutdown();

    const std::shared_ptr<SceneState>& CurrentState() const { return currentState_; }
    const std::optional<std::string>& PreviousSceneName() const { return previousSceneName_; }
    const std::optional<std::string>& CurrentSceneName() const { return currentSceneName_; }
    bool IsSceneDataFinished() const { return isSceneDataFinished_; }
    bool IsLoading() const { return isLoading_; }

private:
    plat::async::Task LoadSceneAsync(std::string sceneName);

    std::shared_ptr<SceneState> currentState_;
    bool isLoading_ = false;
    std::optional<std::string> previousSceneName_;
    std::optional<std::string> currentSceneName_;
    bool isSceneDataFinished_ = true;

    static inline SceneController* instance_ = nullptr;
};

}  // namespace seekpix
