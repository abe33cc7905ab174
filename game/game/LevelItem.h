#pragma once
// One item to find in a level: its row of the level-item table, the resource paths of the sprite drawn in
// the picture and of the icon shown in the item bar, its slot in the bar, and its entry of the level's
// placement file (none when the file places it nowhere). Sprites are loaded on first use and kept. An item
// id without a row gives an item with no row, no paths and no sprites.
#include <cstdint>
#include <memory>
#include <string>

#include "config/tables/LevelItemConfig.h"
#include "game/game/ItemConfigData.h"
#include "platform/engine/Sprite.h"

namespace seekpix {

class LevelItem {
public:
    explicit LevelItem(std::int32_t id);

    std::int32_t Id = 0;
    std::shared_ptr<LevelItemConfigData> Config;
    std::string SceneSpritePath;
    std::string IconSpritePath;

private:
    std::shared_ptr<plat::engine::Sprite> sceneSprite_;
    std::shared_ptr<plat::engine::Sprite> iconSprite_;

public:
    // The item's place in the item bar; -1 until the bar is filled.
    std::int32_t Slot = -1;
    // The icon slides to its slot at the bar's next reordering.
    bool MovePending = false;
    std::shared_ptr<ItemConfigData> Placement;

    void Init();
    std::shared_ptr<plat::engine::Sprite> GetSceneSprite();
    std::shared_ptr<plat::engine::Sprite> GetIconSprite();
    void Clear();
};

}  // namespace seekpix
