/*
 * Builds the story lines from the config table and hands them out. The build runs on the
 * story-init event or inside the first GetLines, whichever comes first, and built_ records that it
 * has run.
 */
#include "game/story/StoryProxy.h"

#include "core/events/EventCenter.h"

namespace seekpix {

void StoryProxy::OnRegister() {
    EventCenter::AddListener(EventId::Story_InitStoryData, this, &StoryProxy::OnInitStoryData);
    EventCenter::AddListener(EventId::Ad_OnADPlayComplete, this, &StoryProxy::OnADPlayComplete);
    EventCenter::AddListener(EventId::AD_ADShowResultFail, this, &StoryProxy::OnADShowResultFail);
}

void StoryProxy::OnRemove() {
    EventCenter::RemoveListener(EventId::Story_InitStoryData, this, &StoryProxy::OnInitStoryData);
    EventCenter::RemoveListener(EventId::Ad_OnADPlayComplete, this, &StoryProxy::OnADPlayComplete);
    EventCenter::RemoveListener(EventId::AD_ADShowResultFail, this, &StoryProxy::OnADShowResultFail);
}

void StoryProxy::OnInitStoryData() {
    // Cleared first, so an init event after an earlier build replaces the lines instead of
    // doubling them; line objects a mediator already holds live on there.
    Lines.clear();
    OtherLines.clear();
    for (const auto& row : StoryConfig::Instance().GetAll()) {
        auto line = std::make_shared<ConversationData>(row);
        Lines.push_back(line);
        if (line->Role == ConversationRole::Other) OtherLines.push_back(line);
    }
    built_ = true;
}

const std::vector<std::shared_ptr<ConversationData>>& StoryProxy::GetLines() {
    if (!built_) OnInitStoryData();
    return Lines;
}

}  // namespace seekpix
