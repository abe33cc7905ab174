/*
 * Plays the default music, asks for the theme data and has the login view and the click layer
 * built, then waits for the request for the main scene. That request goes to the controller as a
 * loading switch, which replaces this state.
 */
#include "game/scenes/LoginSceneState.h"

#include <memory>

#include "core/audio/AudioManager.h"
#include "core/constants/ConstStrings.h"
#include "core/constants/SceneNames.h"
#include "core/events/EventCenter.h"
#include "game/scenes/MainSceneState.h"
#include "game/scenes/SceneController.h"

namespace seekpix {

LoginSceneState::LoginSceneState(SceneController* controller) : SceneState(controller, SceneNames::Login) {
    switchListeners.Add(EventId::SwitchScene_SwitchToMainScene, this, &LoginSceneState::GoToMain);
}

void LoginSceneState::OnEnter(const std::optional<std::string>& /*previousSceneName*/) {
    IsEntered = false;
    AudioManager::Instance().PlayMusic(ConstStrings::MainMusic, true);
    EventCenter::Broadcast(EventId::Themes_InitThemeData);
    EventCenter::Broadcast(EventId::LoginView_BuildLoginViewMediator);
    EventCenter::Broadcast(EventId::MainView_BuildClickMediator);
    IsEntered = true;
}

void LoginSceneState::OnExit() {
    // With the listener gone, a repeated request during the load cannot make this state start a
    // second switch.
    switchListeners.RemoveAll();
}

void LoginSceneState::GoToMain() {
    Controller->SwitchState(std::make_shared<MainSceneState>(Controller), SceneNames::Main, false);
}

}  // namespace seekpix
