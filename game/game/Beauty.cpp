#include "game/game/Beauty.h"

#include "core/assets/ResourceManager.h"
#include "core/paths/PathConfig.h"
#include "game/collection/BeautyDataStore.h"

namespace seekpix {

Beauty::Beauty(std::int32_t id) {
    if (id <= 0) return;
    Id = id;
    Init();
}

void Beauty::Init() {
    Config = BeautyConfig::Instance().Get(Id);
    SpritePath = Config ? PathConfig::Format(PathConfig::BeautySpriteFormat, Config->PictureName) : std::string();
    IsSaved = BeautyDataStore::IsSaved(Id);
}

std::shared_ptr<plat::engine::Sprite> Beauty::GetSprite() {
    if (!sprite_ && !SpritePath.empty())
        sprite_ = ResourceManager::Instance().LoadAsset<plat::engine::Sprite>(SpritePath);
    return sprite_;
}

void Beauty::Clear() {
    Config.reset();
    SpritePath.clear();
    sprite_.reset();
}

}  // namespace seekpix
