/*
 * Turns one story table row into a line ready to show: the constructor copies the row's fields and
 * loads the picture, while the video clip waits until GetVideoClip is first called. A null row
 * leaves the fields at their defaults and gives an empty text.
 */
#include "game/story/ConversationData.h"

#include "core/assets/ResourceManager.h"
#include "core/paths/PathConfig.h"
#include "ui/helpers/AppConstants.h"
#include "ui/helpers/GameUtil.h"

namespace seekpix {

ConversationData::ConversationData(std::shared_ptr<StoryConfigData> row) : Row(std::move(row)) { Init(); }

void ConversationData::Init() {
    if (Row) {
        Id = Row->Id;
        Index = Id - AppConstants::StoryLineIdBase;
        Role = static_cast<ConversationRole>(static_cast<int>(Row->Role));
        if (!Row->PictureName.empty()) PicturePath = PathConfig::Format(PathConfig::SpriteFormat, Row->PictureName);
    }
    if (!PicturePath.empty()) Picture = ResourceManager::Instance().LoadAsset<plat::engine::Sprite>(PicturePath);
    if (Row && !Row->VideoName.empty()) VideoPath = PathConfig::Format(PathConfig::StoryVideoFormat, Row->VideoName);
}

std::string ConversationData::GetText() const { return Row ? GameUtil::GetText(Row->TextId) : std::string(); }

std::shared_ptr<plat::engine::VideoClip> ConversationData::GetVideoClip() {
    // A load that gives null is not remembered, so the next call tries again.
    if (!videoClip_ && !VideoPath.empty())
        videoClip_ = ResourceManager::Instance().LoadAsset<plat::engine::VideoClip>(VideoPath);
    return videoClip_;
}

}  // namespace seekpix
