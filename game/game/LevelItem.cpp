/*
 * Resolves an item id to its table row and two sprite paths, then loads each sprite when it is
 * first asked for.
 */
#include "game/game/LevelItem.h"

#include "core/assets/ResourceManager.h"
#include "core/paths/PathConfig.h"

namespace seekpix {
namespace {

std::shared_ptr<plat::engine::Sprite> LoadOnce(std::shared_ptr<plat::engine::Sprite>& cached, const std::string& path) {
    // The reference is to the item's own member, so a loaded sprite is kept there. A load that
    // gives null is tried again at the next call.
    if (!cached && !path.empty()) cached = ResourceManager::Instance().LoadAsset<plat::engine::Sprite>(path);
    return cached;
}

}  // namespace

LevelItem::LevelItem(std::int32_t id) : Id(id) {
    // Ids of 0 or below skip the table lookup.
    if (id > 0) Init();
}

void LevelItem::Init() {
    Slot = -1;
    Config = LevelItemConfig::Instance().Get(Id);
    SceneSpritePath = Config ? PathConfig::Format(PathConfig::ItemSpriteFormat, Config->SceneSprite) : std::string();
    IconSpritePath = Config ? PathConfig::Format(PathConfig::IconSpriteFormat, Config->IconSprite) : std::string();
}

std::shared_ptr<plat::engine::Sprite> LevelItem::GetSceneSprite() { return LoadOnce(sceneSprite_, SceneSpritePath); }

std::shared_ptr<plat::engine::Sprite> LevelItem::GetIconSprite() { return LoadOnce(iconSprite_, IconSpritePath); }

void LevelItem::Clear() {
    Config.reset();
    // With the paths emptied, later sprite requests return null instead of loading again.
    SceneSpritePath.clear();
    IconSpritePath.clear();
    sceneSprite_.reset();
    iconSprite_.reset();
}

}  // namespace seekpix
