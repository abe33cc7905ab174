/*
 * Brackets a level with broadcasts, build events on entry and close events on exit, and drives the
 * level scene directly through LevelSceneManager. The constructor's listeners turn a switch
 * request into a new state object handed to the controller. That call runs OnExit on this state
 * before it returns.
 */
#include "game/scenes/GameSceneState.h"

#include <memory>

#include "core/audio/AudioManager.h"
#include "core/constants/ConstStrings.h"
#include "core/constants/SceneNames.h"
#include "core/events/EventCenter.h"
#include "game/game/GameProxy.h"
#include "game/levelscene/LevelSceneManager.h"
#include "game/scenes/LoginSceneState.h"
#include "game/scenes/MainSceneState.h"
#include "game/scenes/SceneController.h"
#include "platform/mvc/Facade.h"

namespace seekpix {

GameSceneState::GameSceneState(SceneController* controller) : SceneState(controller, SceneNames::Game) {
    switchListeners.Add(EventId::SwitchScene_SwitchToLoginScene, this, &GameSceneState::GoToLogin);
    switchListeners.Add(EventId::SwitchScene_SwitchToMainScene, this, &GameSceneState::GoToMain);
}

void GameSceneState::OnEnter(const std::optional<std::string>& previousSceneName) {
    PreviousSceneName = previousSceneName;
    IsEntered = false;
    AudioManager::Instance().PlayMusic(ConstStrings::MainMusic, true);
    EventCenter::Broadcast(EventId::Game_BuildGameMediator);
    // Sets the controller's data-finished flag. The load waits for it after OnEnter returns, and
    // OnShown would never follow without it.
    EventCenter::Broadcast(EventId::SwitchScene_LoadSceneDataFinished);
    IsEntered = true;
}

void GameSceneState::OnShown() {
    // A proxy of another type under the name counts as none.
    const auto proxy = std::dynamic_pointer_cast<GameProxy>(plat::mvc::Facade::GetInstance().RetrieveProxy(GameProxy::NAME));
    LevelSceneManager::Instance().Bind(proxy);
    LevelSceneManager::Instance().Show();
    EventCenter::Broadcast(EventId::SwitchScene_SwitchSceneShowComplete);
}

void GameSceneState::OnExit() {
    LevelSceneManager::Instance().Close();
    switchListeners.RemoveAll();
    EventCenter::Broadcast(EventId::Finished_CloseFinishedMediator);
    EventCenter::Broadcast(EventId::Game_CloseGameMediator);
}

// Login is entered before this state's OnExit runs, whereas GoToMain asks for a load, so there
// OnExit comes first and Main is entered later.
void GameSceneState::GoToLogin() {
    Controller->SwitchState(std::make_shared<LoginSceneState>(Controller), SceneNames::Login, true);
}

void GameSceneState::GoToMain() {
    Controller->SwitchState(std::make_shared<MainSceneState>(Controller), SceneNames::Main, false);
}

}  // namespace seekpix
