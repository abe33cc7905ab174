#include "game/game/Beauty.h"

#include "core/assets/ResourceManager.h"
#include "core/paths/PathConfig.h"
#include "core/events/EventCenter.h"
#include "game/collection/BeautyDataStore.h"
#include "platform/engine/assets/TextureAsset.h"
#include "platform/services/gallery/GalleryService.h"
#include "ui/helpers/GameUtil.h"

namespace seekpix {
namespace {

// A sprite whose bundle was unloaded since (the level's bundle goes with its scene) keeps showing what the
// renderer has of it, but its file is gone: it counts as destroyed and is loaded again.
bool IsDestroyed(const plat::engine::Sprite& sprite) {
    const auto* asset = sprite.texture ? plat::engine::TextureAsset::Of(sprite.texture.get()) : nullptr;
    return asset && !asset->IsLoaded();
}

}  // namespace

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
    if ((!sprite_ || IsDestroyed(*sprite_)) && !SpritePath.empty())
        sprite_ = ResourceManager::Instance().LoadAsset<plat::engine::Sprite>(SpritePath);
    return sprite_;
}

void Beauty::Clear() {
    Config.reset();
    SpritePath.clear();
    sprite_.reset();
}

void Beauty::SaveToGallery() {
    // Every caller shows the picture first, so its sprite is loaded and its file (a JPEG, as photographs
    // travel; the gallery writes it as PNG) is in memory.
    const auto sprite = GetSprite();
    const auto* asset = sprite && sprite->texture ? plat::engine::TextureAsset::Of(sprite->texture.get()) : nullptr;
    std::vector<std::uint8_t> file;
    if (asset) file.assign(asset->EncodedPng().begin(), asset->EncodedPng().end());
    std::weak_ptr<Beauty> self = weak_from_this();
    plat::services::GalleryService::SaveImage(std::move(file), GalleryAlbum,
                                              PathConfig::Format(GalleryFileFormat, std::to_string(Id)),
                                              [self](bool success, const std::string& path) {
                                                  if (auto picture = self.lock()) picture->OnGallerySaved(success, path);
                                              });
}

void Beauty::OnGallerySaved(bool success, const std::string&) {
    if (!success) {
        GameUtil::ShowPrompt(SaveFailedTextId);
        return;
    }
    GameUtil::ShowPrompt(SavedTextId);
    BeautyDataStore::AddSaved(Id);
    IsSaved = true;
    EventCenter::Broadcast<std::int32_t>(EventId::Game_UpdateBeautyInfo, Id);
}

}  // namespace seekpix
