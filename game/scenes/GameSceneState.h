#pragma once
// The game scene: a level is played here. Entering it builds the in-game HUD; once it is shown, the level
// scene is bound to the rules and shown; leaving it closes the level scene, the finish screen and the HUD.
#include "game/scenes/SceneState.h"

namespace seekpix {

class GameSceneState : public SceneState {
public:
    explicit GameSceneState(SceneController* controller);

    void OnEnter(const std::optional<std::string>& previousSceneName) override;
    void OnShown() override;
    void OnTick() override {}
    void OnExit() override;

    void GoToLogin();
    void GoToMain();
};

}  // namespace seekpix
