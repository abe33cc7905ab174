#pragma once
// The story module's data holder: every line of the story table in its row order, built when the main scene
// is first entered from the login scene (Story_InitStoryData), or at the first request when the
// conversation is opened before that.
#include <memory>
#include <vector>

#include "ads/ADPlacement.h"
#include "game/story/ConversationData.h"
#include "platform/mvc/Proxy.h"

namespace seekpix {

class StoryProxy : public plat::mvc::Proxy {
public:
    static constexpr const char* NAME = "StoryProxy";

    StoryProxy() : Proxy(NAME) {}

    std::vector<std::shared_ptr<ConversationData>> Lines;
    // The lines whose role is Other; nothing reads them.
    std::vector<std::shared_ptr<ConversationData>> OtherLines;

    void OnRegister() override;
    void OnRemove() override;
    void OnInitStoryData();
    // The lines, built first when nothing has built them yet: a player who confirms a language before the
    // main scene has loaded beneath the login view still gets the whole story.
    const std::vector<std::shared_ptr<ConversationData>>& GetLines();

private:
    void OnADPlayComplete(ADPlacement, int) {}
    void OnADShowResultFail(int) {}

    bool built_ = false;
};

}  // namespace seekpix
