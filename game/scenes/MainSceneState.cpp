/*
 * Builds the main menu's banner on entry and closes the shop, collection, main view and banner
 * modules on exit, all by broadcasts. The previous scene's name, passed in by the controller,
 * picks between initialising the game data and restarting the music. Requests for the login or
 * game scene end this state through the controller.
 */
#include "game/scenes/MainSceneState.h"

#include <memory>

#include "core/audio/AudioManager.h"
#include "core/constants/ConstStrings.h"
#include "core/constants/SceneNames.h"
#include "core/events/EventCenter.h"
#include "game/mainview/MainUserState.h"
#include "game/scenes/GameSceneState.h"
#include "game/scenes/LoginSceneState.h"
#include "game/scenes/SceneController.h"
#include "ui/helpers/AppConstants.h"

namespace seekpix {

MainSceneState::MainSceneState(SceneController* controller) : SceneState(controller, SceneNames::Main) {
    switchListeners.Add(EventId::SwitchScene_SwitchToLoginScene, this, &MainSceneState::GoToLogin);
    switchListeners.Add(EventId::SwitchScene_SwitchToGameScene, this, &MainSceneState::GoToGame);
}

void MainSceneState::OnEnter(const std::optional<std::string>& previousSceneName) {
    PreviousSceneName = previousSceneName;
    IsEntered = false;
    // A missing name compares unequal to Login, so it takes the else branch too.
    if (previousSceneName == SceneNames::Login) {
        EventCenter::Broadcast(EventId::Ad_InitAdData);
        EventCenter::Broadcast(EventId::Game_InitGameLevelData);
        EventCenter::Broadcast(EventId::MainView_InitMainViewData);
        EventCenter::Broadcast(EventId::Story_InitStoryData);
        // Written in both branches, so it describes the latest entry to this scene.
        AppConstants::EnteredFromLogin = true;
    } else {
        AudioManager::Instance().PlayMusic(ConstStrings::MainMusic, true);
        AppConstants::EnteredFromLogin = false;
    }
    EventCenter::Broadcast(EventId::MainView_BuildMainBannerMenuMediator);
    // The controller's load waits for this before it goes on to OnShown.
    EventCenter::Broadcast(EventId::SwitchScene_LoadSceneDataFinished);
    MainUserState::Save();
    IsEntered = true;
}

void MainSceneState::OnShown() { EventCenter::Broadcast(EventId::SwitchScene_SwitchSceneShowComplete); }

void MainSceneState::OnExit() {
    // Listeners go first, so no switch request raised while the modules below close can reach this
    // state.
    switchListeners.RemoveAll();
    EventCenter::Broadcast(EventId::Shop_CloseShopMediator);
    EventCenter::Broadcast(EventId::Collection_CloseCollectionMediator);
    EventCenter::Broadcast(EventId::MainView_CloseMainViewMediator);
    EventCenter::Broadcast(EventId::MainView_CloseMainBannerMenuMediator);
}

void MainSceneState::GoToLogin() {
    Controller->SwitchState(std::make_shared<LoginSceneState>(Controller), SceneNames::Login, true);
}

void MainSceneState::GoToGame() {
    Controller->SwitchState(std::make_shared<GameSceneState>(Controller), SceneNames::Game, false);
}

}  // namespace seekpix
