/*
 * Opens and removes the toast and the alert in answer to events, keeping at most one of each
 * registered by looking them up by name first. The toast ends itself: after its out-transition it
 * broadcasts the close event, which comes back here and removes it. A request after that builds a
 * new mediator, while one made earlier reuses the registered one.
 */
#include "game/prompt/GeneralPromptFacade.h"

#include "core/events/EventCenter.h"
#include "game/prompt/GeneralPromptMediator.h"
#include "game/prompt/PublicAlertMediator.h"

namespace seekpix {

GeneralPromptFacade::GeneralPromptFacade() : BaseFacade(NAME) {}

void GeneralPromptFacade::OnRegisterModule() {
    EventCenter::AddListener(EventId::GeneralPrompt_BuildGeneralPromptMediator, this,
                             &GeneralPromptFacade::OnBuildGeneralPromptMediator);
    EventCenter::AddListener(EventId::GeneralPrompt_CloseGeneralPromptMediator, this,
                             &GeneralPromptFacade::OnCloseGeneralPromptMediator);
    EventCenter::AddListener(EventId::GeneralPrompt_BuildPublicAlearMediator, this,
                             &GeneralPromptFacade::OnBuildPublicAlearMediator);
    EventCenter::AddListener(EventId::GeneralPrompt_ClosePublicAlearMediator, this,
                             &GeneralPromptFacade::OnClosePublicAlearMediator);
    // The toast looks this proxy up by name in its InitData, so it is registered along with the
    // module, ahead of the toasts that later events request.
    promptProxy_ = std::make_shared<GeneralPromptProxy>();
    RegisterProxy(promptProxy_);
}

// The listeners go before the proxy, so no build event reaches this module once the proxy is gone.
// The field still holds the proxy object until the next registration replaces it.
void GeneralPromptFacade::OnRemoveModule() {
    EventCenter::RemoveListener(EventId::GeneralPrompt_BuildGeneralPromptMediator, this,
                                &GeneralPromptFacade::OnBuildGeneralPromptMediator);
    EventCenter::RemoveListener(EventId::GeneralPrompt_CloseGeneralPromptMediator, this,
                                &GeneralPromptFacade::OnCloseGeneralPromptMediator);
    EventCenter::RemoveListener(EventId::GeneralPrompt_BuildPublicAlearMediator, this,
                                &GeneralPromptFacade::OnBuildPublicAlearMediator);
    EventCenter::RemoveListener(EventId::GeneralPrompt_ClosePublicAlearMediator, this,
                                &GeneralPromptFacade::OnClosePublicAlearMediator);
    RemoveProxy(GeneralPromptProxy::NAME);
}

void GeneralPromptFacade::OnBuildGeneralPromptMediator(std::int32_t textId) {
    // The cast gives null both when nothing is registered under the name and when the registered
    // mediator is of another type; either way a new one is built.
    auto mediator = std::dynamic_pointer_cast<GeneralPromptMediator>(RetrieveMediator(GeneralPromptMediator::NAME));
    if (!mediator) {
        mediator = std::make_shared<GeneralPromptMediator>();
        RegisterMediator(mediator);
    }
    // The id must be set before Open, because the toast reads it in OnShow to fetch its text. In
    // the other order a new toast would look up id 0 and a reused one would repeat its previous
    // message.
    mediator->SetTextId(textId);
    mediator->Open();
}

void GeneralPromptFacade::OnCloseGeneralPromptMediator() { RemoveMediator(GeneralPromptMediator::NAME); }

// Follows the toast's lookup, but the event carries no data, so a repeated request just opens the
// registered alert again.
void GeneralPromptFacade::OnBuildPublicAlearMediator() {
    auto mediator = std::dynamic_pointer_cast<PublicAlertMediator>(RetrieveMediator(PublicAlertMediator::NAME));
    if (!mediator) {
        mediator = std::make_shared<PublicAlertMediator>();
        RegisterMediator(mediator);
    }
    mediator->Open();
}

void GeneralPromptFacade::OnClosePublicAlearMediator() { RemoveMediator(PublicAlertMediator::NAME); }

}  // namespace seekpix
