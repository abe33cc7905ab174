#pragma once
// One story line, made from a row of the story table: its id and its index from the first story id, who
// speaks it, its picture (loaded when the line is made) and its video (loaded on first request).
#include <memory>
#include <string>

#include "config/tables/StoryConfig.h"
#include "game/story/ConversationRole.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/assets/VideoClip.h"

namespace seekpix {

class ConversationData {
public:
    explicit ConversationData(std::shared_ptr<StoryConfigData> row);

    int Id = 0;
    int Index = 0;
    std::shared_ptr<StoryConfigData> Row;
    ConversationRole Role = ConversationRole::None;
    std::string PicturePath;
    std::shared_ptr<plat::engine::Sprite> Picture;
    std::string VideoPath;

    void Init();
    // The line's text in the current language.
    std::string GetText() const;
    // None for a line without a video, or one whose video cannot be loaded.
    std::shared_ptr<plat::engine::VideoClip> GetVideoClip();

private:
    std::shared_ptr<plat::engine::VideoClip> videoClip_;
};

}  // namespace seekpix
