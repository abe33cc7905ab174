#pragma once
// The story module: the conversation, built and opened on Story_BuildConversationMediator and removed on
// Story_CloseConversationMediator, and the proxy of the story's lines.
#include <memory>

#include "core/framework/BaseFacade.h"

namespace seekpix {

class StoryProxy;

class StroyFacade : public BaseFacade {
public:
    static constexpr const char* NAME = "StroyFacade";

    StroyFacade();

    void OnRegisterModule() override;
    void OnRemoveModule() override;

    void OnBuildConversationMediator();
    void OnCloseConversationMediator();

private:
    std::shared_ptr<StoryProxy> storyProxy_;
};

}  // namespace seekpix
