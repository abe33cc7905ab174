/*
 * Connects the popup's build and close events to the mediator's life and puts the ad proxy in
 * place. The listeners added on registering are the ones taken off on removal, so a change to one
 * list needs the same change in the other.
 */
#include "ads/ADFacade.h"

#include "ads/LoadInterADMediator.h"
#include "core/events/EventCenter.h"

namespace seekpix {

void ADFacade::OnRegisterModule() {
    EventCenter::AddListener(EventId::AD_BuildLoadInterADMediator, this, &ADFacade::OnBuildLoadInterADMediator);
    EventCenter::AddListener(EventId::AD_CloseLoadInterADMediator, this, &ADFacade::OnCloseLoadInterADMediator);
    Proxy = std::make_shared<ADProxy>();
    RegisterProxy(Proxy);
}

void ADFacade::OnRemoveModule() {
    EventCenter::RemoveListener(EventId::AD_BuildLoadInterADMediator, this, &ADFacade::OnBuildLoadInterADMediator);
    EventCenter::RemoveListener(EventId::AD_CloseLoadInterADMediator, this, &ADFacade::OnCloseLoadInterADMediator);
    RemoveProxy(ADProxy::NAME);
}

// A popup that is still registered is used again, so there is one mediator under the name at a
// time. A new one is registered before it is opened, so that the close event can find it by name.
void ADFacade::OnBuildLoadInterADMediator(ADPlacement placement) {
    auto mediator = std::dynamic_pointer_cast<LoadInterADMediator>(RetrieveMediator(LoadInterADMediator::NAME));
    if (!mediator) {
        mediator = std::make_shared<LoadInterADMediator>();
        RegisterMediator(mediator);
    }
    mediator->OpenForPlacement(placement);
}

void ADFacade::OnCloseLoadInterADMediator() { RemoveMediator(LoadInterADMediator::NAME); }

}  // namespace seekpix
