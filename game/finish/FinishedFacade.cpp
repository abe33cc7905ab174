/*
 * Turns two events into registering and removing one screen under FinishMediator's name. A build
 * request that arrives while the screen is registered is dropped, so repeated events leave one
 * screen. The listeners live from module registration to removal, and the proxy is created after
 * them and handed to the registry.
 */
#include "game/finish/FinishedFacade.h"

#include "core/events/EventCenter.h"
#include "game/finish/FinishMediator.h"

namespace seekpix {

FinishedFacade::FinishedFacade() : BaseFacade(NAME) {}

void FinishedFacade::OnRegisterModule() {
    EventCenter::AddListener(EventId::Finished_BuildFinishedMediator, this, &FinishedFacade::OnBuildFinishedMediator);
    EventCenter::AddListener(EventId::Finished_CloseFinishedMediator, this, &FinishedFacade::OnCloseFinishedMediator);
    proxy_ = std::make_shared<FinishedProxy>();
    RegisterProxy(proxy_);
}

void FinishedFacade::OnRemoveModule() {
    EventCenter::RemoveListener(EventId::Finished_BuildFinishedMediator, this, &FinishedFacade::OnBuildFinishedMediator);
    EventCenter::RemoveListener(EventId::Finished_CloseFinishedMediator, this, &FinishedFacade::OnCloseFinishedMediator);
}

void FinishedFacade::OnBuildFinishedMediator() {
    if (HasMediator(FinishMediator::NAME)) return;
    RegisterMediator(std::make_shared<FinishMediator>());
}

void FinishedFacade::OnCloseFinishedMediator() { RemoveMediator(FinishMediator::NAME); }

}  // namespace seekpix
