#pragma once
// The main scene: the main menu with its pages. Entered from the login scene it first initialises the
// game's data (once per run); entered back from a level it restarts the default music instead.
#include "game/scenes/SceneState.h"

namespace seekpix {

class MainSceneState : public SceneState {
public:
    explicit MainSceneState(SceneController* controller);

    void OnEnter(const std::optional<std::string>& previousSceneName) override;
    void OnShown() override;
    void OnTick() override {}
    void OnExit() override;

    void GoToLogin();
    void GoToGame();
};

}  // namespace seekpix
