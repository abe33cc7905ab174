/*
 * Ties the story module to the event system: registering hands over the proxy and listens for the
 * build and close events, and removal undoes both. ConversationMediator itself broadcasts the
 * close event when the story ends.
 */
#include "game/story/StroyFacade.h"

#include "core/events/EventCenter.h"
#include "game/story/ConversationMediator.h"
#include "game/story/StoryProxy.h"

namespace seekpix {

StroyFacade::StroyFacade() : BaseFacade(NAME) {}

void StroyFacade::OnRegisterModule() {
    // The proxy outlives OnRemoveModule, so lines it has built are still there when the module is
    // registered again.
    if (!storyProxy_) storyProxy_ = std::make_shared<StoryProxy>();
    RegisterProxy(storyProxy_);
    EventCenter::AddListener(EventId::Story_BuildConversationMediator, this, &StroyFacade::OnBuildConversationMediator);
    EventCenter::AddListener(EventId::Story_CloseConversationMediator, this, &StroyFacade::OnCloseConversationMediator);
}

void StroyFacade::OnRemoveModule() {
    EventCenter::RemoveListener(EventId::Story_BuildConversationMediator, this, &StroyFacade::OnBuildConversationMediator);
    EventCenter::RemoveListener(EventId::Story_CloseConversationMediator, this, &StroyFacade::OnCloseConversationMediator);
    RemoveProxy(StoryProxy::NAME);
}

void StroyFacade::OnBuildConversationMediator() {
    auto mediator = std::dynamic_pointer_cast<ConversationMediator>(RetrieveMediator(ConversationMediator::NAME));
    // A mediator that is still registered is reused, so a repeated build event opens the same one.
    if (!mediator) {
        mediator = std::make_shared<ConversationMediator>();
        RegisterMediator(mediator);
    }
    mediator->Open();
}

void StroyFacade::OnCloseConversationMediator() { RemoveMediator(ConversationMediator::NAME); }

}  // namespace seekpix
