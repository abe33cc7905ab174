#pragma once
// The first scene: the login view and the click layer are built here, and the login flow's request for the
// main scene is answered.
#include "game/scenes/SceneState.h"

namespace seekpix {

class LoginSceneState : public SceneState {
public:
    explicit LoginSceneState(SceneController* controller);

    void OnEnter(const std::optional<std::string>& previousSceneName) override;
    void OnTick() override {}
    void OnExit() override;

    void GoToMain();
};

}  // namespace seekpix
