/*
 * Keeps the rules object and the two game screens behind four events: one build and one close
 * event for each screen. Each screen is registered under a fixed name, which the build handlers
 * check and the close handlers use for removal. The listeners added on registration are taken off
 * one for one on removal, and the proxy leaves the registry with them.
 */
#include "game/game/GameFacade.h"

#include "core/events/EventCenter.h"
#include "game/game/GameMediator.h"
#include "game/game/LifeOverMediator.h"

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

void GameFacade::OnBuildGameMediator() {
    if (HasMediator(GameMediatorName)) return;
    RegisterMediator(std::make_shared<GameMediator>());
}

void GameFacade::OnCloseGameMediator() { RemoveMediator(GameMediatorName); }

void GameFacade::OnBuildGameFailMediator() {
    // GameMediator sends this event on every heart refresh that finds zero hearts, so a request
    // can come while the popup is already up; the repeat is ignored.
    if (HasMediator(LifeOverMediatorName)) return;
    RegisterMediator(std::make_shared<LifeOverMediator>());
}

void GameFacade::OnCloseGameFailMediator() { RemoveMediator(LifeOverMediatorName); }

}  // namespace seekpix
