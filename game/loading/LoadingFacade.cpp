/*
 * Turns four loading events into the life of two mediators, the curtain and the network wait. A
 * build event looks its mediator up by name, creates and registers one only if none is found, then
 * configures and opens it. A close event removes it by the same name.
 */
#include "game/loading/LoadingFacade.h"

#include "core/events/EventCenter.h"
#include "game/loading/LoadingMediator.h"
#include "game/loading/NetLoadingMediator.h"

namespace seekpix {

LoadingFacade::LoadingFacade() : BaseFacade(NAME) {}

void LoadingFacade::OnRegisterModule() {
    EventCenter::AddListener(EventId::Loading_BuildLoadingMediator, this, &LoadingFacade::OnBuildLoadingMediator);
    EventCenter::AddListener(EventId::Loading_CloseLoadingMediator, this, &LoadingFacade::OnCloseLoadingMediator);
    EventCenter::AddListener(EventId::Loading_BuildNetLoadingMediator, this, &LoadingFacade::OnBuildNetLoadingMediator);
    EventCenter::AddListener(EventId::Loading_CloseNetLoadingMediator, this, &LoadingFacade::OnCloseNetLoadingMediator);
}

// Mirrors OnRegisterModule pair by pair; a listener added there needs its removal here, or events
// would still reach this object after the module is removed.
void LoadingFacade::OnRemoveModule() {
    EventCenter::RemoveListener(EventId::Loading_BuildLoadingMediator, this, &LoadingFacade::OnBuildLoadingMediator);
    EventCenter::RemoveListener(EventId::Loading_CloseLoadingMediator, this, &LoadingFacade::OnCloseLoadingMediator);
    EventCenter::RemoveListener(EventId::Loading_BuildNetLoadingMediator, this, &LoadingFacade::OnBuildNetLoadingMediator);
    EventCenter::RemoveListener(EventId::Loading_CloseNetLoadingMediator, this, &LoadingFacade::OnCloseNetLoadingMediator);
}

void LoadingFacade::OnBuildLoadingMediator(LoadingType type) {
    auto mediator = std::dynamic_pointer_cast<LoadingMediator>(RetrieveMediator(LoadingMediator::NAME));
    if (!mediator) {
        mediator = std::make_shared<LoadingMediator>();
        RegisterMediator(mediator);
    }
    // The mode goes in before Open because the curtain reads it while running, to choose both the
    // work at its hook and the way it leaves.
    mediator->SetType(type);
    mediator->Open();
}

void LoadingFacade::OnCloseLoadingMediator() { RemoveMediator(LoadingMediator::NAME); }

void LoadingFacade::OnBuildNetLoadingMediator() {
    auto mediator = std::dynamic_pointer_cast<NetLoadingMediator>(RetrieveMediator(NetLoadingMediator::NAME));
    if (!mediator) {
        mediator = std::make_shared<NetLoadingMediator>();
        RegisterMediator(mediator);
    }
    mediator->SetWaitTime(0);
    mediator->Open();
}

void LoadingFacade::OnCloseNetLoadingMediator() { RemoveMediator(NetLoadingMediator::NAME); }

}  // namespace seekpix
