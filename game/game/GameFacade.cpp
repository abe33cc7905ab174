#include "game/game/GameFacade.h"

#include "core/events/EventCenter.h"

namespace seekpix {

GameFacade::GameFacade() : BaseFacade(NAME) {}

void GameFacade::OnRegisterModule() {
    EventCenter::AddListener(EventId::Game_BuildGameMediator, this, &GameFacade::OnBuildGameMediator);
    EventCenter::AddListener(EventId::Game_CloseGameMediator, this, &GameFacade::OnCloseGameMediator);
    EventCenter::AddListener(EventId::Game_BuildGameFailMediator, this, &GameFacade::OnBuildGameFailMediator);
    EventCenter::AddListener(EventId::Game_CloseGameFailMediator, this, &GameFacade::OnCloseGameFailMediator);
    gameProxy_ = std::make_shared<GameProxy>();
    RegisterProxy(gameProxy_);
}

void GameFacade::OnRemoveModule() {
    EventCenter::RemoveListener(EventId::Game_BuildGameMediator, this, &GameFacade::OnBuildGameMediator);
    EventCenter::RemoveListener(EventId::Game_CloseGameMediator, this, &GameFacade::OnCloseGameMediator);
    EventCenter::RemoveListener(EventId::Game_BuildGameFailMediator, this, &GameFacade::OnBuildGameFailMediator);
    EventCenter::RemoveListener(EventId::Game_CloseGameFailMediator, this, &GameFacade::OnCloseGameFailMediator);
    RemoveProxy(GameProxy::NAME);
}

// The HUD (GameMediator) and the out-of-hearts popup (LifeOverMediator) are the level play's screens; they
// are created here, once each, when that module's classes stand.
void GameFacade::OnBuildGameMediator() {
    if (HasMediator(GameMediatorName)) return;
}

void GameFacade::OnCloseGameMediator() { RemoveMediator(GameMediatorName); }

void GameFacade::OnBuildGameFailMediator() {
    if (HasMediator(LifeOverMediatorName)) return;
}

void GameFacade::OnCloseGameFailMediator() { RemoveMediator(LifeOverMediatorName); }

}  // namespace seekpix
